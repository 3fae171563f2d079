#include "platform/EntryInTheWay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QEL_EntryInTheWay QEL_FindEntryInTheWay(const QEL_OpenFolder& folder, const std::string& name) {
    QEL_EntryInTheWay blocker;
    struct stat entry {};
    struct stat self {};
    if (fstatat(folder.Fd(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0 ||
        fstat(folder.Fd(), &self) != 0) {
        return blocker;
    }
    const uid_t user = geteuid();
    const bool stuck =
        (self.st_mode & S_ISVTX) != 0 && entry.st_uid != user && self.st_uid != user && user != 0;
    if (S_ISDIR(entry.st_mode) || stuck) {
        blocker.entry = folder.PathOf(name);
        blocker.owner = entry.st_uid;
        blocker.folder = S_ISDIR(entry.st_mode);
    }
    return blocker;
}
