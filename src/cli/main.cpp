// zirf: the command-line host. It plays the part of the suite's host program: for
// each input it loads the document, offers the project settings, runs one calculation
// with the output folder as the current folder and saves the document with its results.

#include "cli/HostConsole.h"
#include "cli/HostSettings.h"
#include "cli/OutputCheck.h"
#include "cli/ResultFile.h"
#include "cli/ZirfBatch.h"
#include "cli/ZirfOptions.h"
#include "host/ZIRF_Calc.h"
#include "platform/AbortCleanup.h"
#include "platform/FolderLocks.h"
#include "platform/HeldOutputs.h"
#include "platform/Kernel.h"
#include "platform/MessageBox.h"
#include "platform/OpenFolder.h"
#include "platform/OutputFile.h"
#include "platform/ProcessPages.h"
#include "platform/QEDOM.h"
#include "platform/QELRTFXHost.h"
#include "platform/SystemReason.h"
#include "platform/TestStop.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum ExitStatus {
    kCompleted = 0,
    kRunError = 1,
    kUsageOrInputError = 2,
    kCompletedWithWarning = 3,
};

constexpr const char* kResultSuffix = ".result.xml";
constexpr const char* kResultElement = "result";
// What ends a setting that the module does not read as part of it.
constexpr const char* kBlanks = " \t\r\n\v\f";

int Fail(int status, const std::string& reason) {
    std::fprintf(stderr, "zirf: %s\n", reason.c_str());
    return status;
}

