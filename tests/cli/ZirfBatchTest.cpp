// Several inputs in one call of the host program: each is a run of its own, a failed
// one does not stop the others, and the exit status is the most severe of all.
#include "../e2e/Dokument.h"
#include "../support/Examples.h"
#include "../support/NachweisZeilen.h"
#include "../support/ScratchFolder.h"
#include "ZirfCall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kExamples = {"anker_eingespannt", "anker_frei",
                                            "anker_sand",        "kragwand",
                                            "kragwand_sand",     "kragwand_sand_lasten"};

// Files in the folder (recursively), the inputs and the error file aside.
std::set<std::string> Written(const std::set<std::string>& inputs) {
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(".")) {
        const std::string name = fs::relative(e.path(), ".").string();
        if (e.is_regular_file() && inputs.count(name) == 0) {
            files.insert(name);
        }
    }
    return files;
}

// The document with a layer offset `deltax` that the vertical wall does not draw: the run
// names it in a warning and completes (status 3).
std::string MitWarnung(std::string dokument) {
    const std::string null = "deltax=\"0\"";
    dokument.replace(dokument.find(null), null.size(), "deltax=\"5\"");
    return dokument;
}

void CopyIn(const std::string& from, const std::string& to) {
    fs::create_directories(fs::path(to).parent_path().empty() ? "." : fs::path(to).parent_path());
    fs::copy_file(fs::path(ZIRF_SOURCE_DIR) / from, to);
}

// An example as a document that completes without a word.
void ExampleIn(const std::string& name, const std::string& to) {
    fs::create_directories(fs::path(to).parent_path().empty() ? "." : fs::path(to).parent_path());
    ScratchFolder::Write(to, ExampleText(name));
}

class ZirfBatch : public ::testing::Test {
protected:
    ScratchFolder m_folder{"batch"};
};

TEST_F(ZirfBatch, TheSixExamplesInOneCall) {
    std::string args;
    for (const std::string& name : kExamples) {
        CopyIn("examples/" + name + ".xml", name + ".xml");
        args += " " + name + ".xml";
    }
    // Each runs to its end, some after a warning: the examples give partial factors their
    // runs do not take.
    const ZirfCall lauf = RunZirf("-o ." + args);
    EXPECT_TRUE(lauf.status == 0 || lauf.status == 3) << lauf.err;
    std::set<std::string> reports;
    for (std::size_t i = 0; i < kExamples.size(); ++i) {
        const std::string& name = kExamples[i];
        const std::string report = ScratchFolder::Read(name + ".rtf");
        EXPECT_EQ(report.rfind("{\\rtf1", 0), 0u) << name;
        reports.insert(report);
        EXPECT_TRUE(Contains(ScratchFolder::Read(name + ".result.xml"), "<result")) << name;
        const std::string zeile =
            "zirf: [" + std::to_string(i + 1) + "/6] " + name + ".xml: status ";
        EXPECT_TRUE(Contains(lauf.err, zeile + "0, completed\n") ||
                    Contains(lauf.err, zeile + "3, completed after a warning\n"))
            << lauf.err;
    }
    EXPECT_EQ(reports.size(), kExamples.size()) << "every run wrote a report of its own";

    // Quiet: no line but those of the checks an example fails, the same as without -q.
    const ZirfCall leise = RunZirf("-q" + args);
    EXPECT_EQ(leise.status, 0) << leise.err;
    EXPECT_EQ(leise.err, NachweisZeilen(lauf.err));
    std::istringstream zeilen(leise.err);
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        bool vonBeispiel = false;
        for (std::size_t i = 0; i < kExamples.size(); ++i) {
            vonBeispiel |= zeile.rfind("zirf: [" + std::to_string(i + 1) + "/6] " + kExamples[i] +
                                           ".xml: Nachweis nicht erfüllt: ",
                                       0) == 0;
        }
        EXPECT_TRUE(vonBeispiel) << zeile;
    }
}

