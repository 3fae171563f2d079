// The output sequence of a run on the examples: the report opens, holds the chapters
// that the switches select in their order, is sound RTF, and the result tree holds the
// calculation's values.

#include "report/ZirfAusgabe.h"
#include "beam/C1Traeger.h"
#include "host/C1QEL.h"
#include "model/C1ZirfCalc.h"
#include "model/C1ZirfInput.h"
#include "platform/C1Exception.h"
#include "platform/MessageBox.h"
#include "platform/QEDOM.h"
#include "platform/QELRTFXHost.h"

#include "../platform/RtfStructureCheck.h"
#include "../support/ScratchFolder.h"
#include "LibreOfficeCheck.h"
#include "ReportFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Lauf {
    std::string rtf;                    // the report file
    std::string text;                   // visible text of the report
    std::vector<std::string> meldungen; // message boxes
    double t = 0.0;
    double tGes = 0.0;
    double tCal = -1.0;      // result tree: geometrie/t_cal
    bool profil = false;     // result tree: profil
    bool vertikal = false;   // result tree: trag/vertikal
    bool horizontal = false; // result tree: trag/horizontal
    bool tgf = false;        // result tree: tgf
    int resultKinder = 0;
};

// Reads the example (a name in examples/, or a path below the source folder), runs the
// soil model and the wall analysis, then the output. With mitTGF the anchored wall's
// deep slip line check runs as in a run: only when the embedment iteration converged.
// nachRechnung changes the calculation before the output.
Lauf Ausgabe(const std::string& beispiel, const std::function<void(C1ZirfInput&)>& aendern = {},
             bool mitTGF = true, const std::function<void(C1ZirfCalc&)>& nachRechnung = {}) {
    ScratchFolder folder("ausgabe");
    Lauf lauf;
    QEL_SetMessageSink([&](const std::string& m, QEL_MessageKind) { lauf.meldungen.push_back(m); });
    std::string error;
    const QEDOM_HANDLE doc = QEDOM_LoadDocument(
        std::string(ZIRF_SOURCE_DIR) + "/" +
            (beispiel.find('/') == std::string::npos ? "examples/" : "") + beispiel,
        error);
    EXPECT_NE(doc, 0) << error;
    {
        C1QEL qel;
        qel.hDoc = doc;
        qel.Filedpf = (folder.path() / "Pos").string();
        QELRTFX_RegisterHost({{{"File/dpf", qel.Filedpf}}, {}, false});
        C1ZirfInput in(&qel);
        C1Traeger traeger;
        auto calc = std::make_unique<C1ZirfCalc>(&in, &traeger);
        LeseEingabe(in);
        if (aendern) {
            aendern(in);
        }
        try {
            calc->CalcBodenmodell();
            const bool divergiert = calc->CalcWand() == 2;
            if (nachRechnung) {
                nachRechnung(*calc);
            }
            if (mitTGF && !divergiert && in.mitanker != 0 && in.anker == 1) {
                calc->CalcTiefeGleitfuge();
            }
            EXPECT_EQ(ZirfAusgabe(qel, in, *calc), 1);
        } catch (const C1Exception& e) {
            ADD_FAILURE() << e.Message();
        }
        lauf.t = calc->t;
        lauf.tGes = calc->tGes;
    }
    const std::string rtf = ScratchFolder::Read(folder.path() / "Pos.rtf");
    EXPECT_EQ(rtfcheck::StructureFault(rtf), "");
    lauf.text = rtfcheck::BodyText(rtf);
    lauf.rtf = rtf;
    const QEDOM_HANDLE result = QEDOM_FindFirstChild(QEDOM_GetRootElement(doc), "result");
    const QEDOM_HANDLE geometrie = QEDOM_FindFirstChild(result, "geometrie");
    lauf.tCal = QEDOM_GetDouble(geometrie, "t_cal");
    lauf.profil = QEDOM_FindFirstChild(result, "profil") != 0;
    lauf.tgf = QEDOM_FindFirstChild(result, "tgf") != 0;
    const QEDOM_HANDLE trag = QEDOM_FindFirstChild(result, "trag");
    lauf.vertikal = QEDOM_FindFirstChild(trag, "vertikal") != 0;
    lauf.horizontal = QEDOM_FindFirstChild(trag, "horizontal") != 0;
    for (const char* name : {"geometrie", "nachweise", "trag", "tgf", "profil"}) {
        lauf.resultKinder += QEDOM_FindFirstChild(result, name) != 0 ? 1 : 0;
    }
    QEDOM_FreeDocument(doc);
    QEL_SetMessageSink({});
    QELRTFX_RegisterHost({});
    return lauf;
}

