// A name that goes up ("..") after a link leads where the system takes it: up from the
// link's target, not back to the folder that holds the link. The input, the output folder
// and the report named so are read, written, locked and paired there, and the host names
// the files where they landed.
#include "../support/ScratchFolder.h"
#include "ZirfCall.h"
#include "ZirfDokumente.h"
#include "ZirfPaar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// D/lnk is a link to E/sub: to the system, D/lnk/.. is E (a shell's "cd" alone takes
// it as D).
class ZirfVerweisOrdner : public ::testing::Test {
protected:
    fs::path Input(const std::string& folder, const std::string& marker) {
        const fs::path input = m_folder.path() / folder / "w.xml";
        fs::create_directories(input.parent_path());
        ScratchFolder::Write(input, DocumentWithFragments(marker));
        return input;
    }
    ZirfCall Run(const std::string& args) {
        return RunZirf(args, "QELUSER= TMPDIR=" + m_tmp.string());
    }

    ScratchFolder m_folder{"verweis_ordner"};
    fs::path m_d = m_folder.path() / "D";
    fs::path m_e = m_folder.path() / "E";
    fs::path m_tmp = m_folder.path() / "tmp";
    bool m_made = fs::create_directories(m_d) && fs::create_directories(m_e / "sub") &&
                  fs::create_directories(m_tmp);
    bool m_linked = (fs::create_directory_symlink("../E/sub", m_d / "lnk"), true);
    std::string m_up = (m_d / "lnk" / "..").string();
};

// A call into D, then one into E whose report prefix goes up through the link: each
// folder holds its own call's pair.
TEST_F(ZirfVerweisOrdner, AReportPrefixUpThroughALinkLandsBesideItsResult) {
    ScratchFolder::Write("bericht.txt", "File/dpf=" + m_up + "/w\n");
    const ZirfCall a = Run("-q -o " + m_d.string() + " " + Input("a", "A").string());
    ASSERT_EQ(a.status, 0) << a.err;
    const ZirfCall b =
        Run("-q -o " + m_e.string() + " --settings bericht.txt " + Input("b", "B").string());
    EXPECT_EQ(b.status, 0) << b.err;
    const Paar d = PaarIn(m_d, "w", {"A", "B"});
    const Paar e = PaarIn(m_e, "w", {"A", "B"});
    EXPECT_EQ(d.bericht, "A");
    EXPECT_EQ(d.ergebnis, "A");
    EXPECT_EQ(e.bericht, "B");
    EXPECT_EQ(e.ergebnis, "B");
}

// The output folder given as D/lnk/..: the pair lands in E, and the host says so.
TEST_F(ZirfVerweisOrdner, AnOutputFolderUpThroughALinkIsTheFolderAboveTheTarget) {
    const ZirfCall call = Run("-o " + m_up + " " + Input("c", "C").string());
    EXPECT_EQ(call.status, 0) << call.err;
    const Paar e = PaarIn(m_e, "w", {"C"});
    EXPECT_EQ(e.bericht, "C");
    EXPECT_EQ(e.ergebnis, "C");
    EXPECT_FALSE(fs::exists(m_d / "w.rtf"));
    EXPECT_FALSE(fs::exists(m_d / "w.result.xml"));
    const std::string ordner = fs::canonical(m_e).string() + "/";
    EXPECT_TRUE(
        Contains(call.err, "zirf: wrote " + ordner + "w.rtf and " + ordner + "w.result.xml\n"))
        << call.err;
}

// The input named D/lnk/../w.xml is E/w.xml, not D/w.xml.
TEST_F(ZirfVerweisOrdner, AnInputUpThroughALinkIsTheFileTheSystemOpens) {
    Input("E", "richtig");
    Input("D", "falsch");
    const fs::path out = m_folder.path() / "aus";
    fs::create_directories(out);
    const ZirfCall call = Run("-q -o " + out.string() + " " + m_up + "/w.xml");
    EXPECT_EQ(call.status, 0) << call.err;
    const Paar paar = PaarIn(out, "w", {"richtig", "falsch"});
    EXPECT_EQ(paar.bericht, "richtig");
    EXPECT_EQ(paar.ergebnis, "richtig");
}

} // namespace
