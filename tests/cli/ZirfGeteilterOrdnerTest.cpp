// An output folder shared with other users: another user's entries there neither stop a
// call nor are followed or touched, whatever they are and whenever they change. A call
// keeps its record of a pair on its way in place in a folder of its user's own, opens it
// once and never waits on it; another process that swaps the record between two looks of
// a call makes it remove or rename nothing. A user without such a folder keeps the record
// in the output folder under a name of the user's own; another user's entry there that
// cannot be replaced is named before the run.
#include "../support/PendingRecord.h"
#include "../support/ScratchFolder.h"
#include "ZirfAlsNutzer.h"
#include "ZirfCall.h"
#include "ZirfDokumente.h"
#include "ZirfPaar.h"
#include "ZirfProzess.h"
#include "ZirfVerfolgt.h"
#include "platform/HeldOutputs.h"
#include "platform/OutputFile.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The user whose calls the tests make where they need one other than root, another user
// beside them, and a group both belong to.
constexpr gid_t kGruppe = 65532;
const ZirfNutzer kOpfer{65534, 65534, {kGruppe}};
constexpr uid_t kAnderer = 65533;

// The test's folder with an input and a temporary folder for the calls.
class ZirfEigenerOrdner : public ::testing::Test {
protected:
    fs::path Input(const std::string& name, const std::string& marker) {
        const fs::path input = m_folder.path() / "ein" / (name + ".xml");
        fs::create_directories(input.parent_path());
        ScratchFolder::Write(input, DocumentWithFragments(marker));
        return input;
    }
    std::string Err(const std::string& err) const {
        return ScratchFolder::Read(m_folder.path() / err);
    }

    ScratchFolder m_folder{"geteilt"};
    fs::path m_tmp = m_folder.path() / "tmp";
    bool m_made = fs::create_directories(m_tmp);
};

// The same where the test acts as other users, which needs root.
class ZirfGeteilterOrdner : public ZirfEigenerOrdner {
protected:
    void SetUp() override {
        if (geteuid() != 0) {
            GTEST_SKIP() << "needs root to act as other users";
        }
        // Every user's calls may keep their folders of a run here.
        ASSERT_EQ(chmod(m_tmp.c_str(), 01777), 0);
    }
    // Whether the user of the calls may run the program and reach the test's folder.
    bool OpferErreichtAlles() const { return ZirfFuerNutzer(kOpfer, m_folder.path()); }
    // A folder of the given mode, root's, of the given group.
    fs::path Folder(const std::string& name, mode_t mode, gid_t group = 0) {
        const fs::path folder = m_folder.path() / name;
        fs::create_directories(folder);
        EXPECT_EQ(chown(folder.c_str(), 0, group), 0);
        EXPECT_EQ(chmod(folder.c_str(), mode), 0);
        return folder;
    }
};

// What another user may put under a name, given to that user.
struct Eintrag {
    const char* art;
    std::function<void(const fs::path&)> anlegen;
};

const std::vector<Eintrag> kEintraege = {
    {"file", [](const fs::path& p) { ScratchFolder::Write(p, "des anderen"); }},
    {"folder", [](const fs::path& p) { fs::create_directory(p); }},
    {"link", [](const fs::path& p) { fs::create_symlink("/etc/passwd", p); }},
    {"FIFO", [](const fs::path& p) { mkfifo(p.c_str(), 0644); }},
};

void Anlegen(const Eintrag& eintrag, const fs::path& path) {
    eintrag.anlegen(path);
    EXPECT_EQ(lchown(path.c_str(), kAnderer, kAnderer), 0) << path;
}

// What stands under a name: its kind, owner and (for a file) text.
std::string Stand(const fs::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
        return "nothing";
    }
    return std::to_string(info.st_mode & S_IFMT) + " of " + std::to_string(info.st_uid) + ": " +
           (S_ISREG(info.st_mode) ? ScratchFolder::Read(path) : std::string());
}