// Whether the texts appear in the report in this order.
bool InReihenfolge(const std::string& text, std::initializer_list<const char*> teile) {
    std::size_t pos = 0;
    for (const char* teil : teile) {
        pos = text.find(teil, pos);
        if (pos == std::string::npos) {
            ADD_FAILURE() << "missing or out of order: " << teil;
            return false;
        }
    }
    return true;
}

TEST(ZirfAusgabe, WallWithoutAnchorWithEveryChapter) {
    const Lauf lauf = Ausgabe("kragwand.xml");
    EXPECT_TRUE(InReihenfolge(
        lauf.text, {"System und Belastung", "Gelände, Berme, Grundwasser", "Bodenschichten",
                    "Belastung", "Einwirkungen und Widerst", "char. Erddruck aus ständigen",
                    "System der Zirfwand", "Tragsicherheitsnachweis", "Nachweis der Vertikalkräfte",
                    "Bemessung und Profilwahl", "Schnittgrößen", "Bemessungsspannung"}));
    EXPECT_GT(lauf.t, 0.0);
    EXPECT_EQ(lauf.tCal, lauf.t);
    EXPECT_TRUE(lauf.vertikal);
    EXPECT_FALSE(lauf.horizontal);
    EXPECT_TRUE(lauf.profil);
    EXPECT_TRUE(lauf.meldungen.empty());
}

TEST(ZirfAusgabe, AnchoredWallWithTheDeepSlipLineCheck) {
    const Lauf lauf = Ausgabe("anker_frei.xml");
    EXPECT_TRUE(
        InReihenfolge(lauf.text, {"Tragsicherheitsnachweis", "tiefen Gleitfuge",
                                  "Einwirkungen auf die Ersatzwand", "Nachweis der Ankerkraft"}))
        << lauf.text;
    EXPECT_TRUE(lauf.tgf);
    EXPECT_TRUE(lauf.meldungen.empty());
}

TEST(ZirfAusgabe, AnchoredWallWithoutTheDeepSlipLineCheckSaysSo) {
    const Lauf lauf = Ausgabe("anker_frei.xml", {}, false);
    EXPECT_TRUE(InReihenfolge(lauf.text, {"Tragsicherheitsnachweis", "Nachweis des Erdwiderlagers",
                                          "Vertikalkomponente der Auflagerkraft",
                                          "Bemessung und Profilwahl"}));
    EXPECT_TRUE(lauf.horizontal);
    EXPECT_TRUE(lauf.vertikal);
    // The deep slip line check is not computed: the report leaves its chapters out and
    // the user is told.
    EXPECT_EQ(lauf.text.find("tiefen Gleitfuge"), std::string::npos);
    EXPECT_EQ(lauf.text.find("Einwirkungen auf die Ersatzwand"), std::string::npos);
    ASSERT_EQ(lauf.meldungen.size(), 1U);
    EXPECT_NE(lauf.meldungen[0].find("tiefen Gleitfuge"), std::string::npos);
}

// A run whose embedment iteration diverged keeps the head, the input, the actions and
// the embedment chapter, and says where the checks would stand that they were not made:
// no check and no result element rests on numbers the iteration never delivered.
void ErwarteNachweiseAusgelassen(const Lauf& lauf) {
    EXPECT_TRUE(InReihenfolge(
        lauf.text, {"Berechnung nach", "System und Belastung", "char. Erddruck aus ständigen",
                    "System der Zirfwand",
                    "Iteration divergiert: keine Einbindetiefe ermittelt, keine "
                    "Bemessungswerte berechnet\n",
                    "Tragsicherheitsnachweis", "Iteration divergiert: Nachweise nicht geführt\n",
                    "Bemessung und Profilwahl", "Iteration divergiert: Nachweise nicht geführt\n"}))
        << lauf.text;
    for (const char* kapitel :
         {"Nachweis eingehalten", "Nachweis nicht eingehalten", "Nachweis des Erdwiderlagers",
          "rechnerische Einbindetiefe", "gewählte Einbindetiefe", "Ankerkraft | Ad",
          "maßgebende Lastkombination", "maßgebender Lastzustand", "Ausnutzungsgrad",
          "Vertikalkomponente der Auflagerkraft", "Nachweis der Vertikalkräfte", "tiefen Gleitfuge",
          "Einwirkungen auf die Ersatzwand", "Schnittgrößen", "Bemessungsspannung"}) {
        EXPECT_EQ(lauf.text.find(kapitel), std::string::npos) << kapitel;
    }
    EXPECT_EQ(lauf.tCal, 0.0);       // not written
    EXPECT_EQ(lauf.resultKinder, 1); // geometrie, with no design value
    EXPECT_FALSE(lauf.horizontal);
    EXPECT_FALSE(lauf.vertikal);
    EXPECT_FALSE(lauf.profil);
    EXPECT_FALSE(lauf.tgf);
    EXPECT_TRUE(lauf.meldungen.empty()) << lauf.meldungen.front();
}

