/*
 * Tests the platform kernel helpers and the localisation call with gtest. Each test either sets
 * environment variables through EnvGuard or works in a ScratchFolder, then checks what one helper
 * returns or does. The fork test checks the process id seen both in the parent and in a child.
 */
#include "platform/Kernel.h"
#include "platform/Localisation.h"

#include "../support/EnvGuard.h"
#include "../support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(Kernel, TempFolderEndsInSlash) {
    const struct {
        const char* tmpdir;
        const char* expected;
    } cases[] = {{nullptr, "/tmp/"}, {"", "/tmp/"}, {"/var/t", "/var/t/"}, {"/var/t/", "/var/t/"}};
    // An unset or empty TMPDIR falls back to /tmp/; a set value gets exactly one trailing slash,
    // added only when it is missing.
    for (const auto& c : cases) {
        EnvGuard tmp("TMPDIR", c.tmpdir);
        EXPECT_EQ(QEL_GetTempFolder(), c.expected) << (c.tmpdir ? c.tmpdir : "(unset)");
    }
}

TEST(Kernel, DeleteFileRemovesOnlyFiles) {
    const ScratchFolder scratch("kernel");
    fs::create_directories("folder");
    const fs::path file = scratch.path() / "a.txt";
    ScratchFolder::Write(file);

    EXPECT_EQ(QEL_DeleteFile(file.string()), 1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(QEL_DeleteFile(file.string()), 0); // already gone: no error, just 0
    // A directory is not removed: the call returns 0 and the directory stays.
    EXPECT_EQ(QEL_DeleteFile("folder"), 0);
    EXPECT_TRUE(fs::is_directory("folder"));
}

TEST(Kernel, NullDeviceSwallowsWrites) {
    std::FILE* f = std::fopen(QEL_NullDevice(), "w");
    ASSERT_NE(f, nullptr);
    // fprintf returns the count of bytes written, 11 here, so a positive count shows the device
    // accepted the write.
    EXPECT_GT(std::fprintf(f, "Parameter x"), 0);
    std::fclose(f);
}

// The id is asked of the system once: a child made by fork has an id of its own and must
// not name its files (hidden outputs, a run's folder) after its parent's.
TEST(Kernel, TheProcessIdIsThisProcessesAlsoInAChild) {
    EXPECT_EQ(QEL_ProcessId(), getpid());
    const pid_t child = fork();
    if (child == 0) {
        // The child reports through its exit status: 0 only when the id equals its own pid and
        // differs from its parent's, otherwise 1.
        _exit(QEL_ProcessId() == getpid() && QEL_ProcessId() != getppid() ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(QEL_ProcessId(), getpid());
}

TEST(Kernel, ModuleFileIsTheLoadedBinary) {
    // This code is linked into the test program, so the module is the program itself.
    static const int anchor = 0;
    const QEL_ModuleFile module = QEL_GetModuleFile(&anchor);
    EXPECT_NE(module.handle, nullptr);
    EXPECT_EQ(fs::path(module.fileName), fs::canonical("/proc/self/exe"));
}

TEST(Kernel, DeveloperSwitchNeedsTheExactValue) {
    const struct {
        const char* value;
        bool on;
    } cases[] = {{nullptr, false}, {"", false},       {"KESTL", true},  {"kestl", true},
                 {"Kestl", false}, {"KESTL ", false}, {" kestl", false}};
    // Only "KESTL" or "kestl" exactly switch it on; mixed case or surrounding spaces leave it off.
    for (const auto& c : cases) {
        EnvGuard user("QELUSER", c.value);
        EXPECT_EQ(QEL_IsDeveloperSwitchOn(), c.on) << (c.value ? c.value : "(unset)");
    }
}

TEST(Kernel, DebugOutputOnlyForDevelopers) {
    {
        EnvGuard user("QELUSER", "someone");
        ::testing::internal::CaptureStderr();
        QEL_OutputDebugString("V=2.000000");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }
    EnvGuard user("QELUSER", "KESTL");
    ::testing::internal::CaptureStderr();
    // With the switch on, the text goes to stderr followed by one newline.
    QEL_OutputDebugString("V=2.000000");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "V=2.000000\n");
}

TEST(Localisation, ReturnsTheTextUnchanged) {
    const char* text = "Iteration divergiert:\n Berechnung abgebrochen";
    // Only the text's content is compared; the other arguments do not change the result.
    EXPECT_STREQ(LOC_Translate("QEL Ausgabe", "Korvel_o_", "rtf", text), text);
}

} // namespace
