#include "cli/ZirfBatch.h"

#include "cli/HostConsole.h"
#include "cli/HostSettings.h"
#include "host/Optionszeile.h"
#include "platform/FailedChecks.h"
#include "platform/HeldOutputs.h"
#include "platform/Kernel.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kResultSuffix = ".result.xml";
constexpr const char* kReportSuffix = ".rtf";
// What a batch entry's file becomes: its report and its text file.
constexpr std::array<const char*, 2> kBatchSuffixes = {".rtf", ".txt"};
constexpr int kBatchFiles = 31;
constexpr int kCompleted = 0;
constexpr int kCompletedWithWarning = 3;

struct StatusText {
    int status;
    const char* text;
};
// From the least to the most severe.
constexpr std::array<StatusText, 4> kStatusOrder = {{{0, "completed"},
                                                     {3, "completed after a warning"},
                                                     {1, "ended with an error"},
                                                     {2, "not run"}}};

int Rank(int status) {
    for (std::size_t i = 0; i < kStatusOrder.size(); ++i) {
        if (kStatusOrder[i].status == status) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(kStatusOrder.size()); // unknown: the most severe
}

// Whether the running input's calculation took place.
bool& CalculationRan() {
    static bool ran = false;
    return ran;
}

const char* Describe(int status) {
    if (status == kStatusOrder.back().status && CalculationRan()) {
        return "computed, but its outputs not written";
    }
    const int rank = Rank(status);
    return rank < static_cast<int>(kStatusOrder.size())
               ? kStatusOrder[static_cast<std::size_t>(rank)].text
               : "failed";
}

fs::path Normal(const fs::path& p) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(p, ec);
    const fs::path canonical = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : canonical;
}

// A file as the file system knows it: device and inode, when the file is there.
struct Datei {
    fs::path path;
    std::optional<std::pair<dev_t, ino_t>> id;

    Datei() = default;
    explicit Datei(fs::path p) : path(std::move(p)) {
        struct stat st {};
        if (stat(path.c_str(), &st) == 0) {
            id = std::make_pair(st.st_dev, st.st_ino);
        }
    }
};

// The files of a call's inputs, normalised (Normal) and looked up: the folders of a
// path are resolved once for the call, not again for each of its files, so that a file
// of a folder known costs one look at its own name.
class Dateien {
public:
    // Datei(Normal(p)).
    Datei Of(const fs::path& p) {
        std::error_code ec;
        const fs::path absolute = p.is_absolute() ? p : CurrentFolder(ec) / p;
        const fs::path leaf = absolute.filename();
        const std::optional<fs::path>& folder = ec || leaf.empty() || leaf == "." || leaf == ".."
                                                    ? kNone
                                                    : Resolved(absolute.parent_path());
        if (!folder) {
            return Datei(Normal(p));
        }
        // In a folder without a link on its path, a name that is no link is its own
        // canonical name, and one that is not there keeps its spelling.
        Datei file;
        file.path = *folder / leaf;
        struct stat st {};
        if (lstat(file.path.c_str(), &st) != 0) {
            return errno == ENOENT ? file : Datei(Normal(p));
        }
        if (S_ISLNK(st.st_mode)) {
            return Datei(Normal(p));
        }
        file.id = std::make_pair(st.st_dev, st.st_ino);
        return file;
    }
    // Normal(p), each once.
    const fs::path& Normalised(const fs::path& p) {
        auto [entry, added] = m_normal.try_emplace(p);
        if (added) {
            entry->second = Normal(p);
        }
        return entry->second;
    }

private:
    inline static const std::optional<fs::path> kNone;

    const fs::path& CurrentFolder(std::error_code& ec) {
        if (!m_current) {
            m_current = fs::current_path(ec);
        }
        return *m_current;
    }
    // The folder's canonical name; none when it has none.
    const std::optional<fs::path>& Resolved(const fs::path& folder) {
        auto [entry, added] = m_folders.try_emplace(folder);
        if (added) {
            std::error_code ec;
            fs::path canonical = fs::canonical(folder, ec);
            if (!ec) {
                entry->second = std::move(canonical);
            }
        }
        return entry->second;
    }

    std::optional<fs::path> m_current;
    std::map<fs::path, std::optional<fs::path>> m_folders;
    std::map<fs::path, fs::path> m_normal;
};

