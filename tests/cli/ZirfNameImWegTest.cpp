// An entry under the name of a run's report or result that the run's new file cannot
// replace: a folder, or, in a folder with the sticky bit, another user's entry. A pair
// that cannot be put in place leaves every earlier file as it was, and the entry too.
#include "../support/ScratchFolder.h"
#include "ZirfAlsNutzer.h"
#include "ZirfCall.h"
#include "ZirfDokumente.h"
#include "ZirfPaar.h"
#include "ZirfProzess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The user whose calls the tests make where another user is in play, and that other.
const ZirfNutzer kOpfer{65534, 65534, {}};
constexpr uid_t kAnderer = 65533;

constexpr const char* kBericht = "w.rtf";
constexpr const char* kErgebnis = "w.result.xml";

// What takes an output's name, and whose it is.
enum class Weg { EigenerOrdner, DateiDesAnderen };

struct Fall {
    const char* name;
    const char* verstellt; // the output's name taken
    Weg weg;
};

class ZirfNameImWeg : public ::testing::Test {
protected:
    fs::path Input(const std::string& marker) {
        const fs::path input = m_folder.path() / "ein" / "w.xml";
        fs::create_directories(input.parent_path());
        ScratchFolder::Write(input, DocumentWithFragments(marker));
        chmod(input.parent_path().c_str(), 0755);
        return input;
    }
    std::string Err() const { return ScratchFolder::Read(m_folder.path() / "zirf.err"); }

    // Starts the call (as `als` where given), holds it at the step, lets `change` act and
    // the call go on; its exit status, -1 when it did not reach the step.
    int RunChangingAt(const std::optional<ZirfNutzer>& als, const std::vector<std::string>& args,
                      const std::string& step, const std::function<void()>& change) {
        const std::vector<std::string> env = {"TMPDIR=" + m_tmp.string(),
                                              "ZIRF_TEST_PAUSE_" + step + "=1"};
        const fs::path err = m_folder.path() / "zirf.err";
        const pid_t pid = als ? StartZirfAls(*als, args, env, err) : StartZirf(args, env, err);
        int raw = 0;
        if (pid <= 0 || waitpid(pid, &raw, WUNTRACED) != pid || !WIFSTOPPED(raw)) {
            ADD_FAILURE() << "the call ended before it reached " << step << ": " << Err();
            return -1;
        }
        change();
        kill(pid, SIGCONT);
        return WaitZirf(pid).status;
    }

    ScratchFolder m_folder{"name_im_weg"};
    fs::path m_tmp = m_folder.path() / "tmp";
    bool m_made = fs::create_directories(m_tmp) && chmod(m_tmp.c_str(), 01777) == 0;
};

// A folder takes one output's name, or another user makes a file under it in a sticky
// folder (mode 0666, so only the sticky bit keeps the run from it), while the run is
// between writing its outputs and putting them in place. The earlier file of the other
// name (the earlier report, or the earlier result whose report went elsewhere) stays as
// it was, and so does the entry in the way; the call ends with status 2 naming it.
TEST_F(ZirfNameImWeg, APairThatCannotBePutInPlaceKeepsTheEarlierFiles) {
    const Fall faelle[] = {
        {"a folder under the report's name", kBericht, Weg::EigenerOrdner},
        {"a folder under the result's name", kErgebnis, Weg::EigenerOrdner},
        {"another's file under the report's name", kBericht, Weg::DateiDesAnderen},
        {"another's file under the result's name", kErgebnis, Weg::DateiDesAnderen},
    };
    const fs::path input = Input("neu");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const bool anderer = fall.weg == Weg::DateiDesAnderen;
        if (anderer && (geteuid() != 0 || !ZirfFuerNutzer(kOpfer, m_folder.path()))) {
            std::cout << "[ SKIPPED  ] " << fall.name << ": needs root and a folder others reach\n";
            continue;
        }
        const fs::path out = m_folder.path() / (anderer ? "sticky" : "eigen");
        fs::remove_all(out);
        fs::create_directories(out);
        const bool bericht = fall.verstellt == std::string(kBericht);
        const fs::path frueher = out / (bericht ? kErgebnis : kBericht);
        ScratchFolder::Write(frueher, bericht ? kAltesErgebnis : kAlterBericht);
        const std::optional<ZirfNutzer> als =
            anderer ? std::optional<ZirfNutzer>(kOpfer) : std::nullopt;
        if (anderer) {
            ASSERT_EQ(chmod(out.c_str(), 01777), 0);
            ASSERT_EQ(chown(frueher.c_str(), kOpfer.uid, kOpfer.gid), 0);
        }
        const fs::path weg = out / fall.verstellt;
        const int status =
            RunChangingAt(als, {"-q", "-o", out.string(), input.string()}, "OUTPUTS_WRITTEN", [&] {
                if (anderer) {
                    ScratchFolder::Write(weg, "des anderen");
                    EXPECT_EQ(chown(weg.c_str(), kAnderer, kAnderer), 0);
                    EXPECT_EQ(chmod(weg.c_str(), 0666), 0);
                } else {
                    fs::create_directory(weg);
                }
            });
        EXPECT_EQ(status, 2) << Err();
        EXPECT_TRUE(Contains(Err(), weg.string())) << Err();
        EXPECT_EQ(ScratchFolder::Read(frueher), bericht ? kAltesErgebnis : kAlterBericht);
        if (anderer) {
            EXPECT_EQ(ScratchFolder::Read(weg), "des anderen");
            EXPECT_TRUE(Contains(Err(), std::to_string(kAnderer))) << Err();
        } else {
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(weg)));
            EXPECT_TRUE(fs::is_empty(weg));
        }
        EXPECT_EQ(HiddenNames(out), std::vector<std::string>());
    }
}

