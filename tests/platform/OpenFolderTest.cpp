#include "platform/OpenFolder.h"

#include "../support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The descriptors the process holds now.
std::size_t OpenDescriptors() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        ++n;
    }
    return n;
}

// The file's first bytes, read through the folder's descriptor: "" when it cannot be.
std::string ReadIn(const QEL_OpenFolder& folder, const char* name) {
    const int fd = openat(folder.Fd(), name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    char buffer[16] = {};
    const ssize_t n = read(fd, buffer, sizeof buffer);
    close(fd);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

} // namespace

// Copies of an open folder are that folder: each reaches its files however many others
// went before it, none opens a descriptor of its own, and the folder is let go with the
// last of them (none left open, none closed while a copy still needs it).
TEST(OpenFolder, CopiesShareTheFolderUntilTheLastGoes) {
    const ScratchFolder scratch("open_folder");
    fs::create_directory("ordner");
    ScratchFolder::Write("ordner/datei", "inhalt");
    const std::size_t before = OpenDescriptors();
    {
        auto original = std::make_unique<QEL_OpenFolder>();
        ASSERT_TRUE(original->Open("ordner"));
        const QEL_FolderId id = original->Id();
        const std::string path = original->Path();
        EXPECT_EQ(path, fs::canonical(scratch.path() / "ordner").string());
        QEL_OpenFolder copy(*original);
        QEL_OpenFolder assigned;
        assigned = copy;
        QEL_OpenFolder moved(std::move(copy));
        EXPECT_FALSE(copy.IsOpen()); // a move leaves nothing behind
        EXPECT_EQ(OpenDescriptors(), before + 1);
        original.reset();
        // The folder moved aside meanwhile: every copy still reaches its files there.
        fs::rename("ordner", "beiseite");
        for (const QEL_OpenFolder* folder : {&assigned, &moved}) {
            EXPECT_TRUE(folder->IsOpen());
            EXPECT_EQ(folder->Id(), id);
            EXPECT_EQ(folder->Path(), path);
            EXPECT_EQ(ReadIn(*folder, "datei"), "inhalt");
        }
        assigned = QEL_OpenFolder();
        EXPECT_FALSE(assigned.IsOpen());
        EXPECT_EQ(ReadIn(moved, "datei"), "inhalt");
        EXPECT_EQ(OpenDescriptors(), before + 1);
    }
    EXPECT_EQ(OpenDescriptors(), before);
}