// Folders shared with other users: anyone may write, with and without the sticky bit,
// and a group's.
struct Geteilt {
    const char* art;
    mode_t mode;
    gid_t group;
};
const std::array<Geteilt, 3> kGeteilte = {
    {{"sticky", 01777, 0}, {"open", 0777, 0}, {"group", 0770, kGruppe}}};

// Each kind of entry of another user, under the record name calls used to share and
// under that user's own, in each kind of shared folder: the user's call runs and puts
// its pair in place, and the entries stay as they were.
TEST_F(ZirfGeteilterOrdner, AnotherUsersEntriesNeitherStopACallNorAreTouched) {
    if (!OpferErreichtAlles()) {
        GTEST_SKIP() << "another user cannot run the program or reach the test's folder here "
                        "(a folder on the way is closed to others)";
    }
    const fs::path input = Input("w", "opfer");
    struct Lauf {
        fs::path folder;
        std::vector<std::pair<fs::path, std::string>> entries;
        pid_t pid = -1;
        std::string err;
    };
    std::vector<Lauf> runs;
    for (const Geteilt& geteilt : kGeteilte) {
        for (std::size_t e = 0; e < kEintraege.size(); ++e) {
            Lauf run;
            run.folder = Folder(std::string(geteilt.art) + "_" + kEintraege[e].art, geteilt.mode,
                                geteilt.group);
            Anlegen(kEintraege[e], run.folder / ".zirf-pending");
            Anlegen(kEintraege[(e + 1) % kEintraege.size()], run.folder / SatzName(kAnderer));
            for (const fs::path& entry :
                 {run.folder / ".zirf-pending", run.folder / SatzName(kAnderer)}) {
                run.entries.emplace_back(entry, Stand(entry));
            }
            run.err = run.folder.filename().string() + ".err";
            runs.push_back(run);
        }
    }
    // The calls go at once, each in its own folder.
    for (Lauf& run : runs) {
        run.pid = StartZirfAls(kOpfer, {"-q", "-o", run.folder.string(), input.string()},
                               {"TMPDIR=" + m_tmp.string()}, m_folder.path() / run.err);
        ASSERT_GT(run.pid, 0);
    }
    for (Lauf& run : runs) {
        SCOPED_TRACE(run.folder.filename().string());
        EXPECT_EQ(WaitZirf(run.pid).status, 0) << Err(run.err);
        const Paar paar = PaarIn(run.folder, "w", {"opfer"});
        EXPECT_EQ(paar.bericht, "opfer");
        EXPECT_EQ(paar.ergebnis, "opfer");
        for (const auto& [entry, stand] : run.entries) {
            EXPECT_EQ(Stand(entry), stand) << entry;
        }
    }
}

