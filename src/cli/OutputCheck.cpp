#include "cli/OutputCheck.h"

#include "platform/EntryInTheWay.h"
#include "platform/OpenFolder.h"
#include "platform/OutputFile.h"
#include "platform/PendingOutputs.h"
#include "platform/SystemReason.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Putting the report and the result in place locks their folder, which must be opened
// for it: a folder that can be written but not read (mode 0333) would leave the pair
// open to another call's.
std::string LockProblem(const std::string& fileName, const QEL_OpenFolder& folder) {
    const int fd = openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        close(fd);
        return {};
    }
    return "cannot write " + fileName + ": the folder " + folder.Path() +
           " cannot be read, so its report and result cannot be locked while they are put in "
           "place (" +
           QEL_SystemReason(errno) + "); make it readable or choose another folder";
}

// Putting the report and the result in place writes a record of the steps into their
// folder under a name of this user's; another's entry under that name that a new record
// cannot replace would stop the run only after its calculation.
std::string RecordProblem(const std::string& fileName, const QEL_OpenFolder& folder) {
    const QEL_PendingRecordBlocker blocker = QEL_FindPendingRecordBlocker(folder);
    if (blocker.entry.empty()) {
        return {};
    }
    std::string what = blocker.folder ? "a folder" : "an entry";
    if (blocker.owner != geteuid()) {
        what += " of another user (uid " + std::to_string(blocker.owner) + ")";
    }
    if (!blocker.folder) {
        what += " that the folder's sticky bit keeps from being replaced";
    }
    return "cannot write " + fileName + ": " + blocker.entry + " is " + what +
           ", where the run keeps its record of the report and the result while it puts them "
           "in place; remove it or choose another folder";
}

// What kind of entry it is, in words.
std::string Kind(const struct stat& info) {
    return S_ISREG(info.st_mode)    ? "a file"
           : S_ISLNK(info.st_mode)  ? "a link"
           : S_ISFIFO(info.st_mode) ? "a FIFO"
                                    : "an entry";
}

// The output takes its name by a rename over what stands there: another user's entry
// there that the folder's sticky bit keeps from being replaced would stop the run only
// after its calculation. The entry is the one the output's check saw there a moment ago.
std::string TakenProblem(const std::string& fileName, const QEL_PairName& pair,
                         const struct stat& entry) {
    const QEL_EntryInTheWay blocker = QEL_EntryInTheWayOf(pair.folder, pair.name, entry);
    if (blocker.entry.empty() || blocker.folder) {
        return {};
    }
    return "cannot write " + fileName + ": " + blocker.entry + " is " + Kind(entry) +
           " of another user (uid " + std::to_string(blocker.owner) +
           ") that the folder's sticky bit keeps from being replaced; ask its owner to remove "
           "it or choose another folder";
}

} // namespace

std::string OutputFileProblem(const std::string& fileName, const QEL_PairName& pair,
                              bool folderChecked) {
    // As the run will write it: in the folder opened for the pair.
    const QEL_OutputCheck check = QEL_CheckOutputFile(pair.spelled);
    const std::string cannot = "cannot write " + fileName + ": ";
    switch (check.problem) {
    case QEL_OutputProblem::None: {
        // A name the check found free has nothing in the way; what it found there is looked
        // at as it found it, else once more.
        std::string problem;
        struct stat entry {};
        if (check.entry) {
            problem = TakenProblem(fileName, pair, *check.entry);
        } else if (check.nameTaken &&
                   fstatat(pair.folder.Fd(), pair.name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0) {
            problem = TakenProblem(fileName, pair, entry);
        }
        if (problem.empty() && !folderChecked) {
            problem = LockProblem(fileName, pair.folder);
        }
        if (problem.empty() && !folderChecked) {
            problem = RecordProblem(fileName, pair.folder);
        }
        return problem;
    }
    case QEL_OutputProblem::FolderMissing:
        return cannot + "the folder " + check.folder + " does not exist";
    case QEL_OutputProblem::FolderNotWritable:
        return cannot + "no file can be made in the folder " + check.folder + " (" + check.reason +
               ")";
    case QEL_OutputProblem::IsFolder:
        return cannot + "it is a folder";
    case QEL_OutputProblem::ReadOnly:
        return cannot + "it is read-only";
    }
    return {};
}
