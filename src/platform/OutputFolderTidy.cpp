#include "platform/OutputFolderTidy.h"

#include "platform/Kernel.h"
#include "platform/PendingOutputs.h"
#include "platform/TemporaryOutput.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool ProcessLives(pid_t id) {
    return id == QEL_ProcessId() || kill(id, 0) == 0 || errno != ESRCH;
}

bool Unheld(int folderFd, const std::string& name, bool folder) {
    const int flags = folder ? O_RDONLY | O_DIRECTORY : O_RDONLY | O_NONBLOCK;
    const int fd = openat(folderFd, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return free;
}

// The folders named by the records left in the held folders that are not held yet: each
// opened by the path the record gives, and taken only when it is still the folder the
// record names.
// `recorded` tells whether any entry stood under the name of a held folder's record.
std::vector<QEL_OpenFolder> FoldersOfRecords(const QEL_FolderLocks& locks, bool& recorded) {
    std::vector<QEL_OpenFolder> missing;
    for (const QEL_OpenFolder& folder : locks.Folders()) {
        bool there = false;
        const std::vector<QEL_PendingStep> steps = QEL_ReadPendingRecord(folder, &there);
        recorded = recorded || there;
        for (const QEL_PendingStep& step : steps) {
            QEL_OpenFolder other;
            const bool known =
                locks.Find(step.folderId) != nullptr ||
                std::any_of(missing.begin(), missing.end(),
                            [&step](const QEL_OpenFolder& m) { return m.Id() == step.folderId; });
            if (!known && other.Open(step.folder) && other.Id() == step.folderId) {
                missing.push_back(std::move(other));
            }
        }
    }
    return missing;
}

// The hidden files of outputs in the folder whose processes ended without them. Looked
// for once in a process: the look grows with the folder's files, and a batch into one
// folder would pay for all of them once per input.
void SweepStaleOutputs(const QEL_OpenFolder& folder) {
    static std::set<QEL_FolderId> swept;
    if (!swept.insert(folder.Id()).second) {
        return;
    }
    const int fd = openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(fdopendir(fd), closedir);
    if (!dir) {
        close(fd);
        return;
    }
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        const pid_t id = QEL_TemporaryOutputProcess(name);
        if (id != 0 && QEL_LeftBehindIn(folder.Fd(), name, id, false)) {
            unlinkat(folder.Fd(), name.c_str(), 0);
        }
    }
}

} // namespace

bool QEL_LockOutputFolders(QEL_FolderLocks& locks, const std::vector<QEL_OpenFolder>& folders,
                           std::string& error) {
    if (!locks.Lock(folders, error)) {
        return false;
    }
    // Each round locks at least one folder more; all of them are taken anew in their
    // order, so that the process never waits while it holds a folder out of order.
    bool recorded = false;
    for (std::vector<QEL_OpenFolder> missing = FoldersOfRecords(locks, recorded); !missing.empty();
         missing = FoldersOfRecords(locks, recorded)) {
        std::string ignored;
        if (!locks.Lock(missing, ignored)) {
            // A folder of the record that cannot be locked: its record is not followed.
            if (!locks.Lock(folders, error)) {
                return false;
            }
            break;
        }
    }
    // No record stood under the names of the folders held since they were locked, and no
    // other process puts one there while they are: there is nothing to complete or remove.
    const std::vector<QEL_OpenFolder> held = locks.Folders();
    for (const QEL_OpenFolder& folder : held) {
        if (recorded) {
            QEL_CompletePendingRecord(locks, folder);
        }
    }
    for (const QEL_OpenFolder& folder : held) {
        SweepStaleOutputs(folder);
    }
    return true;
}

bool QEL_LeftBehind(const std::filesystem::path& path, pid_t process, bool folder) {
    return QEL_LeftBehindIn(AT_FDCWD, path.string(), process, folder);
}

bool QEL_LeftBehindIn(int folderFd, const std::string& name, pid_t process, bool folder) {
    struct stat info {};
    return fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           (folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode)) && info.st_uid == geteuid() &&
           !ProcessLives(process) && Unheld(folderFd, name, folder);
}