// Another user's entry in a shared folder under the name a user keeps the record under
// there when the user has no folder of records of the user's own (a file or a FIFO where
// the sticky bit keeps others' names, a folder in an open folder). A user with such a
// folder (a home) keeps the record there: the entry stops no call of the user's, and
// stays. A user without one keeps the record in the output folder: an entry there that a
// record cannot replace refuses the call before the run, naming it, and writes nothing;
// where the folder lets anyone replace a name, the record takes the name's place.
TEST_F(ZirfGeteilterOrdner, AnEntryUnderTheRecordsNameBlocksOnlyAUserWithoutAPlaceOfItsOwn) {
    if (!OpferErreichtAlles()) {
        GTEST_SKIP() << "another user cannot run the program or reach the test's folder here "
                        "(a folder on the way is closed to others)";
    }
    const fs::path input = Input("w", "opfer");
    const struct {
        const char* name;
        Geteilt geteilt;
        const Eintrag& eintrag;
        bool ownPlace;
        bool refused;
    } cases[] = {
        {"file in a sticky folder", kGeteilte[0], kEintraege[0], true, false},
        {"FIFO in a sticky folder", kGeteilte[0], kEintraege[3], true, false},
        {"folder in an open folder", kGeteilte[1], kEintraege[1], true, false},
        {"file in a sticky folder, no place of its own", kGeteilte[0], kEintraege[0], false, true},
        {"FIFO in a sticky folder, no place of its own", kGeteilte[0], kEintraege[3], false, true},
        {"folder in an open folder, no place of its own", kGeteilte[1], kEintraege[1], false, true},
        {"file in an open folder, no place of its own", kGeteilte[1], kEintraege[0], false, false},
    };
    std::vector<pid_t> pids;
    for (const auto& c : cases) {
        const fs::path folder = Folder(std::string("weg_") + std::to_string(pids.size()),
                                       c.geteilt.mode, c.geteilt.group);
        Anlegen(c.eintrag, folder / SatzName(kOpfer.uid));
        // Without a home of its own: its folder of state would lie where it cannot write.
        std::vector<std::string> env = {"TMPDIR=" + m_tmp.string()};
        if (!c.ownPlace) {
            env.push_back("XDG_STATE_HOME=/proc/keiner");
            env.push_back("HOME=/proc/keiner");
        }
        pids.push_back(StartZirfAls(kOpfer, {"-q", "-o", folder.string(), input.string()}, env,
                                    m_folder.path() / (folder.filename().string() + ".err")));
        ASSERT_GT(pids.back(), 0);
    }
    for (std::size_t i = 0; i < pids.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path folder = m_folder.path() / ("weg_" + std::to_string(i));
        const fs::path entry = folder / SatzName(kOpfer.uid);
        const int status = WaitZirf(pids[i]).status;
        const std::string err = Err(folder.filename().string() + ".err");
        EXPECT_EQ(status, c.refused ? 2 : 0) << err;
        const Paar paar = PaarIn(folder, "w", {"opfer"});
        EXPECT_EQ(paar.bericht, c.refused ? "" : "opfer");
        EXPECT_EQ(paar.ergebnis, c.refused ? "" : "opfer");
        if (c.ownPlace) {
            EXPECT_EQ(fs::symlink_status(entry).type(),
                      c.eintrag.art == std::string("folder") ? fs::file_type::directory
                      : c.eintrag.art == std::string("FIFO") ? fs::file_type::fifo
                                                             : fs::file_type::regular);
        }
        if (c.refused) {
            EXPECT_TRUE(Contains(err, entry.string() + " is ")) << err;
            EXPECT_TRUE(Contains(err, "of another user (uid " + std::to_string(kAnderer) + ")"))
                << err;
            EXPECT_EQ(fs::symlink_status(entry).type(),
                      c.eintrag.art == std::string("folder") ? fs::file_type::directory
                      : c.eintrag.art == std::string("FIFO") ? fs::file_type::fifo
                                                             : fs::file_type::regular);
        }
    }
}

// Whether the process sleeps in an open: the open of a FIFO that waits for a writer.
bool SchlaeftImOeffnen(pid_t pid) {
    const std::string prozess = "/proc/" + std::to_string(pid);
    long call = -1;
    std::ifstream(prozess + "/syscall") >> call;
    std::string stat;
    std::getline(std::ifstream(prozess + "/stat"), stat);
    const std::size_t klammer = stat.rfind(')');
    const bool schlaeft =
        klammer != std::string::npos && stat.size() > klammer + 2 && stat[klammer + 2] == 'S';
    return schlaeft && call == SYS_openat;
}

