#include "platform/EntryInTheWay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QEL_EntryInTheWay QEL_FindEntryInTheWay(const QEL_OpenFolder& folder, const std::string& name) {
    struct stat entry {};
    if (fstatat(folder.Fd(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        return {};
    }
    return QEL_EntryInTheWayOf(folder, name, entry);
}

QEL_EntryInTheWay QEL_EntryInTheWayOf(const QEL_OpenFolder& folder, const std::string& name,
                                      const struct stat& entry) {
    QEL_EntryInTheWay blocker;
    const uid_t user = geteuid();
    // The folder's sticky bit and owner count only for another user's entry that is no
    // folder, where the user is not the superuser: only then is the folder asked.
    bool stuck = false;
    if (!S_ISDIR(entry.st_mode) && entry.st_uid != user && user != 0) {
        struct stat self {};
        if (fstat(folder.Fd(), &self) != 0) {
            return blocker;
        }
        stuck = (self.st_mode & S_ISVTX) != 0 && self.st_uid != user;
    }
    if (S_ISDIR(entry.st_mode) || stuck) {
        blocker.entry = folder.PathOf(name);
        blocker.owner = entry.st_uid;
        blocker.folder = S_ISDIR(entry.st_mode);
    }
    return blocker;
}