TEST_F(ZirfBatch, EachInputsFailingChecksCloseItsLinesWithItsPlace) {
    // kragwand_sand passes every check; with a quarter of its profile's Wy (250 cm³/m) its
    // moment (σd 11.4 kN/cm² with 1100 cm³/m) needs about 50 kN/cm², beyond σRd = 35.5 / 1.1.
    // An input that cannot be read has no checks.
    CopyIn("examples/kragwand_sand.xml", "gut.xml");
    ScratchFolder::Write(
        "profil.xml", MitAttribut(ScratchFolder::Read("gut.xml"), "Eigenschaft", "Wert01", "250"));
    CopyIn("tests/host/data/ohne_input.xml", "fehler.xml");
    const std::string zeile = "zirf: [2/3] profil.xml: Nachweis nicht erfüllt: Profil, Ausnutzung ";

    // The line stands between profil.xml's end of run and the files it wrote.
    const ZirfCall laut = RunZirf("gut.xml profil.xml fehler.xml");
    EXPECT_EQ(laut.status, 1) << laut.err;
    const std::string ende = "end of run\n";
    const std::size_t profilEnde = laut.err.find(ende, laut.err.find("[1/3] gut.xml: status 0"));
    ASSERT_NE(profilEnde, std::string::npos) << laut.err;
    const std::size_t start = profilEnde + ende.size();
    EXPECT_EQ(laut.err.compare(start, zeile.size(), zeile), 0) << laut.err;
    const std::size_t danach = laut.err.find('\n', start) + 1;
    EXPECT_EQ(laut.err.compare(danach, 12, "zirf: wrote "), 0) << laut.err;
    EXPECT_EQ(NachweisZeilen(laut.err), laut.err.substr(start, danach - start));

    // Quiet: the same line first, then the error of fehler.xml; the status is the same.
    const ZirfCall leise = RunZirf("-q gut.xml profil.xml fehler.xml");
    EXPECT_EQ(leise.status, 1);
    EXPECT_EQ(leise.err.rfind(zeile, 0), 0u) << leise.err;
    EXPECT_EQ(NachweisZeilen(leise.err), NachweisZeilen(laut.err));
}

TEST_F(ZirfBatch, OneFailedInputDoesNotStopTheOthers) {
    ExampleIn("kragwand.xml", "kragwand.xml");
    CopyIn("tests/host/data/ohne_input.xml", "ohne_input.xml");
    ExampleIn("anker_frei.xml", "anker_frei.xml");
    const ZirfCall lauf = RunZirf("kragwand.xml ohne_input.xml anker_frei.xml");
    EXPECT_EQ(lauf.status, 1) << lauf.err;
    EXPECT_TRUE(fs::exists("kragwand.result.xml"));
    EXPECT_TRUE(fs::exists("anker_frei.result.xml"));
    EXPECT_TRUE(fs::exists("anker_frei.rtf"));
    EXPECT_FALSE(fs::exists("ohne_input.result.xml"));
    EXPECT_TRUE(Contains(lauf.err, "[2/3] ohne_input.xml: status 1, ended with an error\n"))
        << lauf.err;
    EXPECT_TRUE(Contains(lauf.err, "[3/3] anker_frei.xml: status 0, completed\n")) << lauf.err;
}

TEST_F(ZirfBatch, TheMostSevereStatusWins) {
    ExampleIn("kragwand.xml", "gut.xml");
    // A wall friction angle beside its code is named in a warning, the run completes.
    ScratchFolder::Write("warnung.xml", MitWarnung(ExampleText("kragwand.xml")));
    CopyIn("tests/host/data/ohne_input.xml", "fehler.xml");
    // A design that could not be made is an error, with its report and result.
    CopyIn("tests/analysis/data/divergiert.xml", "divergiert.xml");
    const struct {
        const char* inputs;
        int status;
    } cases[] = {
        {"gut.xml warnung.xml", 3},
        {"warnung.xml gut.xml", 3},
        {"warnung.xml fehler.xml gut.xml", 1},
        {"fehler.xml warnung.xml", 1},
        {"gut.xml divergiert.xml warnung.xml", 1},
        {"fehlt.xml fehler.xml warnung.xml", 2},
        {"warnung.xml fehler.xml fehlt.xml", 2},
    };
    for (const auto& c : cases) {
        const ZirfCall lauf = RunZirf(std::string("-q ") + c.inputs);
        EXPECT_EQ(lauf.status, c.status) << c.inputs << "\n" << lauf.err;
    }
}

