#include "platform/HeldOutputs.h"

#include "platform/AbortCleanup.h"
#include "platform/FolderLocks.h"
#include "platform/OutputFolderTidy.h"
#include "platform/PendingOutputs.h"
#include "platform/SystemReason.h"
#include "platform/TestStop.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

struct Held {
    bool active = false;
    std::vector<QEL_TemporaryOutput> files;
};

Held& TheHeld() {
    static Held held;
    return held;
}

// A name of the pair in its folder, opened as the system resolves the name.
struct PairName {
    QEL_OpenFolder folder;
    std::string name;
};

bool IsTarget(const QEL_TemporaryOutput& file, const PairName& name) {
    return file.Folder().Id() == name.folder.Id() && file.FileName() == name.name;
}

} // namespace

QEL_HeldOutputs::QEL_HeldOutputs() {
    TheHeld().files.clear();
    TheHeld().active = true;
}

QEL_HeldOutputs::~QEL_HeldOutputs() {
    TheHeld().active = false;
    TheHeld().files.clear();
}

bool QEL_HeldOutputs::Place(const std::vector<std::string>& pair, std::string& error) {
    std::vector<QEL_TemporaryOutput> files = std::move(TheHeld().files);
    TheHeld().files.clear();
    if (files.empty()) {
        return true;
    }
    // Every name is known by the folder the system finds for it: the same folder as the
    // outputs' when they land there, however the names are spelled.
    std::vector<PairName> names;
    std::vector<QEL_OpenFolder> folders;
    for (const std::string& name : pair) {
        PairName named{QEL_OpenFolder(), QEL_FileNameIn(name)};
        if (named.name.empty() || !named.folder.OpenFolderOf(name)) {
            error = QEL_SystemReason(named.name.empty() ? EISDIR : errno);
            return false;
        }
        folders.push_back(named.folder);
        names.push_back(std::move(named));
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
    }
    std::vector<QEL_PendingStep> steps;
    for (const QEL_TemporaryOutput& file : files) {
        steps.push_back(
            {file.Folder().Path(), file.Folder().Id(), file.HiddenName(), file.FileName()});
    }
    // The names that get no new file go.
    std::vector<const PairName*> gone;
    for (const PairName& name : names) {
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
            // The outputs put in place so far would stand beside old ones of the pair.
            for (std::size_t j = 0; j < i; ++j) {
                unlinkat(files[j].Folder().Fd(), files[j].FileName().c_str(), 0);
            }
            for (const PairName& name : names) {
                unlinkat(name.folder.Fd(), name.name.c_str(), 0);
            }
            QEL_RemovePendingRecord(locks, steps);
            return false;
        }
        QEL_TestStop("BETWEEN_NAMES");
    }
    for (const PairName* name : gone) {
        unlinkat(name->folder.Fd(), name->name.c_str(), 0);
    }
    QEL_RemovePendingRecord(locks, steps);
    return true;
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
