#pragma once

#include "platform/OpenFolder.h"

#include <string>
#include <string_view>
#include <sys/types.h>

// The file of an output before it stands under its name: made without a name in the
// target's folder where the file system allows (it vanishes with the process unless it
// is named), else under a hidden name beside the target, ".NAME.<process id>-<random>.tmp".
// The folder is opened once, as the system resolves the target's path, and every later
// step goes through it: the file lands where the system puts the name when the output
// starts, whatever a link among the folders of the path leads to later.
// The process holds a lock on the file while it has it open, a stop takes it away
// (AbortCleanup.h), and its hidden name tells a later run whose process it was: the file
// of a process killed outright goes when a later run finds it (QEL_TemporaryOutputProcess).
class QEL_TemporaryOutput {
public:
    QEL_TemporaryOutput() = default;
    // A file that is not in place goes.
    ~QEL_TemporaryOutput();
    QEL_TemporaryOutput(QEL_TemporaryOutput&& other) noexcept;
    QEL_TemporaryOutput& operator=(QEL_TemporaryOutput&& other) noexcept;
    QEL_TemporaryOutput(const QEL_TemporaryOutput&) = delete;
    QEL_TemporaryOutput& operator=(const QEL_TemporaryOutput&) = delete;

    // Makes the file for the target (a relative name in the current folder) in the
    // target's folder; false with errno set when the folder takes no new file.
    bool Create(const std::string& target);
    // The same for a file of that name in a folder already open.
    bool Create(const QEL_OpenFolder& folder, const std::string& name);
    // Appends the bytes; false with errno set.
    bool Write(std::string_view bytes);
    // Gives the file its hidden name when it has none; false with errno set.
    bool Name();
    // Renames the named file to its target, which it replaces (a link of that name
    // included); false with errno set.
    bool Rename();
    // Names and renames the file, and hands the caller its descriptor, open for writing
    // on: the file stands under the target's name while the caller writes it. -1 with
    // errno set when it cannot be put in place.
    int PlaceOpen();
    // Takes the file away; a file in place stays.
    void Discard();

    // The target's full name, its folder as the system resolved it.
    const std::string& Target() const { return m_target; }
    // The folder of the target, open.
    const QEL_OpenFolder& Folder() const { return m_folder; }
    // The target's name in its folder.
    const std::string& FileName() const { return m_name; }
    // The hidden name in the folder; empty while it has none.
    const std::string& HiddenName() const { return m_hidden; }

private:
    bool CreateInFolder();

    int m_fd = -1;
    QEL_OpenFolder m_folder;
    std::string m_name;
    std::string m_target;
    std::string m_hidden; // the hidden name in the folder; empty while it has none
};

// The process id in the hidden name of an output's file (a file name without folder);
// 0 for any other name.
pid_t QEL_TemporaryOutputProcess(const std::string& fileName);