TEST_F(ZirfBatch, CallsThatWouldOverwriteStopBeforeAnyRun) {
    ExampleIn("kragwand.xml", "a/wand.xml");
    ExampleIn("kragwand.xml", "b/wand.xml");
    ExampleIn("kragwand.xml", "eingabe.txt");
    fs::create_directory_symlink("a", "link");
    // An input named like the result of another input's run.
    CopyIn("examples/kragwand_sand.xml", "out/wand.result.xml");
    ScratchFolder::Write("dpf.settings", "File/dpf=bericht\n");
    ScratchFolder::Write("bericht.settings", "Optionen=/F1=\"wand\" /O1=\"LISTE\"\n");
    // An absolute name of the report in the output folder.
    ScratchFolder::Write("absolut.settings",
                         "Optionen=/F2=\"" + (m_folder.path() / "out/wand").string() + "\"\n");
    ScratchFolder::Write("eingabe.settings", "Optionen=/F3=\"../eingabe\"\n");
    const std::set<std::string> inputs = {
        "a/wand.xml",       "b/wand.xml",       "eingabe.txt",      "dpf.settings",
        "bericht.settings", "absolut.settings", "eingabe.settings", "out/wand.result.xml"};
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"-o out a/wand.xml b/wand.xml", "have one base name (wand)"},
        {"a/wand.xml a/../a/wand.xml", "have one base name (wand)"},
        {"a/wand.xml link/wand.xml", "have one base name (wand)"},
        {"--settings dpf.settings a/wand.xml eingabe.txt", "File/dpf"},
        {"--settings bericht.settings -o out a/wand.xml", "F1=\"wand\""},
        {"--settings absolut.settings -o out/ a/wand.xml", "out/wand\" of the settings"},
        {"--settings eingabe.settings -o out eingabe.txt", "F3=\"../eingabe\""},
        // One run would write its result over an input that runs before or after it.
        {"-o out a/wand.xml out/wand.result.xml", "out/wand.result.xml, an input of this call"},
        {"-o out out/wand.result.xml a/wand.xml", "out/wand.result.xml, an input of this call"},
    };
    for (const auto& c : cases) {
        const ZirfCall lauf = RunZirf(c.args);
        EXPECT_EQ(lauf.status, 2) << c.args;
        EXPECT_TRUE(ScratchFolder::Read("out/wand.result.xml") ==
                    ScratchFolder::Read(fs::path(ZIRF_SOURCE_DIR) / "examples/kragwand_sand.xml"))
            << c.args;
        EXPECT_TRUE(Contains(lauf.err, c.says)) << c.args << ": " << lauf.err;
        EXPECT_TRUE(Contains(lauf.err, "usage: zirf")) << c.args;
        EXPECT_EQ(Written(inputs), std::set<std::string>{}) << c.args;
    }
    // Inputs of one name into their own folders are fine.
    EXPECT_EQ(RunZirf("-q a/wand.xml b/wand.xml").status, 0);
    EXPECT_TRUE(fs::exists("a/wand.result.xml"));
    EXPECT_TRUE(fs::exists("b/wand.result.xml"));
}

TEST_F(ZirfBatch, TheDeveloperDumpListsTheBatchRecordOfTheSettings) {
    ExampleIn("kragwand.xml", "wand.xml");
    ScratchFolder::Write("batch.settings", "Option/Quick=0\n"
                                           "Optionen=/F10=\"zehn\" /F1=\"/home/Bau Leiter/Wand 1\" "
                                           "/O1=\"Liste\" /POS=\"Pos/7\"\n");
    const ZirfCall lauf = RunZirf("-q --settings batch.settings wand.xml", "QELUSER=KESTL");
    EXPECT_EQ(lauf.status, 0) << lauf.err;
    const std::string dump = ScratchFolder::Read("X.X");
    for (const char* line :
         {"Quick.iAnz           : 2 \n", "Quick.Position       : Pos/7 \n",
          "Datei, ToDo : /home/Bau Leiter/Wand 1  Liste \n", "Datei, ToDo : zehn   \n"}) {
        EXPECT_TRUE(Contains(dump, line)) << line << " not in\n" << dump;
    }
}

} // namespace