// Another user's entry under an output's name in a sticky folder, there before the call:
// the call is refused before the calculation, naming the entry, its kind and its owner,
// and says it did not run; the earlier file of the other name stays. A call refused only
// after its calculation (a folder takes the report's name meanwhile) says it computed.
TEST_F(ZirfNameImWeg, AnotherUsersEntryIsNamedBeforeTheCalculation) {
    if (geteuid() != 0 || !ZirfFuerNutzer(kOpfer, m_folder.path())) {
        GTEST_SKIP() << "needs root and a folder other users reach";
    }
    const struct {
        const char* name;
        const char* verstellt;
        const char* art;
        std::function<void(const fs::path&)> anlegen;
    } faelle[] = {
        {"a file under the report's name", kBericht, "a file",
         [](const fs::path& p) {
             ScratchFolder::Write(p, "des anderen");
             chmod(p.c_str(), 0666);
         }},
        {"a link under the result's name", kErgebnis, "a link",
         [](const fs::path& p) { fs::create_symlink("/etc/passwd", p); }},
    };
    const fs::path input = Input("neu");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const fs::path out = m_folder.path() / "sticky";
        fs::remove_all(out);
        fs::create_directories(out);
        ASSERT_EQ(chmod(out.c_str(), 01777), 0);
        const bool bericht = fall.verstellt == std::string(kBericht);
        const fs::path frueher = out / (bericht ? kErgebnis : kBericht);
        ScratchFolder::Write(frueher, bericht ? kAltesErgebnis : kAlterBericht);
        ASSERT_EQ(chown(frueher.c_str(), kOpfer.uid, kOpfer.gid), 0);
        const fs::path weg = out / fall.verstellt;
        fall.anlegen(weg);
        ASSERT_EQ(lchown(weg.c_str(), kAnderer, kAnderer), 0);
        const pid_t pid = StartZirfAls(kOpfer, {"-o", out.string(), input.string()},
                                       {"TMPDIR=" + m_tmp.string()}, m_folder.path() / "zirf.err");
        ASSERT_GT(pid, 0);
        EXPECT_EQ(WaitZirf(pid).status, 2) << Err();
        EXPECT_TRUE(Contains(Err(), "cannot write " + weg.string() + ": " +
                                        (fs::canonical(out) / fall.verstellt).string() + " is " +
                                        fall.art + " of another user (uid " +
                                        std::to_string(kAnderer) + ")"))
            << Err();
        EXPECT_TRUE(Contains(Err(), "status 2, not run")) << Err();
        EXPECT_FALSE(Contains(Err(), "status:")) << "the calculation ran: " << Err();
        EXPECT_EQ(ScratchFolder::Read(frueher), bericht ? kAltesErgebnis : kAlterBericht);
        EXPECT_EQ(fs::symlink_status(weg).type(),
                  bericht ? fs::file_type::regular : fs::file_type::symlink);
    }

    const fs::path out = m_folder.path() / "eigen";
    fs::remove_all(out);
    fs::create_directories(out);
    const int status =
        RunChangingAt(std::nullopt, {"-o", out.string(), input.string()}, "OUTPUTS_WRITTEN",
                      [&] { fs::create_directory(out / kBericht); });
    EXPECT_EQ(status, 2) << Err();
    EXPECT_TRUE(Contains(Err(), "status 2, computed, but its outputs not written")) << Err();
}

} // namespace
