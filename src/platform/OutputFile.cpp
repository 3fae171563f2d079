#include "platform/OutputFile.h"

#include "platform/HeldOutputs.h"
#include "platform/SystemReason.h"
#include "platform/TemporaryOutput.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace {

std::string FolderOf(const std::string& fileName) {
    const std::filesystem::path parent = std::filesystem::path(fileName).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// The reason the last output could not be written; empty after none.
std::string& LastFailure() {
    static std::string reason;
    return reason;
}

bool Failed(const std::string& reason, std::string& error) {
    LastFailure() = reason;
    error = reason;
    return false;
}

// The folders that took a new file since QEL_ForgetOutputFolders, by what they are.
std::set<QEL_FolderId>& TriedFolders() {
    static std::set<QEL_FolderId> folders;
    return folders;
}

// Where an output of the name goes: the folder a host opened for a name of its pair
// (HeldOutputs.h), else the folder its path names now, opened. Every later step on the
// file goes through that folder.
struct Location {
    QEL_OpenFolder folder; // not open when the path names no folder
    std::string name;      // the file's name in it; "" when the name names a folder
    std::string shown;     // the folder as a message names it
};

Location Locate(const std::string& fileName) {
    Location at;
    if (QEL_HeldPairName(fileName, at.folder, at.name)) {
        at.shown = at.folder.Path();
        return at;
    }
    at.shown = FolderOf(fileName);
    at.name = QEL_FileNameIn(fileName);
    at.folder.OpenFolderOf(fileName);
    return at;
}

// The checks that need no file made: the folder is there, the name is no folder and no
// read-only file.
QEL_OutputCheck CheckNames(const Location& at) {
    QEL_OutputCheck check;
    check.folder = at.shown;
    if (!at.folder.IsOpen()) {
        check.problem = QEL_OutputProblem::FolderMissing;
        return check;
    }
    struct stat file {};
    if (at.name.empty()) {
        check.problem = QEL_OutputProblem::IsFolder;
        return check;
    }
    if (fstatat(at.folder.Fd(), at.name.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0) {
        check.nameTaken = errno != ENOENT;
    } else {
        check.entry = file;
        if (S_ISDIR(file.st_mode)) {
            check.problem = QEL_OutputProblem::IsFolder;
            return check;
        }
        // A link is replaced, not written through, so only a file's own mark counts.
        if (S_ISREG(file.st_mode) && (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            check.problem = QEL_OutputProblem::ReadOnly;
            return check;
        }
    }
    return check;
}

QEL_OutputCheck FolderNotWritable(QEL_OutputCheck check, int error) {
    check.problem = QEL_OutputProblem::FolderNotWritable;
    check.error = error;
    check.reason = std::strerror(error);
    return check;
}

} // namespace

QEL_OutputCheck QEL_CheckOutputFile(const std::string& fileName) {
    const Location at = Locate(fileName);
    QEL_OutputCheck check = CheckNames(at);
    if (check.problem != QEL_OutputProblem::None || TriedFolders().count(at.folder.Id()) > 0) {
        return check;
    }
    // The file goes in under a new name: the folder must take a new file. The trial's
    // file goes at once.
    QEL_TemporaryOutput trial;
    if (!trial.Create(at.folder, at.name)) {
        return FolderNotWritable(check, errno);
    }
    TriedFolders().insert(at.folder.Id());
    return check;
}

void QEL_ForgetOutputFolders() {
    TriedFolders().clear();
}

std::string QEL_OutputProblemText(const QEL_OutputCheck& check) {
    switch (check.problem) {
    case QEL_OutputProblem::None:
        return {};
    case QEL_OutputProblem::FolderMissing:
        return "der Ordner " + check.folder + " existiert nicht";
    case QEL_OutputProblem::FolderNotWritable:
        return "im Ordner " + check.folder + " kann keine Datei angelegt werden (" +
               QEL_SystemReason(check.error) + ")";
    case QEL_OutputProblem::IsFolder:
        return "unter diesem Namen steht ein Ordner";
    case QEL_OutputProblem::ReadOnly:
        return "sie ist schreibgesch\xC3\xBCtzt";
    }
    return {};
}

bool QEL_WriteOutputFile(const std::string& fileName, std::string_view bytes, std::string& error) {
    return QEL_StreamOutputFile(
        fileName, [bytes](const QEL_OutputSink& sink) { sink(bytes); }, error);
}

bool QEL_StreamOutputFile(const std::string& fileName,
                          const std::function<void(const QEL_OutputSink&)>& produce,
                          std::string& error) {
    const Location at = Locate(fileName);
    const QEL_OutputCheck check = CheckNames(at);
    if (check.problem != QEL_OutputProblem::None) {
        return Failed(QEL_OutputProblemText(check), error);
    }
    // Written without a name where the file system allows, and named only when whole: a
    // stop meanwhile leaves nothing behind. A file that cannot be made whole goes.
    QEL_TemporaryOutput file;
    if (!file.Create(at.folder, at.name)) {
        return Failed(QEL_OutputProblemText(FolderNotWritable(check, errno)), error);
    }
    int writeErrno = 0;
    produce([&](std::string_view bytes) {
        if (writeErrno == 0 && !file.Write(bytes)) {
            writeErrno = errno;
        }
    });
    if (writeErrno != 0) {
        return Failed(QEL_SystemReason(writeErrno), error);
    }
    if (!QEL_HoldOutput(file) && !(file.Name() && file.Rename())) {
        return Failed(QEL_SystemReason(errno), error);
    }
    error.clear();
    return true;
}

int QEL_CreateReplacingFile(const std::string& fileName) {
    const Location at = Locate(fileName);
    QEL_TemporaryOutput file;
    if (CheckNames(at).problem != QEL_OutputProblem::None || !file.Create(at.folder, at.name)) {
        return -1;
    }
    return file.PlaceOpen();
}

std::string QEL_LastOutputFailure() {
    return LastFailure();
}

void QEL_ClearOutputFailure() {
    LastFailure().clear();
}