// Whether the name (a link not followed) stands for the output placed.
bool Names(const fs::path& name, const QEL_PlacedOutput& placed) {
    struct stat st {};
    return lstat(name.c_str(), &st) == 0 && st.st_dev == placed.device && st.st_ino == placed.inode;
}

// One input with the files its run writes. Each file is looked up once: a call of many
// inputs compares every run's files with every input.
struct Lauf {
    std::string name;
    Datei input;
    fs::path outputDir;
    std::string stem;
    Datei report;
    Datei result;
    // The report and the result under the names the run writes them: absolute, a link
    // among them not followed (the run replaces it).
    std::array<fs::path, 2> outputs;
};

std::vector<Lauf> Plan(const ZirfOptions& options, const HostSettings& settings) {
    const auto prefix = settings.find("File/dpf");
    Dateien dateien;
    // Named where they land: as the system resolves the names. The output folder is one
    // for every input.
    const fs::path outputFolder =
        options.outputDir.empty() ? fs::path() : fs::path(QEL_FullPath(options.outputDir));
    std::vector<Lauf> runs;
    for (const std::string& name : options.inputs) {
        Lauf run;
        run.name = name;
        run.input = dateien.Of(name);
        run.outputDir = options.outputDir.empty() ? run.input.path.parent_path()
                                                  : dateien.Normalised(options.outputDir);
        run.stem = run.input.path.stem().string();
        const fs::path reportPrefix = prefix != settings.end() && !prefix->second.empty()
                                          ? fs::path(prefix->second)
                                          : fs::path(run.stem);
        run.report = dateien.Of(run.outputDir / (reportPrefix.string() + kReportSuffix));
        run.result = dateien.Of(run.outputDir / (run.stem + kResultSuffix));
        const fs::path input = QEL_FullPath(name);
        const fs::path folder = options.outputDir.empty() ? input.parent_path() : outputFolder;
        run.outputs = {QEL_FullPath((folder / (reportPrefix.string() + kReportSuffix)).string()),
                       QEL_FullPath((folder / (input.stem().string() + kResultSuffix)).string())};
        runs.push_back(run);
    }
    return runs;
}

// The same name, or two names of one file that is there. The names are normalised, so
// that one name is one spelling.
bool SameFile(const Datei& a, const Datei& b) {
    return a.id && b.id ? *a.id == *b.id : a.path.native() == b.path.native();
}

std::string SameNames(const std::vector<Lauf>& runs) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (std::size_t j = i + 1; j < runs.size(); ++j) {
            // One folder may be reached by two spellings (a link): told apart by what it is.
            if (runs[i].stem == runs[j].stem &&
                SameFile(Datei(runs[i].outputDir), Datei(runs[j].outputDir))) {
                return "inputs " + runs[i].name + " and " + runs[j].name + " have one base name (" +
                       runs[i].stem + ") and would write over each other's report and results in " +
                       runs[i].outputDir.string() +
                       "; rename one or run them into other folders (-o)";
            }
        }
    }
    return std::string();
}

// No run writes its report or result over another input of the call, whether that input
// runs before it (and would be lost) or after it (and would be read as the other run left
// it). A run's own input is refused its report and result when the run starts.
std::string OtherInputClash(const std::vector<Lauf>& runs) {
    for (const Lauf& run : runs) {
        for (const Lauf& other : runs) {
            if (&other == &run || SameFile(other.input, run.input)) {
                continue;
            }
            for (const Datei* file : {&run.report, &run.result}) {
                if (SameFile(*file, other.input)) {
                    return "the run of " + run.name + " writes " + file->path.string() +
                           ", an input of this call (" + other.name +
                           "); rename that input or choose another output folder (-o)";
                }
            }
        }
    }
    return std::string();
}

// A file named by the batch entries must be none of the inputs, reports and results.
std::string BatchFileClash(const std::vector<Lauf>& runs, const HostSettings& settings) {
    const auto line = settings.find("Optionen");
    if (line == settings.end()) {
        return std::string();
    }
    const std::vector<SOptionEintrag> entries = ParseOptionszeile(line->second);
    std::vector<fs::path> own;
    for (const Lauf& run : runs) {
        own.insert(own.end(), {run.input.path, run.report.path, run.result.path});
    }
    for (int i = 1; i <= kBatchFiles; ++i) {
        const std::string key = "F" + std::to_string(i);
        const SOptionEintrag* entry = FindOptionEintrag(entries, key);
        if (entry == nullptr || entry->value.empty()) {
            continue;
        }
        for (const Lauf& run : runs) {
            for (const char* suffix : kBatchSuffixes) {
                // A run takes place in its output folder: relative names end up there.
                const fs::path file = Normal(run.outputDir / (entry->value + suffix));
                for (const fs::path& taken : own) {
                    if (file == taken) {
                        return "the batch entry " + key + "=\"" + entry->value +
                               "\" of the settings names " + file.string() +
                               ", an input, report or result of this call";
                    }
                }
            }
        }
    }
    return std::string();
}

