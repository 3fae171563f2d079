#include "host/RunTempFolder.h"

#include "platform/AbortCleanup.h"
#include "platform/FolderLocks.h"
#include "platform/HeldOutputs.h"
#include "platform/Kernel.h"
#include "platform/OpenFolder.h"
#include "platform/OutputFolderTidy.h"
#include "platform/TemporaryOutput.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// "zirf-run-<process id>-XXXXXX": the id tells a later run whether the run that made
// the folder still lives.
constexpr const char* kFolderPrefix = "zirf-run-";
constexpr const char* kUniqueSuffix = "-XXXXXX";

// The name of the run's folder while a run is under way (empty when there is none), and
// the folder made for it: made only when a file of the run goes into it, since most runs
// write none there (their pictures stay in memory under names in it).
struct RunFolderState {
    std::string base; // the temporary folder the name lies in
    std::string name;
    std::string made;
    int lock = -1;       // the folder made, open and locked while the run lasts
    bool failed = false; // no folder could be made; the next file tries no more
};

RunFolderState& Active() {
    static RunFolderState state;
    return state;
}

// What was swept in this process: the folders of dead runs and the outputs they left
// grow with the files of a folder, and a batch into one folder would pay for each of its
// files once per input. A folder is known by what it is, not by the path that names it.
bool FirstSweepOf(const QEL_FolderId& folder) {
    static std::set<QEL_FolderId> swept;
    return swept.insert(folder).second;
}

// The same for a folder named by its path.
bool FirstSweepOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && FirstSweepOf(QEL_FolderId{info.st_dev, info.st_ino});
}

// The current folder, open: the folder of the pair the host holds open where it is that
// one (the host runs in its output folder), else opened now. Not open when it cannot be
// opened.
QEL_OpenFolder CurrentFolder() {
    QEL_OpenFolder current;
    struct stat info {};
    if (stat(".", &info) == 0 && QEL_HeldFolder({info.st_dev, info.st_ino}, current)) {
        return current;
    }
    current.Open(".");
    return current;
}

// Six letters or digits as mkdtemp takes them, from the system's random source.
std::string RandomSuffix() {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6] = {};
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        std::random_device device;
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(device());
        }
    }
    std::string suffix = "-";
    for (const unsigned char b : bytes) {
        suffix += kLetters[b % (sizeof kLetters - 1)];
    }
    return suffix;
}

std::string MakeUnique(std::string pattern, bool folder, int suffixLength = 0) {
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (folder) {
        return mkdtemp(name.data()) != nullptr ? std::string(name.data()) : std::string();
    }
    const int fd = mkstemps(name.data(), suffixLength);
    if (fd < 0) {
        return {};
    }
    close(fd);
    return name.data();
}

// The process id in a run folder's name after its prefix; 0 for any other name.
pid_t ProcessOf(const std::string& name, const std::string& prefix) {
    if (name.rfind(prefix, 0) != 0) {
        return 0;
    }
    const std::string rest = name.substr(prefix.size());
    const std::string::size_type dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos ||
        rest.size() != dash + std::string(kUniqueSuffix).size() ||
        rest.find_first_not_of("0123456789") != dash) {
        return 0;
    }
    const long id = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
    return id > 0 ? static_cast<pid_t>(id) : 0;
}

// The run folders that runs killed outright (SIGKILL, which no handler sees) left in
// the folder: named with the prefix and the id of a process that no longer exists, this
// user's, and held by none; anything else there, another user's run or one still going,
// stays.
void SweepStaleRunFolders(const std::string& where, const std::string& prefix) {
    // The names are read as the folder lists them: a temporary folder holds many
    // entries, and only one with the prefix becomes a path.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(where.c_str()), closedir);
    if (!dir) {
        return;
    }
    while (const dirent* entry = readdir(dir.get())) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) {
            continue;
        }
        const std::string name = entry->d_name;
        const pid_t id = ProcessOf(name, prefix);
        if (id == 0) {
            continue;
        }
        const std::filesystem::path path = std::filesystem::path(where) / name;
        if (QEL_LeftBehind(path, id, true)) {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    }
}