TEST(ZirfAusgabe, DivergedIterationLeavesOutTheChecks) {
    // The soft soil below the excavation never holds the wall: CalcWand returns 2.
    ErwarteNachweiseAusgelassen(Ausgabe("tests/analysis/data/divergiert.xml"));
    // The anchored wall with every check switched on, as a run leaves it when the
    // iteration diverged (the deep slip line is then not computed).
    ErwarteNachweiseAusgelassen(Ausgabe("anker_frei.xml", {}, false,
                                        [](C1ZirfCalc& calc) { calc.iterationDivergiert = true; }));
}

TEST(ZirfAusgabe, EverySwitchOffLeavesHeadActionsAndEmbedment) {
    const Lauf lauf = Ausgabe("anker_eingespannt.xml", [](C1ZirfInput& in) {
        for (int* s : {&in.txt_eingabe, &in.txt_teilsicherheit, &in.txt_druck_beiwerte,
                       &in.txt_druck_ordinaten, &in.txt_wasserdruck, &in.txt_tragnachweise,
                       &in.txt_profilwahl, &in.txt_tgf_druck_beiwerte, &in.txt_tgf_druck_ordinaten,
                       &in.txt_tgf_ankerkraft, &in.txt_tgf_materialversagen,
                       &in.txt_tgf_herausziehen, &in.grafik_tgf_darstellung}) {
            *s = 0;
        }
        in.grafik = {};
        in.berart = 0;
    });
    EXPECT_TRUE(InReihenfolge(lauf.text, {"Berechnung nach", "(Dimensionierung)",
                                          "System der Zirfwand", "gewählte Einbindetiefe"}));
    EXPECT_EQ(lauf.text.find("System und Belastung"), std::string::npos);
    EXPECT_EQ(lauf.text.find("Tragsicherheitsnachweis"), std::string::npos);
    EXPECT_EQ(lauf.text.find("Bemessung und Profilwahl"), std::string::npos);
    EXPECT_EQ(lauf.resultKinder, 1); // geometrie only
    EXPECT_TRUE(lauf.meldungen.empty());
}

TEST(ZirfAusgabe, ReportsOfTheExamplesOpenInLibreOffice) {
    const std::string why = libreoffice::Unavailable();
    if (!why.empty()) {
        GTEST_SKIP() << "LibreOffice check skipped: " << why;
    }
    for (const char* beispiel : {"kragwand.xml", "anker_frei.xml", "anker_eingespannt.xml"}) {
        const Lauf lauf = Ausgabe(beispiel);
        ScratchFolder folder("ausgabe_office");
        ScratchFolder::Write("Pos.rtf", lauf.rtf);
        std::string log;
        const std::optional<std::string> text = libreoffice::PdfText("Pos.rtf", log);
        ASSERT_TRUE(text) << beispiel << ": LibreOffice could not convert the report:\n" << log;
        char tGes[32];
        std::snprintf(tGes, sizeof tGes, "%.2f", lauf.tGes);
        for (const char* expected :
             {"Berechnung nach", "System und Belastung", "Bodenschichten", "Belastung",
              "Einwirkungen und Widerst", "System der Zirfwand", "Tragsicherheitsnachweis",
              "Bemessung und Profilwahl", static_cast<const char*>(tGes)}) {
            EXPECT_NE(text->find(expected), std::string::npos) << beispiel << ": " << expected;
        }
    }
}

} // namespace

namespace {

// The host's sketch named in steu goes into the report after the head when its switch
// is on; the file is read from the current (output) folder.
TEST(ZirfAusgabe, SketchOfTheHostIsInsertedAfterTheHead) {
    // A 1 x 1 pixel PNG: signature, then the IHDR chunk with width and height 1.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0,    0,    0,
                                 0x0d, 'I', 'H', 'D', 'R',  0,    0,    0,    1,    0,    0,
                                 0,    1,   8,   2,   0,    0,    0,    0x90, 0x77, 0x53, 0xde};
    const Lauf lauf = Ausgabe("kragwand.xml", [&png](C1ZirfInput& in) {
        std::FILE* f = std::fopen("skizze.png", "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(png, 1, sizeof png, f);
        std::fclose(f);
        in.skizze2d = 1;
        in.skizze2d_datei = "skizze.png";
    });
    EXPECT_NE(lauf.rtf.find("\\pngblip"), std::string::npos);
}

} // namespace
