#include "platform/PendingOutputs.h"

#include "platform/SystemReason.h"
#include "platform/TemporaryOutput.h"
#include "platform/TestStop.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user's own folder of records, in the user's folder of state: only the user (and
// the superuser) can put an entry there, so no other user's entry stands in a record's
// way. A record is named after the output folder it belongs to (its device and inode):
// a process that locks the folder finds it without listing anything. One process at a
// time puts outputs in place in a folder.
constexpr std::string_view kPlaceName = "zirf-pending";
constexpr mode_t kPlaceMode = 0700;
// A user without such a folder keeps the record in the output folder itself, hidden,
// under a name of the user's.
constexpr std::string_view kRecordPrefix = ".zirf-pending-";
// The record's fields end with a zero byte each (a path may hold any other byte). It
// starts with its kind; each step is "P" (the hidden file renamed to its target) or "R"
// (the target removed), the folder's path, device and inode, the hidden file's name for
// "P" and the target's name.
constexpr std::string_view kHeader = "zirf-pending 2";
constexpr std::string_view kRename = "P";
constexpr std::string_view kRemove = "R";
// A record names a report and a result: a few hundred bytes. Anything larger is none.
constexpr off_t kMaxRecordBytes = 64 * 1024;
// The names of the outputs a run puts in place, one of each kind in a pair.
constexpr std::string_view kReportSuffix = ".rtf";
constexpr std::string_view kResultSuffix = ".result.xml";

// The user's folder of state: XDG_STATE_HOME, else ~/.local/state; "" without a home.
std::string StateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') {
        return state;
    }
    const char* home = std::getenv("HOME");
    return home != nullptr && home[0] == '/' ? std::string(home) + "/.local/state" : std::string();
}

