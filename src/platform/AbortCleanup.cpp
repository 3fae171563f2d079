#include "platform/AbortCleanup.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// Everything the handler touches is a fixed buffer or a flag of sig_atomic_t, written by
// the program while the flag says the place is not in use, and everything it calls is
// async-signal-safe (openat, getdents64, unlinkat, close, write, _exit).

namespace {

constexpr std::size_t kPathBytes = 4096;
// A name within a folder: the system's longest and its zero.
constexpr std::size_t kNameBytes = NAME_MAX + 1;
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
// A run's folder holds files; a folder in it is taken down this deep.
constexpr int kMaxDepth = 8;
constexpr int kExitBase = 128;
// Outputs not in place at one time: a report waiting for its result, the result being
// written, and room to spare.
constexpr std::size_t kTemporaryOutputs = 4;

// An entry noted for a stop: its folder, held open since it was noted, and its name
// there. The handler works on the folder so held, whatever a path to it leads to by then.
// A folder noted by its path is the place's own descriptor; one noted as an open folder
// is shared with it (held here as long as the entry is noted).
struct Place {
    volatile std::sig_atomic_t inUse = 0;
    int folder = -1;
    QEL_OpenFolder shared;
    QEL_FolderId id;
    std::array<char, kNameBytes> name{};
};

Place g_runFolder;
std::array<Place, kTemporaryOutputs> g_temporaryOutputs;

// Takes the place out of use and lets its folder go.
void Release(Place& place) {
    place.inUse = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (place.shared.IsOpen()) {
        place.shared = QEL_OpenFolder();
    } else if (place.folder >= 0) {
        close(place.folder);
    }
    place.folder = -1;
}

// Notes the name in the folder, which the place holds from now on; false when it does
// not fit.
bool Note(Place& place, const QEL_FolderId& id, const std::string& name) {
    if (name.empty() || name.size() >= place.name.size()) {
        Release(place);
        return false;
    }
    place.id = id;
    std::memcpy(place.name.data(), name.c_str(), name.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    place.inUse = 1;
    return true;
}

// Notes the name in the folder open as `folder` (the descriptor becomes the place's).
bool NoteOwn(Place& place, int folder, const std::string& name) {
    Release(place);
    struct stat info {};
    if (folder < 0 || fstat(folder, &info) != 0) {
        if (folder >= 0) {
            close(folder);
        }
        return false;
    }
    place.folder = folder;
    return Note(place, {info.st_dev, info.st_ino}, name);
}

// Notes the name in the open folder, which the place shares.
bool NoteShared(Place& place, const QEL_OpenFolder& folder, const std::string& name) {
    Release(place);
    place.shared = folder;
    place.folder = folder.Fd();
    return Note(place, folder.Id(), name);
}

// Whether the place notes the name in the folder of that identity.
bool Notes(const Place& place, const QEL_FolderId& id, const std::string& name) {
    return place.inUse != 0 && name == place.name.data() && id == place.id;
}

// The folder of a path, opened as the system resolves it now, and the name in it; -1
// when it cannot be opened.
int OpenFolderOf(const std::string& path, std::string& name) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') {
        trimmed.pop_back();
    }
    const std::size_t slash = trimmed.rfind('/');
    name = slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : trimmed.substr(0, slash);
    return open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// A free place of the kind; nullptr when every one is taken.
Place* FreePlace(QEL_AbortPath kind) {
    if (kind == QEL_AbortPath::RunFolder) {
        return &g_runFolder;
    }
    for (Place& p : g_temporaryOutputs) {
        if (p.inUse == 0) {
            return &p;
        }
    }
    return nullptr;
}

// The record that getdents64 fills.
struct DirEntry64 {
    std::uint64_t inode;
    std::int64_t offset;
    unsigned short length;
    unsigned char type;
    char name[1];
};

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Removes everything inside the folder open as fd, folders down to the given depth.
// Reading restarts after every pass that removed something, since removing entries
// while reading may let the reading skip some.
void EmptyFolder(int fd, int depth) {
    alignas(DirEntry64) std::array<char, kPathBytes> buffer{};
    for (bool removed = true; removed;) {
        removed = false;
        lseek(fd, 0, SEEK_SET);
        for (;;) {
            const long n = syscall(SYS_getdents64, fd, buffer.data(), buffer.size());
            if (n <= 0) {
                break;
            }
            for (long at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const DirEntry64*>(buffer.data() + at);
                at += entry->length;
                if (IsDotOrDotDot(entry->name)) {
                    continue;
                }
                if (unlinkat(fd, entry->name, 0) == 0) {
                    removed = true;
                    continue;
                }
                if (errno != EISDIR || depth >= kMaxDepth) {
                    continue;
                }
                const int inner =
                    openat(fd, entry->name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (inner >= 0) {
                    EmptyFolder(inner, depth + 1);
                    close(inner);
                }
                removed = unlinkat(fd, entry->name, AT_REMOVEDIR) == 0 || removed;
            }
        }
    }
}

void RemoveFolder(int parent, const char* name) {
    const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    EmptyFolder(fd, 0);
    close(fd);
    unlinkat(parent, name, AT_REMOVEDIR);
}

void WriteText(const char* text) {
    const std::size_t length = std::strlen(text);
    // Nothing can be done when stderr takes nothing.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text, length);
}

const char* SignalName(int signal) {
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

extern "C" void OnStopSignal(int signal) {
    QEL_RemoveAbortPaths();
    WriteText("zirf: stopped by ");
    WriteText(SignalName(signal));
    WriteText("; the running input's temporary files and unfinished outputs are removed\n");
    _exit(kExitBase + signal);
}

sigset_t StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int s : kStopSignals) {
        sigaddset(&set, s);
    }
    return set;
}

} // namespace

