#pragma once

#include <compare>
#include <memory>
#include <string>
#include <sys/types.h>

// What a folder is, however a path spells it: its device and inode.
struct QEL_FolderId {
    dev_t device = 0;
    ino_t inode = 0;

    auto operator<=>(const QEL_FolderId&) const = default;
};

// A folder opened as the system resolves its path (a ".." after a link leads up from the
// link's target). Every step on a file in it goes through the open folder (openat,
// renameat, unlinkat relative to it), so that a name changed between two steps (a link
// put in the place of a folder of the path) cannot send a later step elsewhere. Opened
// for reaching files only: a folder that cannot be read opens too. A copy shares the
// descriptor (it is the same folder, however many hold it: a second descriptor would cost
// a system call to make and one to close), which closes with the last of them.
class QEL_OpenFolder {
public:
    // Opens the folder the path names (a relative one in `base`, the current folder
    // without one); false with errno set when it cannot be opened or is no folder.
    bool Open(const std::string& path, const QEL_OpenFolder* base = nullptr);
    // Opens the folder of a file's name: its path up to the last slash, `base` (the
    // current folder) without one. false with errno set.
    bool OpenFolderOf(const std::string& fileName, const QEL_OpenFolder* base = nullptr);

    bool IsOpen() const { return m_descriptor != nullptr; }
    int Fd() const { return m_descriptor != nullptr ? m_descriptor->fd : -1; }
    const QEL_FolderId& Id() const { return m_id; }
    // The folder's full path as the system resolved it.
    const std::string& Path() const { return m_path; }
    // The full path of a name in the folder.
    std::string PathOf(const std::string& name) const;
    // The folder's full path as the system names it now (another process may have moved
    // it since it was opened); Path() where the system does not tell.
    std::string CurrentPath() const;

private:
    // The open descriptor, closed when the last folder that holds it goes.
    struct Descriptor {
        explicit Descriptor(int open) : fd(open) {}
        ~Descriptor();
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        int fd;
    };

    void Close();

    std::shared_ptr<const Descriptor> m_descriptor;
    QEL_FolderId m_id;
    std::string m_path;
};

// The last part of a file's name (after its last slash); "" when the name ends in a
// slash, is "." or "..": a name that names a folder, not a file in one.
std::string QEL_FileNameIn(const std::string& fileName);
