#pragma once

// The record of a report and its result on their way in place, as a run writes it into
// each of their folders (platform/PendingOutputs.h): for tests that plant a record a run
// would have left, or one it never writes.

#include "platform/OpenFolder.h"
#include "platform/PendingOutputs.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

// The name under which a user without a folder of records of the user's own keeps the
// record in the output folder itself.
inline std::string SatzName(uid_t uid) {
    return ".zirf-pending-" + std::to_string(uid);
}

// Where this process's user keeps the record of the folder.
inline std::filesystem::path SatzPfad(const std::filesystem::path& folder) {
    QEL_OpenFolder open;
    return open.Open(folder.string()) ? std::filesystem::path(QEL_PendingRecordPath(open))
                                      : std::filesystem::path();
}

struct SatzSchritt {
    std::filesystem::path folder;
    std::string temporary; // the hidden file renamed to the target; empty: the target goes
    std::string target;
    // The folder whose identity the step gives, when not `folder`'s: the step's path
    // then leads to another folder than the one it names.
    std::filesystem::path identity = {};
};

inline std::string SatzBytes(const std::vector<SatzSchritt>& steps) {
    std::string bytes;
    const auto field = [&bytes](const std::string& text) {
        bytes += text;
        bytes += '\0';
    };
    field("zirf-pending 2");
    for (const SatzSchritt& step : steps) {
        struct stat info {};
        stat((step.identity.empty() ? step.folder : step.identity).c_str(), &info);
        field(step.temporary.empty() ? "R" : "P");
        field(std::filesystem::weakly_canonical(step.folder).string());
        field(std::to_string(info.st_dev));
        field(std::to_string(info.st_ino));
        if (!step.temporary.empty()) {
            field(step.temporary);
        }
        field(step.target);
    }
    return bytes;
}

// A hidden name of the kind a run gives a target's file (of process 1: one that lives, so
// that no sweep for files of ended processes takes it).
inline std::string VersteckterName(const std::string& target) {
    return "." + target + ".1-0123456789abcdef.tmp";
}
