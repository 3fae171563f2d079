// A link on the way to an output's folder that another process re-points while a call
// runs (or a folder of the path that it swaps for a link) sends no later step of the
// call elsewhere: the call's folders are opened once, and the report and the result are
// written, checked, locked, paired and put in place there. The folder the link leads to
// afterwards gets no file and loses none. The call is held at a stop point of the test
// build between two of its steps, so the change falls exactly there.
#include "../support/ScratchFolder.h"
#include "ZirfCall.h"
#include "ZirfDokumente.h"
#include "ZirfPaar.h"
#include "ZirfProzess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// What a folder holds: each name with its kind and, for a file, its text (a long one
// by its length and start: the test's own files are short).
std::map<std::string, std::string> Inhalt(const fs::path& folder) {
    constexpr std::size_t kKurz = 40;
    std::map<std::string, std::string> inhalt;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = fs::symlink_status(entry.path());
        const std::string text = ScratchFolder::Read(entry.path());
        inhalt[entry.path().filename().string()] =
            status.type() != fs::file_type::regular
                ? "kind " + std::to_string(static_cast<int>(status.type()))
            : text.size() <= kKurz
                ? "file: " + text
                : "file of " + std::to_string(text.size()) + " bytes: " + text.substr(0, kKurz);
    }
    return inhalt;
}

class ZirfVerweisWechsel : public ::testing::Test {
protected:
    // B as it stands before each call: the earlier pair of the input's name.
    void PlantEarlierPairInB() {
        fs::remove_all(m_b);
        fs::create_directories(m_b);
        ScratchFolder::Write(m_b / "w.rtf", kAlterBericht);
        ScratchFolder::Write(m_b / "w.result.xml", kAltesErgebnis);
    }
    void Repoint(const fs::path& link, const fs::path& target) {
        fs::remove(link);
        fs::create_directory_symlink(target, link);
    }

    // Runs the call until it stops at the step, makes the change and lets it go on; its
    // exit status.
    int RunChangingAt(const std::vector<std::string>& args, const std::string& step,
                      const std::function<void()>& change) {
        const pid_t pid =
            StartZirf(args, {"TMPDIR=" + m_tmp.string(), "ZIRF_TEST_PAUSE_" + step + "=1"},
                      m_folder.path() / "zirf.err");
        EXPECT_GT(pid, 0);
        int raw = 0;
        if (pid <= 0 || waitpid(pid, &raw, WUNTRACED) != pid || !WIFSTOPPED(raw)) {
            ADD_FAILURE() << "the call ended before it reached " << step << ": " << Err();
            return -1;
        }
        change();
        kill(pid, SIGCONT);
        return WaitZirf(pid).status;
    }
    std::string Err() const { return ScratchFolder::Read(m_folder.path() / "zirf.err"); }

    ScratchFolder m_folder{"verweis_wechsel"};
    fs::path m_tmp = m_folder.path() / "tmp";
    fs::path m_aus = m_folder.path() / "aus";
    // The folder a link leads to when the call begins, and the one it leads to later,
    // which holds an earlier pair of the input's name.
    fs::path m_a = m_folder.path() / "A";
    fs::path m_b = m_folder.path() / "B";
    bool m_made = fs::create_directories(m_tmp) && fs::create_directories(m_aus) &&
                  fs::create_directories(m_a) && fs::create_directories(m_b);
    fs::path m_input = [this] {
        const fs::path input = m_folder.path() / "ein" / "w.xml";
        fs::create_directories(input.parent_path());
        ScratchFolder::Write(input, DocumentWithFragments("neu"));
        return input;
    }();
};

// The report's prefix leads through aus/lnk, the output folder is aus: the report
// belongs in A, the result in aus; B keeps what it holds.
TEST_F(ZirfVerweisWechsel, AReportPrefixThroughALinkRePointedMidRunStaysInItsFolder) {
    const fs::path link = m_aus / "lnk";
    fs::create_directory_symlink(m_a, link);
    const fs::path settings = m_folder.path() / "bericht.settings";
    ScratchFolder::Write(settings, "File/dpf=" + (link / "w").string() + "\n");
    // Before the calculation, once the outputs are checked; and once the report and the
    // result are written whole, before they are put in place.
    for (const std::string step : {"OUTPUTS_CHECKED", "OUTPUTS_WRITTEN"}) {
        SCOPED_TRACE(step);
        Repoint(link, m_a);
        fs::remove(m_a / "w.rtf");
        fs::remove(m_aus / "w.result.xml");
        PlantEarlierPairInB();
        const auto before = Inhalt(m_b);
        const int status = RunChangingAt(
            {"-q", "-o", m_aus.string(), "--settings", settings.string(), m_input.string()}, step,
            [&] { Repoint(link, m_b); });
        EXPECT_EQ(status, 0) << Err();
        EXPECT_EQ(Inhalt(m_b), before);
        EXPECT_EQ(PaarIn(m_a, "w", {"neu"}).bericht, "neu");
        EXPECT_EQ(PaarIn(m_aus, "w", {"neu"}).ergebnis, "neu");
        EXPECT_EQ(HiddenNames(m_a), std::vector<std::string>());
    }
}