// The user's own folder of records, made when it is missing; closed when there is none
// that only the user can write (no home of the user's, or one another user could write).
QEL_OpenFolder OpenOwnPlace() {
    QEL_OpenFolder place;
    const std::string state = StateFolder();
    if (state.empty()) {
        return place;
    }
    const std::string path = state + "/" + std::string(kPlaceName);
    std::error_code ignored;
    std::filesystem::create_directories(state, ignored);
    mkdir(path.c_str(), kPlaceMode);
    struct stat info {};
    if (!place.Open(path) || fstat(place.Fd(), &info) != 0 || info.st_uid != geteuid() ||
        (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return QEL_OpenFolder();
    }
    return place;
}

const QEL_OpenFolder& OwnPlace() {
    static const QEL_OpenFolder place = OpenOwnPlace();
    return place;
}

// Where this user's record of the folder lies: a folder held open and a name there.
struct RecordAt {
    const QEL_OpenFolder* folder;
    std::string name;
};

RecordAt RecordOf(const QEL_OpenFolder& folder) {
    if (OwnPlace().IsOpen()) {
        return {&OwnPlace(),
                std::to_string(folder.Id().device) + "-" + std::to_string(folder.Id().inode)};
    }
    return {&folder, std::string(kRecordPrefix) + std::to_string(geteuid())};
}

void AddField(std::string& bytes, std::string_view field) {
    bytes += field;
    bytes += '\0';
}

std::string Bytes(const std::vector<QEL_PendingStep>& steps) {
    std::string bytes;
    AddField(bytes, kHeader);
    for (const QEL_PendingStep& step : steps) {
        AddField(bytes, step.temporary.empty() ? kRemove : kRename);
        AddField(bytes, step.folder);
        AddField(bytes, std::to_string(step.folderId.device));
        AddField(bytes, std::to_string(step.folderId.inode));
        if (!step.temporary.empty()) {
            AddField(bytes, step.temporary);
        }
        AddField(bytes, step.target);
    }
    return bytes;
}

// The bytes of the open file, when it reads whole and holds no more than a record may.
std::optional<std::string> ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    while (text.size() <= static_cast<std::size_t>(kMaxRecordBytes)) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

// The bytes of this user's record in the folder: opened once, without following a link
// and without waiting on a FIFO, checked on what was opened (a regular file of this user
// with one link: another's, or a name linked to another file, is none of this run's) and
// read once. Any other case is no record.
std::optional<std::string> OwnRecordBytes(const RecordAt& record, bool* there = nullptr) {
    const int fd = openat(record.folder->Fd(), record.name.c_str(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (there != nullptr) {
        *there = fd >= 0 || errno != ENOENT;
    }
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> bytes;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
        info.st_nlink == 1 && info.st_size <= kMaxRecordBytes) {
        bytes = ReadAll(fd);
    }
    close(fd);
    return bytes;
}

bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

template <typename Number> bool ReadNumber(const std::string& text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Whether a step is one a run takes: its target a report or a result, its hidden file
// one of that target's beside it.
bool StepOfOutputs(const QEL_PendingStep& step) {
    if (!step.folder.starts_with('/') || !PlainName(step.target) ||
        (!step.target.ends_with(kReportSuffix) && !step.target.ends_with(kResultSuffix))) {
        return false;
    }
    return step.temporary.empty() ||
           (PlainName(step.temporary) && step.temporary.starts_with("." + step.target + ".") &&
            QEL_TemporaryOutputProcess(step.temporary) > 0);
}

// Whether the steps are those of one pair: one report and one result at most, a file in
// the record's own folder among them.
bool StepsOfOnePair(const std::vector<QEL_PendingStep>& steps, const QEL_FolderId& own) {
    const auto count = [&steps](std::string_view suffix) {
        return std::count_if(steps.begin(), steps.end(), [suffix](const QEL_PendingStep& step) {
            return step.target.ends_with(suffix);
        });
    };
    const bool here = std::any_of(steps.begin(), steps.end(), [&own](const QEL_PendingStep& step) {
        return step.folderId == own;
    });
    return !steps.empty() && here && count(kReportSuffix) <= 1 && count(kResultSuffix) <= 1;
}

// The steps of the record's bytes; empty when they are none a run of ours writes into
// the folder `own`.
std::vector<QEL_PendingStep> Steps(const std::string& bytes, const QEL_FolderId& own) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end = bytes.find('\0'); end != std::string::npos;
         start = end + 1, end = bytes.find('\0', start)) {
        fields.push_back(bytes.substr(start, end - start));
    }
    if (start != bytes.size() || fields.empty() || fields.front() != kHeader) {
        return {};
    }
    std::vector<QEL_PendingStep> steps;
    for (std::size_t i = 1; i < fields.size();) {
        const bool rename = fields[i] == kRename;
        const std::size_t width = rename ? 6 : 5;
        if ((!rename && fields[i] != kRemove) || i + width > fields.size()) {
            return {};
        }
        QEL_PendingStep step;
        step.folder = fields[i + 1];
        if (!ReadNumber(fields[i + 2], step.folderId.device) ||
            !ReadNumber(fields[i + 3], step.folderId.inode)) {
            return {};
        }
        step.temporary = rename ? fields[i + 4] : std::string();
        step.target = fields[i + width - 1];
        if (!StepOfOutputs(step)) {
            return {};
        }
        steps.push_back(std::move(step));
        i += width;
    }
    return StepsOfOnePair(steps, own) ? steps : std::vector<QEL_PendingStep>();
}

// The folders of the steps, each once, in the order of the steps.
std::vector<QEL_FolderId> FoldersOf(const std::vector<QEL_PendingStep>& steps) {
    std::vector<QEL_FolderId> folders;
    for (const QEL_PendingStep& step : steps) {
        if (std::find(folders.begin(), folders.end(), step.folderId) == folders.end()) {
            folders.push_back(step.folderId);
        }
    }
    return folders;
}

bool OwnEntry(const struct stat& info) {
    return info.st_uid == geteuid();
}

// Removes this user's record from the folder: only a regular file of this user under
// the name (another's entry is not this run's to remove).
void RemoveOwnRecord(const RecordAt& record) {
    struct stat info {};
    const int folderFd = record.folder->Fd();
    if (fstatat(folderFd, record.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode) && OwnEntry(info)) {
        unlinkat(folderFd, record.name.c_str(), 0);
    }
}

void CarryOut(const QEL_FolderLocks& locks, const std::vector<QEL_PendingStep>& steps) {
    for (const QEL_PendingStep& step : steps) {
        const int fd = locks.Find(step.folderId)->Fd();
        struct stat info {};
        if (step.temporary.empty()) {
            unlinkat(fd, step.target.c_str(), 0);
        } else if (fstatat(fd, step.temporary.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                   S_ISREG(info.st_mode) && OwnEntry(info)) {
            renameat(fd, step.temporary.c_str(), fd, step.target.c_str());
        }
    }
}

// Whether the folder is still the one the steps name it by: a record kept apart from its
// folder is no concern of another folder that comes to have the same inode.
bool StillNamed(const std::vector<QEL_PendingStep>& steps, const QEL_FolderId& id) {
    const auto step = std::find_if(steps.begin(), steps.end(),
                                   [&id](const QEL_PendingStep& s) { return s.folderId == id; });
    QEL_OpenFolder now;
    return step != steps.end() && now.Open(step->folder) && now.Id() == id;
}

// The reason a record could not be written into the folder, naming the entry that
// stands in its way.
std::string RecordProblem(const QEL_OpenFolder& folder, int error) {
    const QEL_PendingRecordBlocker blocker = QEL_FindPendingRecordBlocker(folder);
    std::string text = "für den Ordner " + folder.Path() + " kann der Datensatz " +
                       QEL_PendingRecordPath(folder) + " nicht angelegt werden (" +
                       QEL_SystemReason(error) + ")";
    if (!blocker.entry.empty()) {
        text += ": " + blocker.entry + (blocker.folder ? " ist ein Ordner" : " ist ein Eintrag");
        if (blocker.owner != geteuid()) {
            text += " des Benutzers " + std::to_string(blocker.owner);
        }
        text += ", den der Datensatz nicht ersetzen kann";
    }
    return text;
}

} // namespace

std::string QEL_PendingRecordPath(const QEL_OpenFolder& folder) {
    const RecordAt record = RecordOf(folder);
    return record.folder->PathOf(record.name);
}

bool QEL_WritePendingRecord(const QEL_FolderLocks& locks, const std::vector<QEL_PendingStep>& steps,
                            std::string& error) {
    const std::string bytes = Bytes(steps);
    const std::vector<QEL_FolderId> folders = FoldersOf(steps);
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const QEL_OpenFolder* folder = locks.Find(folders[i]);
        // Whole or not at all under its name: a record cut short would name a half step.
        QEL_TemporaryOutput record;
        if (folder == nullptr ||
            !record.Create(*RecordOf(*folder).folder, RecordOf(*folder).name) ||
            !record.Write(bytes) || !record.Name() || !record.Rename()) {
            const int failure = folder == nullptr ? ENOLCK : errno;
            error = folder == nullptr ? QEL_SystemReason(failure) : RecordProblem(*folder, failure);
            for (std::size_t j = 0; j < i; ++j) {
                RemoveOwnRecord(RecordOf(*locks.Find(folders[j])));
            }
            return false;
        }
        if (i + 1 < folders.size()) {
            QEL_TestStop("BETWEEN_RECORDS");
        }
    }
    return true;
}

