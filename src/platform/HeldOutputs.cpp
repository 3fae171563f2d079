#include "platform/HeldOutputs.h"

#include "platform/AbortCleanup.h"
#include "platform/EntryInTheWay.h"
#include "platform/FolderLocks.h"
#include "platform/OutputFolderTidy.h"
#include "platform/PendingOutputs.h"
#include "platform/SystemReason.h"
#include "platform/TestStop.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

struct Held {
    bool active = false;
    std::vector<QEL_PairName> pair;
    std::vector<QEL_TemporaryOutput> files;
    std::vector<QEL_PlacedOutput> placed;
    bool notePlaced = true;
};

Held& TheHeld() {
    static Held held;
    return held;
}

// Notes the outputs whose names were just taken, as they stand now under their names:
// their folder named as the system names it now, once for the outputs of one folder.
void NotePlaced(const std::vector<QEL_TemporaryOutput>& files) {
    std::vector<std::pair<QEL_FolderId, std::string>> paths;
    for (const QEL_TemporaryOutput& file : files) {
        struct stat info {};
        if (fstatat(file.Folder().Fd(), file.FileName().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        auto known = std::find_if(paths.begin(), paths.end(),
                                  [&file](const auto& p) { return p.first == file.Folder().Id(); });
        if (known == paths.end()) {
            known = paths.insert(paths.end(), {file.Folder().Id(), file.Folder().CurrentPath()});
        }
        TheHeld().placed.push_back(
            {known->second + "/" + file.FileName(), info.st_dev, info.st_ino});
    }
}

// Why the file cannot take its target's name, naming what stands there: "" when it can.
std::string EntryInTheWayOf(const QEL_TemporaryOutput& file) {
    const QEL_EntryInTheWay blocker = QEL_FindEntryInTheWay(file.Folder(), file.FileName());
    if (blocker.entry.empty()) {
        return {};
    }
    std::string text = blocker.entry + (blocker.folder ? " ist ein Ordner" : " ist ein Eintrag");
    if (blocker.owner != geteuid()) {
        text += " des Benutzers " + std::to_string(blocker.owner);
    }
    return text + ", den die neue Datei nicht ersetzen kann";
}

bool IsTarget(const QEL_TemporaryOutput& file, const QEL_PairName& name) {
    return file.Folder().Id() == name.folder.Id() && file.FileName() == name.name;
}

} // namespace

bool QEL_OpenPairName(const std::string& spelled, QEL_PairName& pair, const QEL_OpenFolder* base) {
    pair.spelled = spelled;
    pair.name = QEL_FileNameIn(spelled);
    if (pair.name.empty()) {
        errno = EISDIR;
        return false;
    }
    return pair.folder.OpenFolderOf(spelled, base);
}

QEL_HeldOutputs::QEL_HeldOutputs(std::vector<QEL_PairName> pair) {
    TheHeld().files.clear();
    TheHeld().pair = std::move(pair);
    TheHeld().active = true;
}

QEL_HeldOutputs::~QEL_HeldOutputs() {
    TheHeld().active = false;
    TheHeld().files.clear();
    TheHeld().pair.clear();
}

bool QEL_HeldOutputs::Place(std::string& error) {
    std::vector<QEL_TemporaryOutput> files = std::move(TheHeld().files);
    TheHeld().files.clear();
    if (files.empty()) {
        return true;
    }
    // The pair's folders as they were opened before the run: the outputs landed there.
    const std::vector<QEL_PairName>& names = TheHeld().pair;
    std::vector<QEL_OpenFolder> folders;
    for (const QEL_PairName& name : names) {
        folders.push_back(name.folder);
    }
    for (const QEL_TemporaryOutput& file : files) {
        folders.push_back(file.Folder());
    }
    QEL_FolderLocks locks;
    if (!QEL_LockOutputFolders(locks, folders, error)) {
        return false;
    }
    const QEL_AbortDeferred deferred;
    // Whatever can fail before a name is taken is done first: a failure there leaves the
    // old files as they are.
    for (QEL_TemporaryOutput& file : files) {
        if (!file.Name()) {
            error = QEL_SystemReason(errno);
            return false;
        }
        error = EntryInTheWayOf(file);
        if (!error.empty()) {
            return false;
        }
    }
    std::vector<QEL_PendingStep> steps;
    for (const QEL_TemporaryOutput& file : files) {
        steps.push_back(
            {file.Folder().Path(), file.Folder().Id(), file.HiddenName(), file.FileName()});
    }
    // The names that get no new file go.
    std::vector<const QEL_PairName*> gone;
    for (const QEL_PairName& name : names) {
        const bool renewed = std::any_of(files.begin(), files.end(),
                                         [&](const auto& file) { return IsTarget(file, name); });
        if (!renewed) {
            steps.push_back({name.folder.Path(), name.folder.Id(), std::string(), name.name});
            gone.push_back(&name);
        }
    }
    // A process killed from here on leaves the record, and the next one in these folders
    // completes the steps.
    if (!QEL_WritePendingRecord(locks, steps, error)) {
        return false;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].Rename()) {
            error = QEL_SystemReason(errno);
            // Once a name is taken, the outputs put in place so far would stand beside old
            // ones of the pair; before that, the earlier pair stands whole and stays.
            if (i > 0) {
                for (std::size_t j = 0; j < i; ++j) {
                    unlinkat(files[j].Folder().Fd(), files[j].FileName().c_str(), 0);
                }
                for (const QEL_PairName& name : names) {
                    unlinkat(name.folder.Fd(), name.name.c_str(), 0);
                }
            }
            QEL_RemovePendingRecord(locks, steps);
            return false;
        }
        QEL_TestStop("BETWEEN_NAMES");
    }
    for (const QEL_PairName* name : gone) {
        unlinkat(name->folder.Fd(), name->name.c_str(), 0);
    }
    QEL_RemovePendingRecord(locks, steps);
    if (TheHeld().notePlaced) {
        NotePlaced(files);
    }
    return true;
}

const std::vector<QEL_PlacedOutput>& QEL_PlacedOutputs() {
    return TheHeld().placed;
}

void QEL_ForgetPlacedOutputs() {
    TheHeld().placed.clear();
}

void QEL_NotePlacedOutputs(bool note) {
    TheHeld().notePlaced = note;
}

bool QEL_HeldPairName(const std::string& fileName, QEL_OpenFolder& folder, std::string& name) {
    const Held& held = TheHeld();
    for (const QEL_PairName& pair : held.pair) {
        if (held.active && pair.spelled == fileName && pair.folder.IsOpen()) {
            folder = pair.folder;
            name = pair.name;
            return true;
        }
    }
    return false;
}

bool QEL_HeldFolder(const QEL_FolderId& id, QEL_OpenFolder& folder) {
    const Held& held = TheHeld();
    for (const QEL_PairName& pair : held.pair) {
        if (held.active && pair.folder.IsOpen() && pair.folder.Id() == id) {
            folder = pair.folder;
            return true;
        }
    }
    return false;
}

bool QEL_HoldOutput(QEL_TemporaryOutput& file) {
    Held& held = TheHeld();
    if (!held.active) {
        return false;
    }
    for (QEL_TemporaryOutput& earlier : held.files) {
        if (earlier.Folder().Id() == file.Folder().Id() && earlier.FileName() == file.FileName()) {
            earlier = std::move(file);
            return true;
        }
    }
    held.files.push_back(std::move(file));
    return true;
}