// Makes the opened folder the current one for the lifetime of the object: the run's
// relative names (its trace, its sketches, its temporary folder's fallback) are looked
// up there, not under a path named again. Then the call's own current folder is the
// current one again: held open from the first run on (every run starts in it and returns
// to it), so that a batch opens it once.
class CurrentFolder {
public:
    explicit CurrentFolder(const QEL_OpenFolder& folder) {
        CallFolder();
        if (fchdir(folder.Fd()) != 0) {
            throw std::system_error(errno, std::generic_category(),
                                    "cannot enter the output folder " + folder.Path());
        }
    }
    ~CurrentFolder() {
        if (CallFolder() >= 0) {
            static_cast<void>(fchdir(CallFolder()));
        }
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    // Opened before the first run leaves it.
    static int CallFolder() {
        static const int fd = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        return fd;
    }
};

// The document lives in the DOM library until the host is done with it.
class LoadedDocument {
public:
    explicit LoadedDocument(QEDOM_HANDLE handle) : m_handle(handle) {}
    ~LoadedDocument() { QEDOM_FreeDocument(m_handle); }
    LoadedDocument(const LoadedDocument&) = delete;
    LoadedDocument& operator=(const LoadedDocument&) = delete;
    QEDOM_HANDLE get() const { return m_handle; }

private:
    QEDOM_HANDLE m_handle;
};

// The report of a run as the module names it: the output prefix, without the white
// space that ends it, followed by ".rtf"; a relative name lies in the output folder,
// where the run takes place. Empty without a prefix.
std::string ReportName(const HostSettings& settings) {
    const auto prefix = settings.find("File/dpf");
    const std::string::size_type end =
        prefix == settings.end() ? std::string::npos : prefix->second.find_last_not_of(kBlanks);
    return end == std::string::npos ? std::string() : prefix->second.substr(0, end + 1) + ".rtf";
}

// The files a run writes over: the report and the saved result. The user's input must be
// none of them.
std::string OverwrittenInput(const fs::path& input, const struct stat& in,
                             const std::vector<QEL_PairName>& pair) {
    for (const QEL_PairName& output : pair) {
        struct stat file {};
        if (fstatat(output.folder.Fd(), output.name.c_str(), &file, 0) == 0 &&
            file.st_dev == in.st_dev && file.st_ino == in.st_ino) {
            return "the run would overwrite its input file " + input.string() +
                   " with its report or results; rename the input or choose another output "
                   "folder (-o)";
        }
    }
    return std::string();
}

// The pair name of the report: in the output folder, as opened, where its name spells
// that folder (the default, DIR/NAME) or none; else its folder opened where the name
// leads from the output folder now. false with errno set as QEL_OpenPairName.
bool OpenReportName(const std::string& reportName, const fs::path& outputDir,
                    const QEL_OpenFolder& outputFolder, QEL_PairName& pair) {
    const fs::path folder = fs::path(reportName).parent_path();
    if (!folder.empty() && folder != outputDir) {
        return QEL_OpenPairName(reportName, pair, &outputFolder);
    }
    pair.spelled = reportName;
    pair.name = QEL_FileNameIn(reportName);
    if (pair.name.empty()) {
        errno = EISDIR;
        return false;
    }
    pair.folder = outputFolder;
    return true;
}

// Why the output folder cannot be opened, in the host's words.
std::string OutputFolderProblem(const std::string& given, int error) {
    if (error == ENOTDIR) {
        return "output folder " + given + " is no folder";
    }
    if (error == ENOENT) {
        return "output folder " + given + " does not exist";
    }
    return "output folder " + given + " cannot be opened (" + QEL_SystemReason(error) + ")";
}

// Saves the document of a run as its result file (held until the run's outputs go in
// place); the exit status of the input.
int SaveResult(QEDOM_HANDLE document, const fs::path& result) {
    // The module removes an old result when it starts and writes a new one only in a
    // run that reaches its end.
    if (QEDOM_FindFirstChild(QEDOM_GetRootElement(document), kResultElement) == 0) {
        return kRunError;
    }
    std::string error;
    if (!SaveResultFile(document, result.string(), error)) {
        return Fail(kUsageOrInputError, error);
    }
    // A design that could not be made is a failed run, though its report and result say why.
    const QEDOM_HANDLE ergebnis =
        QEDOM_FindFirstChild(QEDOM_GetRootElement(document), kResultElement);
    const QEDOM_HANDLE geometrie = QEDOM_FindFirstChild(ergebnis, "geometrie");
    if (geometrie != 0 && QEDOM_GetString(geometrie, "keine_bemessung") != nullptr) {
        return kRunError;
    }
    // A completed run that still showed a message went on after a warning.
    return QEL_ShownMessages().empty() ? kCompleted : kCompletedWithWarning;
}

// Puts the run's report and result in place together; the exit status of the input.
// A report that could not be written, or a result that could not be saved, leaves the
// files of an earlier run as they were.
int PlaceOutputs(QEL_HeldOutputs& held, int status) {
    if (!QEL_LastOutputFailure().empty()) {
        // The run told which output and why.
        return kUsageOrInputError;
    }
    std::string error;
    if (!held.Place(error)) {
        return Fail(kUsageOrInputError,
                    "cannot put the report and the result of the run in place: " + error);
    }
    return status;
}

int RunHost(const ZirfOptions& options, const std::string& inputName) {
    // Names as the system resolves them: a ".." after a link leads up from its target.
    const fs::path input = QEL_FullPath(inputName);
    // The file as it is now: what the outputs are compared with before the run.
    struct stat inputFile {};
    if (!input.is_absolute() || stat(input.c_str(), &inputFile) != 0 ||
        !S_ISREG(inputFile.st_mode) || access(input.c_str(), R_OK) != 0) {
        return Fail(kUsageOrInputError, "cannot read input file " + inputName);
    }
    const fs::path outputDir =
        options.outputDir.empty() ? input.parent_path() : fs::path(QEL_FullPath(options.outputDir));
    // The output folder is opened once, where the system finds it now: the run takes place
    // in it and the result lands in it, whatever a link on the way leads to meanwhile.
    QEL_OpenFolder outputFolder;
    if (!outputDir.is_absolute() || !outputFolder.Open(outputDir.string())) {
        const int failure = outputDir.is_absolute() ? errno : ENOENT;
        return Fail(
            kUsageOrInputError,
            OutputFolderProblem(options.outputDir.empty() ? outputDir.string() : options.outputDir,
                                failure));
    }
    const std::string name = input.stem().string();

    HostSettings settings = DefaultHostSettings((outputDir / name).string());
    std::string error;
    if (!options.settingsFile.empty() && !ReadSettingsFile(options.settingsFile, settings, error)) {
        return Fail(kUsageOrInputError, error);
    }

    // The report's folder, too, is opened once, where the module's name for it leads from
    // the output folder now; the report is written, checked and put in place there.
    const fs::path result = outputDir / (name + kResultSuffix);
    const std::string reportName = ReportName(settings);
    const fs::path report = reportName.empty() ? fs::path() : outputDir / reportName;
    std::vector<QEL_PairName> pair(1);
    pair[0] = {result.string(), outputFolder, name + kResultSuffix};
    if (!reportName.empty()) {
        QEL_PairName reportPair;
        if (!OpenReportName(reportName, outputDir, outputFolder, reportPair)) {
            const int failure = errno;
            return Fail(kUsageOrInputError,
                        "cannot write " + report.string() + ": " +
                            (failure == EISDIR ? "it is a folder"
                                               : "the folder " + report.parent_path().string() +
                                                     " does not exist"));
        }
        pair.push_back(std::move(reportPair));
    }
    error = OverwrittenInput(input, inputFile, pair);
    if (!error.empty()) {
        return Fail(kUsageOrInputError, error);
    }
    // The report and the result go in place together, when the run is over: another call
    // that writes outputs of the same names meanwhile, or a stop, never leaves one of
    // them beside the other's of another run.
    QEL_HeldOutputs held(pair);
    // Both outputs must be writable before the calculation starts: a run that could not
    // save its result would leave a report without one.
    QEL_ForgetOutputFolders();
    for (std::size_t i = 0; i < pair.size(); ++i) {
        // A folder that passed for one output passes for the other a moment later.
        const bool folderChecked = i > 0 && pair[i].folder.Id() == pair[0].folder.Id();
        error =
            OutputFileProblem(i == 0 ? result.string() : report.string(), pair[i], folderChecked);
        if (!error.empty()) {
            return Fail(kUsageOrInputError, error);
        }
    }
    QEL_TestPause("OUTPUTS_CHECKED");

    const LoadedDocument document(QEDOM_LoadDocument(input.string(), error));
    if (document.get() == 0) {
        return Fail(kUsageOrInputError, error);
    }

    QELRTFX_HostSetup host;
    host.settings = std::move(settings);
    if (!options.quiet) {
        host.notify = ShowHostMessage;
        QEL_SetLockWaitNotice([](const std::string& folder, const QEL_LockHolder& holder) {
            ShowLockWait(folder, holder.process, holder.program);
        });
    }
    QELRTFX_RegisterHost(std::move(host));
    QEL_SetMessageSink(ShowMessageBox);
    QEL_ClearShownMessages();

    {
        const CurrentFolder inOutputFolder(outputFolder);
        ZIRF_Calc(document.get(), options.keepTemp ? 0 : 1);
    }
    NoteZirfCalculationRan();
    const int status = SaveResult(document.get(), result);
    QEL_TestPause("OUTPUTS_WRITTEN");
    return status == kUsageOrInputError ? status : PlaceOutputs(held, status);
}

// A stop by SIGINT, SIGTERM or SIGHUP ends the program with 128 + the signal's number
// and leaves neither the running input's temporary folder nor an unfinished output. The
// handlers are set first thing, before the program's own objects are built (the highest
// priority an initialiser of the program may have): a stop during the start is told too.
__attribute__((constructor(101))) void InstallHandlersFirst() {
    QEL_InstallAbortHandlers();
}

} // namespace

int main(int argc, char** argv) {
    QEL_PrepareHeap();
    ZirfOptions options;
    std::string error;
    if (!ParseZirfOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "zirf: %s\n%s", error.c_str(), kZirfUsage);
        return kUsageOrInputError;
    }
    error = CheckZirfInputs(options);
    if (!error.empty()) {
        std::fprintf(stderr, "zirf: %s\n%s", error.c_str(), kZirfUsage);
        return kUsageOrInputError;
    }
    QEL_MapProgramCode();
    return RunZirfInputs(options, [&options](const std::string& input) {
        try {
            return RunHost(options, input);
        } catch (const std::exception& e) {
            return Fail(kRunError, e.what());
        }
    });
}
