// What a call shows on stderr: each input's lines end with the files its run wrote and
// how it ended; on a terminal the status and the progress are one line drawn in place.
#include "../e2e/Dokument.h"
#include "../support/Examples.h"
#include "../support/ScratchFolder.h"
#include "ZirfCall.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Runs zirf with stdout and stderr on a terminal of its own (script(1) makes one) and
// returns what the terminal received; a terminal ends its lines with "\r\n".
std::string RunZirfOnTerminal(const std::string& args) {
    const std::string command =
        "ulimit -c 0; ulimit -t 120; script -qec 'env QELUSER= " + ZirfProgram() + " " + args +
        "' /dev/null </dev/null >terminal.out 2>&1";
    std::system(command.c_str());
    return ScratchFolder::Read("terminal.out");
}

// The document with a layer offset `deltax` that the vertical wall does not draw: the run
// names it in a warning and completes (status 3).
std::string MitWarnung(std::string dokument) {
    const std::string null = "deltax=\"0\"";
    dokument.replace(dokument.find(null), null.size(), "deltax=\"5\"");
    return dokument;
}

class ZirfKonsole : public ::testing::Test {
protected:
    void SetUp() override {
        // A wall that passes every check: its run says nothing but its steps.
        ScratchFolder::Write("wand.xml", ExampleText("kragwand_sand.xml"));
        ScratchFolder::Write("warnung.xml", MitWarnung(ExampleText("kragwand.xml")));
        ScratchFolder::Write("divergiert.xml", SourceText("tests/analysis/data/divergiert.xml"));
        ScratchFolder::Write("fehler.xml", SourceText("tests/host/data/ohne_input.xml"));
        ScratchFolder::Write("bericht.settings", "File/dpf=bericht\n");
        fs::create_directories("out");
    }

    ScratchFolder m_folder{"konsole"};
};

TEST_F(ZirfKonsole, EachInputEndsWithItsFilesAndHowItEnded) {
    // A report and a result that stand there before a run that fails are not its files.
    ScratchFolder::Write("out/fehler.rtf", "alt");
    ScratchFolder::Write("out/fehler.result.xml", "alt");
    const std::string out = (fs::current_path() / "out").string() + "/";
    const struct {
        const char* args;
        std::string end;
    } cases[] = {
        {"-o out wand.xml", "end of run\nzirf: wrote " + out + "wand.rtf and " + out +
                                "wand.result.xml\nzirf: wand.xml: status 0, completed\n"},
        {"-o out --settings bericht.settings wand.xml",
         "zirf: wrote " + out + "bericht.rtf and " + out +
             "wand.result.xml\nzirf: wand.xml: status 0, completed\n"},
        {"-o out warnung.xml", "zirf: wrote " + out + "warnung.rtf and " + out +
                                   "warnung.result.xml\nzirf: warnung.xml: status 3, completed "
                                   "after a warning\n"},
        {"-o out fehler.xml", "zirf: wrote no file\nzirf: fehler.xml: status 1, ended with an "
                              "error\n"},
        // No design could be made: its report and result say why.
        {"-o out divergiert.xml", "zirf: wrote " + out + "divergiert.rtf and " + out +
                                      "divergiert.result.xml\nzirf: divergiert.xml: status 1, "
                                      "ended with an error\n"},
        {"-o out fehlt.xml", "zirf: wrote no file\nzirf: fehlt.xml: status 2, not run\n"},
    };
    for (const auto& c : cases) {
        const ZirfCall r = RunZirf(c.args);
        EXPECT_TRUE(EndsWith(r.err, c.end)) << c.args << ":\n" << r.err;
    }
    // Each input of a call has its own lines.
    const ZirfCall r = RunZirf("-o out fehlt.xml wand.xml");
    EXPECT_TRUE(Contains(r.err, "zirf: wrote no file\nzirf: [1/2] fehlt.xml: status 2, not run\n"))
        << r.err;
    EXPECT_TRUE(EndsWith(r.err, "zirf: wrote " + out + "wand.rtf and " + out +
                                    "wand.result.xml\nzirf: [2/2] wand.xml: status 0, completed\n"))
        << r.err;
    EXPECT_EQ(ScratchFolder::Read("out/fehler.rtf"), "alt");
}