// A FIFO of the user's own under the user's record name, in a folder of the user's own
// (no other user needed): the call never waits on it (the test would open it for
// writing and let the call go on, and says so) and follows nothing of it; it is no
// record, and the record of the pair takes its name and goes when the pair stands. The
// test looks at the call until it ends, for no longer than a generous share of its own
// processor time: a call that hangs is ended and named.
TEST_F(ZirfEigenerOrdner, AFifoUnderTheRecordsNameIsNeverWaitedOn) {
    const fs::path out = m_folder.path() / "fifo";
    fs::create_directories(out);
    const fs::path fifo = SatzPfad(out);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const pid_t pid = StartZirf({"-q", "-o", out.string(), Input("w", "neu").string()},
                                {"TMPDIR=" + m_tmp.string()}, m_folder.path() / "fifo.err");
    ASSERT_GT(pid, 0);
    constexpr useconds_t kBlick = 2000;          // between two looks, no limit of time
    constexpr double kHoechstensSekunden = 60.0; // the test's own processor time
    const std::clock_t start = std::clock();
    bool wartete = false;
    bool haengt = false;
    while (StillRuns(pid) && !haengt) {
        // Asleep in an open while the FIFO has a reader: the call waits for a writer.
        if (SchlaeftImOeffnen(pid)) {
            const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            struct stat info {};
            wartete = wartete || (fd >= 0 && fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode));
            if (fd >= 0) {
                close(fd);
            }
        }
        usleep(kBlick);
        haengt = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC > kHoechstensSekunden;
    }
    if (haengt) {
        kill(pid, SIGKILL);
    }
    EXPECT_FALSE(haengt) << "the call did not end";
    EXPECT_FALSE(wartete) << "the call waited for a writer of the FIFO";
    EXPECT_EQ(WaitZirf(pid).status, 0) << Err("fifo.err");
    const Paar paar = PaarIn(out, "w", {"neu"});
    EXPECT_EQ(paar.bericht, "neu");
    EXPECT_EQ(paar.ergebnis, "neu");
    EXPECT_FALSE(fs::exists(fs::symlink_status(fifo))) << "the pair's record did not go";
}

// Other entries of the user's own under the user's record name: a link is no record,
// neither followed nor in the way (the pair's record takes its name and goes, what it
// leads to stays); a folder, which no record replaces, refuses the call before the run,
// naming it, and stays.
TEST_F(ZirfEigenerOrdner, TheUsersOwnEntriesUnderTheRecordsName) {
    const fs::path ziel = m_folder.path() / "ziel";
    const struct {
        const char* name;
        std::function<void(const fs::path&)> plant;
        int status;
    } cases[] = {
        {"link", [&](const fs::path& p) { fs::create_symlink(ziel, p); }, 0},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, 2},
    };
    const fs::path input = Input("w", "neu");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder::Write(ziel, "Ziel");
        const fs::path out = m_folder.path() / (std::string("eigen_") + c.name);
        fs::create_directories(out);
        const fs::path entry = SatzPfad(out);
        c.plant(entry);
        const ZirfCall call = RunZirf("-q -o " + out.string() + " " + input.string(),
                                      "QELUSER= TMPDIR=" + m_tmp.string());
        EXPECT_EQ(call.status, c.status) << call.err;
        EXPECT_EQ(ScratchFolder::Read(ziel), "Ziel");
        const Paar paar = PaarIn(out, "w", {"neu"});
        if (c.status == 0) {
            EXPECT_EQ(paar.bericht, "neu");
            EXPECT_EQ(paar.ergebnis, "neu");
            EXPECT_FALSE(fs::exists(fs::symlink_status(entry)));
        } else {
            EXPECT_EQ(paar.bericht, "");
            EXPECT_EQ(paar.ergebnis, "");
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(entry)));
            EXPECT_TRUE(Contains(call.err, "cannot write " + (out / "w.result.xml").string() +
                                               ": " + fs::canonical(entry).string() +
                                               " is a folder, where the run keeps its record"))
                << call.err;
        }
        // The records of every test's folders lie in one place, keyed by the folder's
        // device and inode, which a later test's new folder may take again.
        std::error_code ignored;
        fs::remove(entry, ignored);
    }
}