void QEL_RemovePendingRecord(const QEL_FolderLocks& locks,
                             const std::vector<QEL_PendingStep>& steps) {
    for (const QEL_FolderId& id : FoldersOf(steps)) {
        if (const QEL_OpenFolder* folder = locks.Find(id)) {
            RemoveOwnRecord(RecordOf(*folder));
        }
    }
}

std::vector<QEL_PendingStep> QEL_ReadPendingRecord(const QEL_OpenFolder& folder, bool* there) {
    const std::optional<std::string> bytes = OwnRecordBytes(RecordOf(folder), there);
    return bytes ? Steps(*bytes, folder.Id()) : std::vector<QEL_PendingStep>();
}

void QEL_CompletePendingRecord(const QEL_FolderLocks& locks, const QEL_OpenFolder& folder) {
    // Read once: what is checked is what is followed.
    const std::optional<std::string> bytes = OwnRecordBytes(RecordOf(folder));
    const std::vector<QEL_PendingStep> steps =
        bytes ? Steps(*bytes, folder.Id()) : std::vector<QEL_PendingStep>();
    // The run wrote the same record into every folder of its steps and removes them all
    // only when its steps are done: a record without its twins is of steps done (or never
    // begun) and goes without a step. A folder without a record is no twin.
    const std::vector<QEL_FolderId> folders = FoldersOf(steps);
    const bool whole =
        !steps.empty() && std::all_of(folders.begin(), folders.end(), [&](const QEL_FolderId& id) {
            const QEL_OpenFolder* held = locks.Find(id);
            return held != nullptr && StillNamed(steps, id) &&
                   (id == folder.Id() || OwnRecordBytes(RecordOf(*held)) == bytes);
        });
    if (whole) {
        CarryOut(locks, steps);
        QEL_RemovePendingRecord(locks, steps);
    }
    RemoveOwnRecord(RecordOf(folder));
}

QEL_PendingRecordBlocker QEL_FindPendingRecordBlocker(const QEL_OpenFolder& folder) {
    const RecordAt record = RecordOf(folder);
    return QEL_FindEntryInTheWay(*record.folder, record.name);
}