TEST_F(ZirfKonsole, OnATerminalTheProgressIsOneLineDrawnInPlace) {
    const std::string shown = RunZirfOnTerminal("wand.xml");
    for (const char* step : {"\r\033[K[  1/100] Programmstart", "\r\033[K[  2/100] Eingabedatei",
                             "\r\033[K[100/100] Grafik erzeugen"}) {
        EXPECT_TRUE(Contains(shown, step)) << step << " missing in:\n" << shown;
    }
    EXPECT_FALSE(Contains(shown, "progress:")) << shown;
    EXPECT_FALSE(Contains(shown, "status:")) << shown;
    // The end of the run and the lines after it start lines of their own.
    EXPECT_TRUE(Contains(shown, "Grafik erzeugen\r\nend of run\r\nzirf: wrote ")) << shown;
    EXPECT_TRUE(EndsWith(shown, "zirf: wand.xml: status 0, completed\r\n")) << shown;

    // So does a message box shown while the line is drawn.
    const std::string warned = RunZirfOnTerminal("divergiert.xml");
    const auto box = warned.find("zirf: divergiert.xml: Fehler: Iteration divergiert");
    ASSERT_NE(box, std::string::npos) << warned;
    EXPECT_EQ(warned.substr(box - 2, 2), "\r\n") << warned;
    EXPECT_TRUE(EndsWith(warned, "zirf: divergiert.xml: status 1, ended with an error\r\n"))
        << warned;

    // Quiet on a terminal too.
    EXPECT_EQ(RunZirfOnTerminal("-q wand.xml"), "");

    // A failing check (a quarter of the profile's Wy) starts a line of its own, also when
    // quiet.
    ScratchFolder::Write("profil.xml", MitAttribut(ExampleText("kragwand_sand.xml"), "Eigenschaft",
                                                   "Wert01", "250"));
    const std::string zeile = "zirf: profil.xml: Nachweis nicht erfüllt: Profil, Ausnutzung ";
    EXPECT_TRUE(Contains(RunZirfOnTerminal("profil.xml"), "end of run\r\n" + zeile));
    EXPECT_EQ(RunZirfOnTerminal("-q profil.xml").rfind(zeile, 0), 0u);
}

// Every line of a message names the input of its run and what it tells, as the lines of the
// failing checks do, so that a script can tell a warning (the run went on) from the error
// that ended it, and which input either is of, also in a call of several inputs. Where in
// the program an error arose is for the developer: its line shows with the developer switch
// only.
TEST_F(ZirfKonsole, EveryMessageLineCarriesTheRunsPrefixAndWhatItTells) {
    // geom and bome give the water behind the wall with two numbers: a warning. A buoyant
    // unit weight above the layer's own: the error that ends the run.
    const std::string beispiel = ExampleText("kragwand_sand.xml");
    ScratchFolder::Write("zweimal.xml", MitAttribut(beispiel, "geom", "tgh", "39.0"));
    ScratchFolder::Write("schwer.xml", MitAttribut(beispiel, "gruppe", "gamma_feucht", "19.0"));
    const std::string warnung =
        "zirf: zweimal.xml: Warnung: xml-Eingabedatei: tgh (Wasserspiegel hinter der Wand";
    const std::string fehler = "zirf: schwer.xml: Fehler: Bodenschicht ";
    const struct {
        const char* args;
        const char* env;
        std::vector<std::string> zeilen; // the message lines, in order
        bool modul;                      // the line naming the program's module shows
    } faelle[] = {
        {"-q zweimal.xml", "QELUSER=", {warnung}, false},
        {"-q schwer.xml", "QELUSER=", {fehler}, false},
        {"-q zweimal.xml schwer.xml",
         "QELUSER=",
         {"zirf: [1/2] zweimal.xml: Warnung: xml-Eingabedatei: tgh",
          "zirf: [2/2] schwer.xml: Fehler: Bodenschicht "},
         false},
        {"-q schwer.xml", "QELUSER=KESTL", {fehler, "zirf: schwer.xml: Fehler: im Modul: "}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.env) + " " + f.args);
        const ZirfCall r = RunZirf(f.args, f.env);
        std::size_t an = 0;
        for (const std::string& zeile : f.zeilen) {
            an = r.err.find(zeile, an);
            ASSERT_NE(an, std::string::npos) << zeile << "\n" << r.err;
            EXPECT_TRUE(an == 0 || r.err[an - 1] == '\n') << r.err;
        }
        EXPECT_EQ(Contains(r.err, "im Modul"), f.modul) << r.err;
        // Every line of the quiet call without the developer switch is one of its messages.
        if (std::string(f.env) == "QELUSER=") {
            std::istringstream zeilen(r.err);
            for (std::string zeile; std::getline(zeilen, zeile);) {
                EXPECT_TRUE(zeile.rfind("zirf: ", 0) == 0 && (Contains(zeile, ".xml: Warnung: ") ||
                                                              Contains(zeile, ".xml: Fehler: ")))
                    << zeile;
            }
        }
    }
}

} // namespace