// The record this user's run leaves in the folder when it is killed between the names
// of a pair whose result is new and whose report `thesis.rtf` goes: written by the
// program's own code, in a child killed at the stop point of the test build. "" when
// none was left.
std::string RecordOfAKilledPair(const fs::path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("ZIRF_TEST_KILL_BETWEEN_NAMES", "1", 1);
        const std::string result = (folder / "neu.result.xml").string();
        std::vector<QEL_PairName> pair(2);
        if (!QEL_OpenPairName(result, pair[0]) ||
            !QEL_OpenPairName((folder / "thesis.rtf").string(), pair[1])) {
            _exit(1);
        }
        QEL_HeldOutputs held(pair);
        std::string error;
        if (QEL_WriteOutputFile(result, "<neu/>", error)) {
            held.Place(error);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        return {};
    }
    // Kept in this user's folder of records, named after the folder's device and inode.
    struct stat ordner {};
    stat(folder.c_str(), &ordner);
    const char* state = std::getenv("XDG_STATE_HOME");
    const fs::path satz =
        fs::path(state != nullptr ? state : std::string(std::getenv("HOME")) + "/.local/state") /
        "zirf-pending" / (std::to_string(ordner.st_dev) + "-" + std::to_string(ordner.st_ino));
    const std::string record = fs::exists(satz) ? ScratchFolder::Read(satz) : std::string();
    fs::remove(satz);
    fs::remove(folder / "neu.result.xml");
    return record;
}

// Another process swaps the record's name of a shared folder without the sticky bit: at
// each look of the user's call that checks what stands there, a file of the user's own,
// at each open another user's record that names the user's thesis in a folder of the
// user's own that the other cannot enter, in the very form the user's runs write it; at
// one look of its choosing, nothing. The call follows that record at none of them: the
// thesis stays.
TEST_F(ZirfGeteilterOrdner, ARecordSwappedBetweenTwoLooksRemovesNothing) {
    constexpr int kHoechstensBlicke = 12;
    const fs::path geteilt = Folder("geteilt", 0777);
    const fs::path privat = Folder("privat", 0700);
    ScratchFolder::Write(privat / "thesis.rtf", "Diplomarbeit");
    const std::string record = RecordOfAKilledPair(privat);
    ASSERT_FALSE(record.empty()) << "no record of a killed pair";
    ASSERT_EQ(ScratchFolder::Read(privat / "thesis.rtf"), "Diplomarbeit");
    const fs::path input = Input("anderes", "opfer");
    const fs::path satz = SatzPfad(geteilt).lexically_normal();

    int pruefungen = 0;
    for (int verschwindet = 0; verschwindet <= std::min(pruefungen, kHoechstensBlicke);
         ++verschwindet) {
        SCOPED_TRACE("the name gone at look " + std::to_string(verschwindet));
        pruefungen = 0;
        int oeffnungen = 0;
        const auto vor = [&](const ZirfBlick& blick) {
            if (blick.pfad.lexically_normal() != satz) {
                return;
            }
            std::error_code ec;
            fs::remove_all(blick.pfad, ec);
            if (blick.zugriff == ZirfZugriff::Pruefen) {
                if (++pruefungen != verschwindet) {
                    ScratchFolder::Write(blick.pfad, "{\\rtf1 anderer Bericht}");
                }
            } else {
                ++oeffnungen;
                ScratchFolder::Write(blick.pfad, record);
                EXPECT_EQ(chown(blick.pfad.c_str(), kAnderer, kAnderer), 0);
            }
        };
        const int status =
            RunZirfVerfolgt({"-q", "-o", geteilt.string(), input.string()},
                            {"TMPDIR=" + m_tmp.string()}, m_folder.path() / "verfolgt.err", vor);
        if (status == -2) {
            GTEST_SKIP() << "the system lets no process follow another's system calls (ptrace)";
        }
        EXPECT_EQ(ScratchFolder::Read(privat / "thesis.rtf"), "Diplomarbeit");
        EXPECT_EQ(status, 0) << Err("verfolgt.err");
        // The test is worth something only when the call opened the other's record.
        EXPECT_GT(oeffnungen, 0);
        ScratchFolder::Write(privat / "thesis.rtf", "Diplomarbeit");
    }
    EXPECT_GT(pruefungen, 0);
}

} // namespace