bool QEL_SetAbortPath(QEL_AbortPath kind, const std::string& path) {
    std::string name;
    const int folder = OpenFolderOf(path, name);
    Place* place = FreePlace(kind);
    if (place == nullptr) {
        if (folder >= 0) {
            close(folder);
        }
        return false;
    }
    return NoteOwn(*place, folder, name);
}

bool QEL_SetAbortEntry(QEL_AbortPath kind, const QEL_OpenFolder& folder, const std::string& name) {
    Place* place = FreePlace(kind);
    return place != nullptr && folder.IsOpen() && NoteShared(*place, folder, name);
}

void QEL_ClearAbortPath(QEL_AbortPath kind, const std::string& path) {
    if (kind == QEL_AbortPath::RunFolder) {
        Release(g_runFolder);
        return;
    }
    std::string name;
    const int folder = path.empty() ? -1 : OpenFolderOf(path, name);
    struct stat info {};
    const bool found = folder >= 0 && fstat(folder, &info) == 0;
    for (Place& p : g_temporaryOutputs) {
        if (path.empty() || (found && Notes(p, {info.st_dev, info.st_ino}, name))) {
            Release(p);
        }
    }
    if (folder >= 0) {
        close(folder);
    }
}

void QEL_ClearAbortEntry(const QEL_OpenFolder& folder, const std::string& name) {
    for (Place& p : g_temporaryOutputs) {
        if (folder.IsOpen() && Notes(p, folder.Id(), name)) {
            Release(p);
        }
    }
}

void QEL_RemoveAbortPaths() {
    for (const Place& p : g_temporaryOutputs) {
        if (p.inUse != 0) {
            unlinkat(p.folder, p.name.data(), 0);
        }
    }
    if (g_runFolder.inUse != 0) {
        RemoveFolder(g_runFolder.folder, g_runFolder.name.data());
    }
}

void QEL_InstallAbortHandlers() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    // A second signal waits while the first one's handler cleans up.
    action.sa_mask = StopSignals();
    for (const int s : kStopSignals) {
        // A signal the caller ignores (nohup, a background job of a script) stays ignored.
        struct sigaction previous {};
        if (sigaction(s, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
            sigaction(s, &action, nullptr);
        }
    }
}

namespace {

// How many deferrals of this thread are under way: the signals are held back from the
// first to the end of the last, so one within another asks the system nothing.
thread_local int t_deferrals = 0;

} // namespace

QEL_AbortDeferred::QEL_AbortDeferred() {
    if (t_deferrals++ == 0) {
        const sigset_t stop = StopSignals();
        sigprocmask(SIG_BLOCK, &stop, &m_previous);
    }
}

QEL_AbortDeferred::~QEL_AbortDeferred() {
    if (--t_deferrals == 0) {
        sigprocmask(SIG_SETMASK, &m_previous, nullptr);
    }
}
