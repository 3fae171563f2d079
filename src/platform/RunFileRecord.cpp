/*
 * Keeps one process-wide set of the full paths of files a run wrote, so a later name can be
 * recognised as one of them, and the files can be deleted together (all but one to keep) or simply
 * forgotten.
 */
#include "platform/RunFileRecord.h"

#include "platform/Kernel.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace {

// A function-local static is built on first use, so it exists even when called during static
// initialisation.
std::set<std::string>& Record() {
    static std::set<std::string> files;
    return files;
}

} // namespace

void QEL_RecordRunFile(const std::string& fileName) {
    if (!fileName.empty()) {
        Record().insert(QEL_FullPath(fileName));
    }
}

bool QEL_IsRunFile(const std::string& fileName) {
    // Without a file recorded the name is none of them, however the current folder spells it.
    return !fileName.empty() && !Record().empty() && Record().count(QEL_FullPath(fileName)) > 0;
}

int QEL_DeleteRunFiles(const std::string& keep) {
    int deleted = 0;
    for (const std::string& name : Record()) {
        std::error_code ec;
        // When the comparison fails, for example because keep names no file, it yields false, so
        // that file is deleted.
        if (keep.empty() || !std::filesystem::equivalent(name, keep, ec)) {
            deleted += QEL_DeleteFile(name);
        }
    }
    Record().clear();
    return deleted;
}

void QEL_ClearRunFiles() {
    Record().clear();
}
