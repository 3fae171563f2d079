/*
 * Opens folders as O_PATH descriptors shared among copies, recording device, inode and a full path
 * so that later steps reach files through the descriptor. Open resolves against a base's
 * descriptor or the current folder before dropping any earlier state. The path comes from the
 * /proc link for the descriptor, else from QEL_FullPath.
 */
#include "platform/OpenFolder.h"

#include "platform/Kernel.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder's path as the system holds it for the open descriptor; "" when the system
// does not tell (no /proc).
std::string PathOfDescriptor(int fd) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    char buffer[PATH_MAX];
    const ssize_t n = readlink(self.c_str(), buffer, sizeof buffer);
    // A link that fills the whole buffer may be cut short, and a target not starting with '/' is
    // no path, so both give "".
    return n > 0 && n < static_cast<ssize_t>(sizeof buffer) && buffer[0] == '/'
               ? std::string(buffer, static_cast<std::size_t>(n))
               : std::string();
}

} // namespace

QEL_OpenFolder::Descriptor::~Descriptor() {
    close(fd);
}

bool QEL_OpenFolder::Open(const std::string& path, const QEL_OpenFolder* base) {
    // The base first: it may be this folder itself.
    const int at = base != nullptr ? base->Fd() : AT_FDCWD;
    const int fd =
        at == -1 ? -1
                 : openat(at, path.empty() ? "." : path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // errno is kept at once, because Close below may close a descriptor and change it.
    const int opened = errno;
    // Copied before Close, which would clear it when base is this folder.
    const std::string basePath = base != nullptr ? base->Path() : std::string();
    Close();
    // A base with no descriptor gives EBADF.
    errno = at == -1 ? EBADF : opened;
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0) {
        const int failure = errno;
        if (fd >= 0) {
            close(fd);
        }
        errno = failure;
        return false;
    }
    m_descriptor = std::make_shared<const Descriptor>(fd);
    m_id = {info.st_dev, info.st_ino};
    m_path = PathOfDescriptor(fd);
    if (m_path.empty()) {
        m_path =
            QEL_FullPath(path.starts_with('/') || basePath.empty() ? path : basePath + "/" + path);
    }
    return true;
}

bool QEL_OpenFolder::OpenFolderOf(const std::string& fileName, const QEL_OpenFolder* base) {
    const std::string::size_type slash = fileName.find_last_of('/');
    if (slash == std::string::npos) {
        return Open(".", base);
    }
    // "/x" gives "/", and "a/b/c" gives "a/b".
    return Open(slash == 0 ? std::string("/") : fileName.substr(0, slash), base);
}

std::string QEL_OpenFolder::PathOf(const std::string& name) const {
    return m_path.ends_with('/') ? m_path + name : m_path + "/" + name;
}

std::string QEL_OpenFolder::CurrentPath() const {
    const std::string now = IsOpen() ? PathOfDescriptor(Fd()) : std::string();
    return now.empty() ? m_path : now;
}

void QEL_OpenFolder::Close() {
    m_descriptor.reset();
    m_id = {};
    m_path.clear();
}

std::string QEL_FileNameIn(const std::string& fileName) {
    const std::string::size_type slash = fileName.find_last_of('/');
    const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    return name == "." || name == ".." ? std::string() : name;
}
