#pragma once

#include "platform/OpenFolder.h"

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// An entry under a name in a folder that a file renamed to that name cannot replace: a
// folder, or, in a folder with the sticky bit, another user's entry (which gives way only
// to the folder's owner and the superuser). Its full name is empty when nothing stands
// in the way.
struct QEL_EntryInTheWay {
    std::string entry;   // full name
    uid_t owner = 0;     // whose it is
    bool folder = false; // whether it is a folder
};

QEL_EntryInTheWay QEL_FindEntryInTheWay(const QEL_OpenFolder& folder, const std::string& name);
// The same for the entry under the name as it was just looked at (lstat).
QEL_EntryInTheWay QEL_EntryInTheWayOf(const QEL_OpenFolder& folder, const std::string& name,
                                      const struct stat& entry);