std::string FolderPattern(const std::string& prefix) {
    return prefix + std::to_string(QEL_ProcessId()) + kUniqueSuffix;
}

} // namespace

RunTempFolder::RunTempFolder() {
    const std::string hidden = std::string(".") + kFolderPrefix;
    // Looked up for every run: a relative TMPDIR, or a link in its path re-pointed between
    // two inputs, names another folder, swept the first time a run meets it.
    if (FirstSweepOf(QEL_GetTempFolder())) {
        SweepStaleRunFolders(QEL_GetTempFolder(), kFolderPrefix);
    }
    // The current folder is the output folder: what a process killed while it put its
    // outputs in place there left is completed before anything else, and the hidden
    // files of outputs left by processes killed outright go.
    {
        const QEL_OpenFolder current = CurrentFolder();
        if (current.IsOpen() ? FirstSweepOf(current.Id()) : FirstSweepOf(".")) {
            SweepStaleRunFolders(".", hidden);
        }
        QEL_FolderLocks outputFolder;
        std::string unlockable;
        if (current.IsOpen()) {
            QEL_LockOutputFolders(outputFolder, {current}, unlockable);
        }
    }
    // The folder's name is the run's from the start (the pictures take names in it); the
    // folder itself is made with the first file that goes into it.
    RunFolderState& active = Active();
    active.base = QEL_GetTempFolder();
    active.name = active.base + kFolderPrefix + std::to_string(QEL_ProcessId()) + RandomSuffix();
    QEL_SetRunTempFolder(active.name);
}

RunTempFolder::~RunTempFolder() {
    QEL_SetRunTempFolder("");
    RunFolderState& active = Active();
    if (!active.made.empty()) {
        std::error_code ignored;
        // A stop meanwhile finishes the removal.
        std::filesystem::remove_all(active.made, ignored);
        QEL_ClearAbortPath(QEL_AbortPath::RunFolder);
    }
    if (active.lock >= 0) {
        close(active.lock);
    }
    active = RunFolderState();
}

const std::string& RunTempFolder::Made() {
    RunFolderState& active = Active();
    if (!active.made.empty() || active.failed || active.name.empty()) {
        return active.made;
    }
    // Made, held and noted for a stop at one go: a stop in between would leave it behind.
    const QEL_AbortDeferred deferred;
    std::string folder = mkdir(active.name.c_str(), S_IRWXU) == 0 ? active.name : std::string();
    if (folder.empty()) {
        // The name taken meanwhile, or a temporary folder that takes no new folder
        // (missing, read-only): a fresh name there, else the run's folder lies in the
        // current folder, hidden by its dot, and goes all the same.
        folder = MakeUnique(active.base + FolderPattern(kFolderPrefix), true);
    }
    // Noted for a stop as made: the one in the current folder by its name there.
    std::string noted = folder;
    if (folder.empty()) {
        std::error_code ec;
        folder = MakeUnique(FolderPattern(std::string(".") + kFolderPrefix), true);
        noted = folder;
        folder = folder.empty() ? folder : std::filesystem::absolute(folder, ec).string();
    }
    if (folder.empty()) {
        active.failed = true;
        return active.made;
    }
    active.made = folder;
    active.lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (active.lock >= 0) {
        flock(active.lock, LOCK_EX | LOCK_NB);
    }
    QEL_SetAbortPath(QEL_AbortPath::RunFolder, noted);
    return active.made;
}

bool RunTempFolder::InRun() {
    return !Active().name.empty();
}

std::string RunTempFolder::NameIn(const std::string& name) {
    return Active().name + "/" + name;
}

std::string RunTempFolder::FileName(const std::string& name) {
    if (InRun() && !Made().empty()) {
        return Made() + "/" + name;
    }
    // "stem.XXXXXX.ext": the name stays recognisable and keeps its extension.
    const std::string::size_type dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    const std::string base = InRun() ? Active().base : QEL_GetTempFolder();
    const std::string unique =
        MakeUnique(base + stem + ".XXXXXX" + extension, false, static_cast<int>(extension.size()));
    // Without a writable temporary folder the current folder takes the file.
    return !unique.empty() ? unique
                           : MakeUnique(stem + ".XXXXXX" + extension, false,
                                        static_cast<int>(extension.size()));
}
