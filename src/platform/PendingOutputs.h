#pragma once

#include "platform/EntryInTheWay.h"
#include "platform/FolderLocks.h"
#include "platform/OpenFolder.h"

#include <string>
#include <sys/types.h>
#include <vector>

// The record of outputs on their way in place: written into each folder of a report and
// its result (held locked, FolderLocks.h) once their files are whole under hidden names
// and before the first takes its name, removed when the last step is done. A process
// killed between the steps (SIGKILL, which no handler sees) leaves it behind, and the
// next process of the same user that locks one of these folders completes the steps
// before it does anything else there: a report never stands beside the result of
// another run.
//
// The record lies in a folder of the user's own, `$XDG_STATE_HOME/zirf-pending` (else
// `~/.local/state/zirf-pending`), named after the folder it belongs to (its device and
// inode): in a folder shared with others, no other user's entry stands in its way, nor is
// another's record followed. A user without such a folder keeps it in the folder itself
// under a name carrying the user's id (".zirf-pending-<uid>"). A record is followed only
// as a run of this user left it: opened once without following a link, this user's own
// regular file of one link, read once; it names the report and the result of one pair,
// among them a file in its own folder, and each folder it names has the same record.
// Every step works on the folder held open, never on a path looked up again.

// One step in a folder: the hidden file renamed to its target, or, without a hidden
// file, the target removed (the old result beside a new report of a run that has none).
struct QEL_PendingStep {
    std::string folder;    // the folder's full path as the system resolved it
    QEL_FolderId folderId; // and what it is
    std::string temporary; // the hidden file's name in the folder; empty: the target goes
    std::string target;    // the name in the folder
};

// The full name of this user's record of the folder.
std::string QEL_PendingRecordPath(const QEL_OpenFolder& folder);

// Writes the record into each folder of the steps, all held by the locks; false with
// the reason in the module's words, naming another's entry that stands in the record's
// way (then none is left).
bool QEL_WritePendingRecord(const QEL_FolderLocks& locks, const std::vector<QEL_PendingStep>& steps,
                            std::string& error);
// Removes this user's record from each folder of the steps that the locks hold.
void QEL_RemovePendingRecord(const QEL_FolderLocks& locks,
                             const std::vector<QEL_PendingStep>& steps);

// The steps of this user's record left in the folder; empty when there is none or it is
// none a run leaves. `there` (when given) tells whether any entry stood under the
// record's name.
std::vector<QEL_PendingStep> QEL_ReadPendingRecord(const QEL_OpenFolder& folder,
                                                   bool* there = nullptr);
// Completes the steps of the record left in the folder when the locks hold every folder
// it names and each holds the same record: each hidden file still there takes its name
// (those gone took theirs before), each target to remove goes, and so does the record,
// in every folder. A record without its twins is of steps done (or never begun) and goes
// without a step.
void QEL_CompletePendingRecord(const QEL_FolderLocks& locks, const QEL_OpenFolder& folder);

// What stands in the way of this user's record of the folder: an entry under its name
// that a new record cannot replace.
using QEL_PendingRecordBlocker = QEL_EntryInTheWay;
QEL_PendingRecordBlocker QEL_FindPendingRecordBlocker(const QEL_OpenFolder& folder);