// The output folder given as a link to A, re-pointed to B: the pair lands in A.
TEST_F(ZirfVerweisWechsel, AnOutputFolderLinkRePointedMidRunKeepsThePairInItsFolder) {
    const fs::path link = m_folder.path() / "L";
    fs::create_directory_symlink(m_a, link);
    for (const std::string step : {"OUTPUTS_CHECKED", "OUTPUTS_WRITTEN"}) {
        SCOPED_TRACE(step);
        Repoint(link, m_a);
        fs::remove(m_a / "w.rtf");
        fs::remove(m_a / "w.result.xml");
        PlantEarlierPairInB();
        const auto before = Inhalt(m_b);
        const int status = RunChangingAt({"-q", "-o", link.string(), m_input.string()}, step,
                                         [&] { Repoint(link, m_b); });
        EXPECT_EQ(status, 0) << Err();
        EXPECT_EQ(Inhalt(m_b), before);
        const Paar paar = PaarIn(m_a, "w", {"neu"});
        EXPECT_EQ(paar.bericht, "neu");
        EXPECT_EQ(paar.ergebnis, "neu");
        EXPECT_EQ(HiddenNames(m_a), std::vector<std::string>());
    }
}

// The output folder is opened anew for every input of a call: a link re-pointed after the
// first input's pair is written leads the second input's pair to where it leads then.
TEST_F(ZirfVerweisWechsel, AnOutputFolderLinkRePointedBetweenInputsLeadsTheNextPairThere) {
    const fs::path link = m_folder.path() / "L";
    fs::create_directory_symlink(m_a, link);
    fs::remove_all(m_b);
    fs::create_directories(m_b);
    const fs::path zweite = m_input.parent_path() / "v.xml";
    ScratchFolder::Write(zweite, DocumentWithFragments("zweite"));
    const pid_t pid = StartZirf({"-q", "-o", link.string(), m_input.string(), zweite.string()},
                                {"TMPDIR=" + m_tmp.string(), "ZIRF_TEST_PAUSE_OUTPUTS_WRITTEN=1"},
                                m_folder.path() / "zirf.err");
    ASSERT_GT(pid, 0);
    // The call stops once for each input; the link is re-pointed at the first stop.
    int raw = 0;
    int stops = 0;
    while (waitpid(pid, &raw, WUNTRACED) == pid && WIFSTOPPED(raw)) {
        if (stops++ == 0) {
            Repoint(link, m_b);
        }
        kill(pid, SIGCONT);
    }
    ASSERT_TRUE(WIFEXITED(raw)) << Err();
    EXPECT_EQ(WEXITSTATUS(raw), 0) << Err();
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(PaarIn(m_a, "w", {"neu"}).bericht, "neu");
    EXPECT_EQ(PaarIn(m_b, "v", {"zweite"}).ergebnis, "zweite");
    EXPECT_FALSE(fs::exists(m_a / "v.rtf"));
    EXPECT_FALSE(fs::exists(m_b / "w.rtf"));
}

// The output folder aus/sub is a folder when the call begins; before the calculation
// another process moves it aside and puts a link to B in its place. The run takes
// place in the folder the call opened, under its new name.
TEST_F(ZirfVerweisWechsel, AnOutputFolderSwappedForALinkMidRunKeepsThePairInItsFolder) {
    const fs::path sub = m_aus / "sub";
    const fs::path aside = m_aus / "sub.alt";
    fs::create_directories(sub);
    PlantEarlierPairInB();
    const auto before = Inhalt(m_b);
    const int status =
        RunChangingAt({"-q", "-o", sub.string(), m_input.string()}, "OUTPUTS_CHECKED", [&] {
            fs::rename(sub, aside);
            fs::create_directory_symlink(m_b, sub);
        });
    EXPECT_EQ(status, 0) << Err();
    EXPECT_EQ(Inhalt(m_b), before);
    const Paar paar = PaarIn(aside, "w", {"neu"});
    EXPECT_EQ(paar.bericht, "neu");
    EXPECT_EQ(paar.ergebnis, "neu");
    EXPECT_EQ(HiddenNames(aside), std::vector<std::string>());
}

// The call names its files where they landed: the report in A, which the link no longer
// leads to, under A's name; the result under the name the call was given.
TEST_F(ZirfVerweisWechsel, TheFilesWrittenAreNamedWhereTheyLanded) {
    const fs::path link = m_aus / "lnk";
    fs::create_directory_symlink(m_a, link);
    const fs::path settings = m_folder.path() / "bericht.settings";
    ScratchFolder::Write(settings, "File/dpf=" + (link / "w").string() + "\n");
    PlantEarlierPairInB();
    const int status =
        RunChangingAt({"-o", m_aus.string(), "--settings", settings.string(), m_input.string()},
                      "OUTPUTS_WRITTEN", [&] { Repoint(link, m_b); });
    EXPECT_EQ(status, 0) << Err();
    const std::string wrote = "zirf: wrote " + (fs::canonical(m_a) / "w.rtf").string() + " and " +
                              (m_aus / "w.result.xml").string() + "\n";
    EXPECT_TRUE(Contains(Err(), wrote)) << Err();
}

} // namespace