// The settings of the call; false with the reason when the settings file cannot be read.
bool CallSettings(const ZirfOptions& options, HostSettings& settings, std::string& error) {
    return options.settingsFile.empty() || ReadSettingsFile(options.settingsFile, settings, error);
}

// The files the run put in place: "wrote A and B" (the report first), or "wrote no
// file". Each is named as the call spelled it where that name stands for it still, else
// where it landed (a link on the way re-pointed meanwhile).
std::string WrittenFiles(const Lauf& run, const std::vector<QEL_PlacedOutput>& placed) {
    std::vector<std::string> written;
    for (const bool report : {true, false}) {
        for (const QEL_PlacedOutput& output : placed) {
            if (output.path.ends_with(kReportSuffix) != report) {
                continue;
            }
            std::string name = output.path;
            for (const fs::path& spelled : run.outputs) {
                name = Names(spelled, output) ? spelled.string() : name;
            }
            written.push_back(name);
        }
    }
    if (written.empty()) {
        return "wrote no file";
    }
    std::string text = "wrote " + written.front();
    for (std::size_t i = 1; i < written.size(); ++i) {
        text += " and " + written[i];
    }
    return text;
}

// A failing check is a result of a run that completed, said whether or not the call is
// quiet; a run that ended otherwise has no result to say it of.
void ShowFailedChecks(const std::string& input, int status) {
    if (status != kCompleted && status != kCompletedWithWarning) {
        return;
    }
    for (const QEL_FailedCheck& check : QEL_FailedChecks()) {
        ShowFailedCheck(input, check);
    }
}

} // namespace

std::string CheckZirfInputs(const ZirfOptions& options) {
    HostSettings settings;
    std::string error;
    if (!CallSettings(options, settings, error)) {
        return error;
    }
    if (options.inputs.size() > 1 && settings.count("File/dpf") != 0) {
        return "the settings name one report for every input (File/dpf); leave it out to run "
               "several "
               "inputs in one call";
    }
    const std::vector<Lauf> runs = Plan(options, settings);
    for (const auto& check : {SameNames, OtherInputClash}) {
        error = check(runs);
        if (!error.empty()) {
            return error;
        }
    }
    return BatchFileClash(runs, settings);
}

int RunZirfInputs(const ZirfOptions& options,
                  const std::function<int(const std::string&)>& runOne) {
    // The files each run wrote are told unless quiet. Settings that cannot be read stop
    // each run before it writes anything; it says why.
    std::vector<Lauf> runs;
    if (!options.quiet) {
        HostSettings settings;
        std::string ignored;
        CallSettings(options, settings, ignored);
        runs = Plan(options, settings);
    }
    // Only the lines of a call that is not quiet name them.
    QEL_NotePlacedOutputs(!options.quiet);
    int worst = 0;
    const std::size_t n = options.inputs.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& name = options.inputs[i];
        QEL_ForgetPlacedOutputs();
        QEL_ClearFailedChecks();
        CalculationRan() = false;
        const std::string input =
            (n > 1 ? "[" + std::to_string(i + 1) + "/" + std::to_string(n) + "] " : std::string()) +
            name;
        SetRunLabel(input);
        const int status = runOne(name);
        EndProgressLine();
        ShowFailedChecks(input, status);
        if (!options.quiet) {
            std::fprintf(stderr, "zirf: %s\nzirf: %s: status %d, %s\n",
                         WrittenFiles(runs.at(i), QEL_PlacedOutputs()).c_str(), input.c_str(),
                         status, Describe(status));
        }
        worst = SevererZirfStatus(worst, status);
    }
    return worst;
}

void NoteZirfCalculationRan() {
    CalculationRan() = true;
}

int SevererZirfStatus(int a, int b) {
    return Rank(b) > Rank(a) ? b : a;
}
