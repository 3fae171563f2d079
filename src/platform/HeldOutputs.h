#pragma once

#include "platform/TemporaryOutput.h"

#include <string>
#include <sys/types.h>
#include <vector>

// A name of a run's pair (its report or its result) as the run spells it when it writes
// the file, with the folder it stands in, opened once, and its name there.
struct QEL_PairName {
    std::string spelled;
    QEL_OpenFolder folder;
    std::string name;
};

// The pair name of a file's name: its folder opened as the system resolves the name now
// (a relative one in `base`, the current folder without one). false with errno set when
// the folder cannot be opened or the name names a folder.
bool QEL_OpenPairName(const std::string& spelled, QEL_PairName& pair,
                      const QEL_OpenFolder* base = nullptr);

// A run's report and its result belong together: a host that puts them in place only
// together holds the outputs while the run writes them. While an object of this class
// lives, every output file written (QEL_StreamOutputFile, QEL_WriteOutputFile) stays
// whole without its name; Place puts them all under their names at one go. What is not
// in place when the object goes is dropped: the files of those names stay as they were.
//
// The names of the pair are given with their folders opened once, before the run: an
// output written, or checked, under a name of the pair goes into that folder, and the
// pair is locked, checked and put in place there, whatever a link on the way to it
// leads to meanwhile or which folder another process puts under a name of the path.
class QEL_HeldOutputs {
public:
    explicit QEL_HeldOutputs(std::vector<QEL_PairName> pair = {});
    ~QEL_HeldOutputs();
    QEL_HeldOutputs(const QEL_HeldOutputs&) = delete;
    QEL_HeldOutputs& operator=(const QEL_HeldOutputs&) = delete;

    // Puts every held output in place, and takes away the files of the pair's names
    // that get no new one when another name does (the old result beside a new report of
    // a run that has none). Other processes that put outputs in place in these folders
    // wait for it (a lock on each folder, FolderLocks.h), a stop waits until it is done,
    // and a kill between two names leaves a record from which the next process in these
    // folders completes them (PendingOutputs.h). true when nothing is held. false with the
    // reason (the system's, or the entry under a name that the new file cannot replace)
    // when the outputs could not all be put in place: then the old files stand (nothing
    // was put in place), or, should the system fail between two names, no file of the
    // pair stands.
    bool Place(std::string& error);
};

// An output put in place: its full name where it landed (its folder as the system names
// it once the names are taken) and which file it is.
struct QEL_PlacedOutput {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
};

// The outputs that Place put in place since QEL_ForgetPlacedOutputs, in the order they
// were written: a host names them where they landed.
const std::vector<QEL_PlacedOutput>& QEL_PlacedOutputs();
void QEL_ForgetPlacedOutputs();
// Whether Place notes them (on unless a host says it names none: noting asks the system
// where each landed).
void QEL_NotePlacedOutputs(bool note);

// While outputs are held: the folder and the name of the pair's name spelled as
// fileName; false for a name that is none of the pair's.
bool QEL_HeldPairName(const std::string& fileName, QEL_OpenFolder& folder, std::string& name);

// While outputs are held: the folder of the pair that is the one of that identity, as
// it was opened; false when none is.
bool QEL_HeldFolder(const QEL_FolderId& id, QEL_OpenFolder& folder);

// Takes a whole output's file while outputs are held (an earlier one for the same target
// goes); false, leaving the file to the caller, while they are not.
bool QEL_HoldOutput(QEL_TemporaryOutput& file);
