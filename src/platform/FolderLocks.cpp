/*
 * Locks output folders exclusively with flock, on descriptors reopened from the folders
 * themselves, in the order of their device-and-inode identity. Lock gathers the held and new
 * folders, drops duplicates, reopens, sorts and locks each one. When a lock is busy, the host's
 * process-wide notice first hears of the holder found in /proc/locks.
 */
#include "platform/FolderLocks.h"

#include "platform/SystemReason.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace {

// A function-local static, so one notice is shared by every lock taken in the process.
QEL_LockWaitNotice& TheNotice() {
    static QEL_LockWaitNotice notice;
    return notice;
}

// The holder of the lock on the folder, as the kernel lists it (/proc/locks: "1: FLOCK
// ADVISORY WRITE <pid> <major>:<minor>:<inode> 0 EOF"; a request that waits is marked
// "->" and passed over).
QEL_LockHolder HolderOf(const QEL_FolderId& id) {
    QEL_LockHolder holder;
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string number;
        std::string kind;
        std::string advisory;
        std::string mode;
        long process = 0;
        std::string where;
        // A waiting request's line has "->" as its second field, so its kind is not FLOCK and the
        // line is skipped.
        if (!(fields >> number >> kind) || kind != "FLOCK" ||
            !(fields >> advisory >> mode >> process >> where)) {
            continue;
        }
        unsigned int major = 0;
        unsigned int minor = 0;
        unsigned long long node = 0;
        // The device numbers are hex and the inode decimal: "08:01:5678" gives major 8, minor 1,
        // inode 5678.
        if (std::sscanf(where.c_str(), "%x:%x:%llu", &major, &minor, &node) != 3 ||
            makedev(major, minor) != id.device || node != id.inode || process <= 0) {
            continue;
        }
        holder.process = static_cast<pid_t>(process);
        // The first matching holder ends the search; the program name stays empty when the comm
        // file cannot be read.
        std::ifstream comm("/proc/" + std::to_string(process) + "/comm");
        std::getline(comm, holder.program);
        break;
    }
    return holder;
}

// Takes the lock, waiting for a process that holds it; told to the host first.
void LockWaiting(int fd, const std::string& path, const QEL_FolderId& id) {
    // The non-blocking try comes first, so the host hears of a wait only when the lock is busy.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
        // Taken, or a file system without locks: nothing to wait for.
        return;
    }
    if (TheNotice()) {
        TheNotice()(path, HolderOf(id));
    }
    // Blocks until the lock is free, and tries again only when a signal interrupts the wait.
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

} // namespace

QEL_FolderLocks::~QEL_FolderLocks() {
    Unlock();
}

bool QEL_FolderLocks::Lock(const std::vector<QEL_OpenFolder>& folders, std::string& error) {
    // The held folders are copied first, because Unlock below closes their descriptors before all
    // are reopened and locked anew.
    std::vector<QEL_OpenFolder> all = Folders();
    all.insert(all.end(), folders.begin(), folders.end());
    Unlock();
    for (QEL_OpenFolder& open : all) {
        const bool known = std::any_of(m_folders.begin(), m_folders.end(),
                                       [&](const Folder& f) { return f.folder.Id() == open.Id(); });
        if (known) {
            continue;
        }
        // A lock needs the folder open for reading; the folder itself, not its name again.
        Folder folder;
        // Opening "." relative to the descriptor puts the lock on the opened folder, whatever its
        // path names now.
        folder.fd = open.IsOpen() ? openat(open.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        if (folder.fd < 0) {
            error = "der Ordner " + open.Path() + " kann nicht gesperrt werden: " +
                    QEL_SystemReason(open.IsOpen() ? errno : EBADF);
            Unlock();
            return false;
        }
        folder.folder = std::move(open);
        m_folders.push_back(std::move(folder));
    }
    // Sorting by identity gives every process the same locking order.
    std::sort(m_folders.begin(), m_folders.end(),
              [](const Folder& a, const Folder& b) { return a.folder.Id() < b.folder.Id(); });
    for (const Folder& folder : m_folders) {
        LockWaiting(folder.fd, folder.folder.Path(), folder.folder.Id());
    }
    return true;
}

void QEL_FolderLocks::Unlock() {
    for (const Folder& folder : m_folders) {
        // Closing each descriptor opened by Lock drops its lock.
        close(folder.fd);
    }
    m_folders.clear();
}

std::vector<QEL_OpenFolder> QEL_FolderLocks::Folders() const {
    std::vector<QEL_OpenFolder> folders;
    for (const Folder& folder : m_folders) {
        folders.push_back(folder.folder);
    }
    return folders;
}

const QEL_OpenFolder* QEL_FolderLocks::Find(const QEL_FolderId& id) const {
    for (const Folder& folder : m_folders) {
        if (folder.folder.Id() == id) {
            return &folder.folder;
        }
    }
    return nullptr;
}

void QEL_SetLockWaitNotice(QEL_LockWaitNotice notice) {
    TheNotice() = std::move(notice);
}
