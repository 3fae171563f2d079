// The load states of a run as a user meets them: a state the wall cannot stand in is named
// and left out (status 3), one the support cannot hold is computed without it, inputs whose states
// the run would have to compute one by one beyond its limit are refused before the calculation with
// the numbers and the limit, many combinations of many variable load cases are computed from their
// shares, and a long computation shows its progress moving.
#include "../support/Examples.h"
#include "../support/ScratchFolder.h"
#include "../support/VieleLastfaelle.h"
#include "Bericht.h"
#include "Berichtsarten.h"
#include "ErgebnisXml.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace {

using vielelastfaelle::VieleLastfaelle;

std::string MitKopflast(const std::string& lf, const std::string& h) {
    return berichtsarten::MitLasten(
        ExampleText("kragwand.xml"),
        "      <gruppe art=\"1\" lf=\"1\" bez=\"Lagerfläche\" v=\"10\"/>\n"
        "      <gruppe art=\"1\" lf=\"2\" bez=\"Verkehr\" v=\"20\"/>\n"
        "      <gruppe art=\"0\" lf=\"" +
            lf + "\" stelle=\"0\" bez=\"Trossenzug\" v=\"0\" h=\"" + h + "\" m=\"0\"/>");
}

// A variable pull of 200 kN/m at the head of a cantilever toward the soil: with it the wall
// would stand only on a passive side that pulls. That state is named, with what it lacks,
// and counts in no value: the wall's values are those of the other state, the permanent
// loads alone (1.35·(1), the example's second combination). Declared permanent, no state
// is left and the iteration diverges: no design, an error (status 1).
TEST(Lastzustaende, AStateTheWallCannotStandInIsNamedAndLeftOut) {
    const ZirfLauf zug = RunZirf(MitKopflast("2", "-200"));
    EXPECT_EQ(zug.status, 3) << zug.meldungen;
    const std::string text = "Lastzustand LK 1: der Erdwiderstand müsste ziehen";
    EXPECT_NE(zug.meldungen.find(text), std::string::npos) << zug.meldungen;
    EXPECT_NE(rtfcheck::BodyText(zug.bericht).find(text), std::string::npos);

    std::string ohne = MitKopflast("2", "-200");
    ohne = berichtsarten::Geaendert(ohne, {{"result.art", "SLS"}}); // the first combination
    const ZirfLauf staendig = RunZirf(ohne);
    // Its variable load case 2 is now in no design combination, which the run names.
    ASSERT_TRUE(NurHinweise(staendig, {"Lastfall 2: keine Lastfallkombination STR,GEO"}))
        << staendig.status << " " << staendig.meldungen;
    const ErgebnisXml a(zug.ergebnis);
    const ErgebnisXml b(staendig.ergebnis);
    EXPECT_EQ(a.Wert({"geometrie"}, "t_cal"), b.Wert({"geometrie"}, "t_cal"));
    EXPECT_EQ(a.Wert({"profil"}, "sigma_d"), b.Wert({"profil"}, "sigma_d"));
    for (const char* zeile : {"Sohle", "max"}) {
        EXPECT_EQ(BerichtsZeile(zug.bericht, zeile), BerichtsZeile(staendig.bericht, zeile))
            << zeile;
    }

    const ZirfLauf dauernd = RunZirf(MitKopflast("1", "-200"));
    EXPECT_EQ(dauernd.status, 1);
    EXPECT_NE(dauernd.meldungen.find("Iteration divergiert"), std::string::npos);
}

// A state the support cannot hold (anker_frei.xml, the head load of load case 2 pulling 150
// kN/m toward the soil: with it the ground anchor would have to push, a strut to pull) is
// computed without the support, as the wall without anchor. Pulled at its head, that wall
// holds in no depth (the passive side would have to pull): no design can be made, and the
// run says which state and why, of the anchored wall and of the wall without it.
TEST(Lastzustaende, AStateTheSupportCannotHoldIsComputedWithoutIt) {
    const std::string kopf = "v=\"10\" h=\"5\" m=\"0\"";
    std::string zug = ExampleText("anker_frei.xml");
    ASSERT_NE(zug.find(kopf), std::string::npos);
    zug.replace(zug.find(kopf), kopf.size(), "v=\"10\" h=\"-150\" m=\"0\"");
    const std::string steife = berichtsarten::Geaendert(
        zug, {{"geom.anker", "0"}, {"geom.ankerneigung", "0"}, {"geom.ankerlaenge", "0"}});
    for (const auto& [name, dokument, grund] :
         {std::tuple{"ground anchor", zug, "Lastzustand LK 1: der Anker müsste drücken (Ad = -"},
          std::tuple{"strut", steife, "Lastzustand LK 1: die Steife müsste ziehen (Ad = -"}}) {
        SCOPED_TRACE(name);
        const ZirfLauf lauf = RunZirf(dokument);
        EXPECT_EQ(lauf.status, 1) << lauf.meldungen;
        const std::size_t da = lauf.meldungen.find(grund);
        ASSERT_NE(da, std::string::npos) << lauf.meldungen;
        EXPECT_NE(lauf.meldungen.find("kN/m); ohne ihn kann die Wand in diesem Zustand nicht "
                                      "stehen:\n Lastzustand LK 1: der Erdwiderstand müsste "
                                      "ziehen",
                                      da),
                  std::string::npos)
            << lauf.meldungen;
        // Left out of nothing: no value of the other state stands for the wall.
        EXPECT_EQ(lauf.meldungen.find("in keinem Ergebnis"), std::string::npos);
        const ErgebnisXml xml(lauf.ergebnis);
        EXPECT_FALSE(xml.Text({"geometrie"}, "t_ges")) << lauf.ergebnis;
        EXPECT_EQ(xml.Element({"profil"}), nullptr);
    }
}

// More than 64 states, and some the support cannot hold (seven variable head loads pulling
// and pushing by turns, 128 states): the depth is sought again without them, each computed
// without the support. Each pass takes at least one more state out of the search, so the
// run ends (it once found the same state again from the shares, endlessly): within two
// minutes of processor time, here with a state that stands without the support in no depth
// either, named with what it lacks.
TEST(Lastzustaende, StatesLeftOutAreNotFoundAgainFromTheShares) {
    std::string lasten = "      <gruppe art=\"1\" lf=\"1\" bez=\"A\" v=\"10\"/>\n";
    std::string faelle = "<lastfaelle>\n<lastfall lf=\"1\" einw=\"1\"/>\n";
    for (int lf = 2; lf <= 8; ++lf) {
        const int h = (lf % 2 == 0 ? 15 : -15) * lf;
        lasten += "      <gruppe art=\"0\" lf=\"" + std::to_string(lf) +
                  "\" stelle=\"0\" bez=\"K\" v=\"0\" h=\"" + std::to_string(h) + "\" m=\"0\"/>\n";
        faelle += "<lastfall lf=\"" + std::to_string(lf) + "\" einw=\"2\"/>\n";
    }
    std::string frei = berichtsarten::MitLasten(ExampleText("anker_frei.xml"), lasten);
    frei =
        vielelastfaelle::Ersetze(frei, "<lastfaelle>", "</lastfaelle>", faelle + "</lastfaelle>");
    frei = vielelastfaelle::Ersetze(frei, "<results>", "</results>",
                                    "<results><result art=\"STR,GEO-2 BS-P\" "
                                    "regel=\"1.35*(1)+1.5*(2+3+4+5+6+7+8)\"/></results>");
    for (const auto& [name, dokument, grund] :
         {std::tuple{"ground anchor", frei, "der Anker müsste drücken"},
          std::tuple{"strut",
                     berichtsarten::Geaendert(frei, {{"geom.anker", "0"},
                                                     {"geom.ankerneigung", "0"},
                                                     {"geom.ankerlaenge", "0"}}),
                     "die Steife müsste ziehen"}}) {
        SCOPED_TRACE(name);
        const ZirfLauf lauf = RunZirf(dokument);
        ASSERT_EQ(lauf.status, 1) << lauf.meldungen;
        EXPECT_NE(lauf.meldungen.find(std::string(grund) + " (Ad = -"), std::string::npos)
            << lauf.meldungen;
        EXPECT_NE(lauf.meldungen.find("ohne ihn kann die Wand in diesem Zustand nicht stehen"),
                  std::string::npos)
            << lauf.meldungen;
    }
}

// Beyond 4096 states the run takes each combination's states from the shares of its load
// cases; where it would have to compute them one by one, or they stand for too many
// states, it refuses before computing, naming the combinations, the states and the limit.
TEST(Lastzustaende, TooManyStatesToComputeOneByOneAreRefusedBeforeComputing) {
    const std::string frei = ExampleText("anker_frei.xml");
    const std::string krag = ExampleText("kragwand.xml");
    const struct {
        const char* name;
        std::string dokument;
        const char* grund;
    } faelle[] = {
        {"partly fixed foot",
         berichtsarten::Geaendert(VieleLastfaelle(frei, 12),
                                  {{"steu.system", "2"}, {"geom.einspannung", "50"}}),
         "ein teilweise eingespannter Fuß (geom einspannung 50) sucht für jeden Lastzustand"},
        {"checked anchored wall",
         berichtsarten::Geaendert(VieleLastfaelle(frei, 12),
                                  {{"steu.berart", "1"}, {"geom.einbindetiefe", "16.0"}}),
         "der Nachweis einer gegebenen Einbindetiefe (steu berart 1)"},
        {"too many combinations", VieleLastfaelle(krag, 17, 120), "höchstens 2000"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const ZirfLauf lauf = RunZirf(f.dokument);
        EXPECT_EQ(lauf.status, 1) << lauf.meldungen;
        EXPECT_FALSE(lauf.hatErgebnis);
        EXPECT_NE(lauf.meldungen.find(f.grund), std::string::npos) << lauf.meldungen;
        EXPECT_NE(lauf.meldungen.find("einzeln gerechnet werden höchstens 4096 Lastzustände"),
                  std::string::npos)
            << lauf.meldungen;
    }
    const ZirfLauf teil = RunZirf(berichtsarten::Geaendert(
        VieleLastfaelle(frei, 12), {{"steu.system", "2"}, {"geom.einspannung", "50"}}));
    EXPECT_NE(teil.meldungen.find("2 Lastfallkombinationen (STR,GEO) mit zusammen 8192 "
                                  "Lastzuständen"),
              std::string::npos)
        << teil.meldungen;
}

// 40 combinations of a cantilever with 17 variable load cases each (5 million states): the
// run takes them from 18 states a combination and completes.
TEST(Lastzustaende, ManyCombinationsOfManyVariableLoadCasesAreComputed) {
    const ZirfLauf lauf = RunZirf(VieleLastfaelle(ExampleText("kragwand.xml"), 17, 40));
    // The second combination gives load case 1 1.2, the water takes gammaG 1.35: named.
    EXPECT_TRUE(NurHinweise(lauf, {kHinweisKragwandGammaG})) << lauf.status << lauf.meldungen;
    const ErgebnisXml xml(lauf.ergebnis);
    EXPECT_GT(xml.Wert({"geometrie"}, "t_ges").value_or(0.0), 0.0);
}

// A partly fixed foot with 2 × 2^9 states seeks each state's free foot: the progress that
// stderr shows moves on while it does.
TEST(Lastzustaende, ALongComputationShowsItsProgressMoving) {
    const ScratchFolder folder("e2e");
    ScratchFolder::Write(
        "wand.xml", berichtsarten::Geaendert(VieleLastfaelle(ExampleText("anker_frei.xml"), 9),
                                             {{"steu.system", "2"}, {"geom.einspannung", "50"}}));
    const std::string command =
        "ulimit -c 0; ulimit -t 300; exec env QELUSER= " + std::string(ZIRF_BINARY_DIR) +
        "/zirf wand.xml 2>zirf.err >/dev/null </dev/null";
    // It completes after naming the second combination's 1.2 for load case 1, which the
    // anchored wall takes with gammaG 1.35 (status 3).
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 3);
    std::istringstream err(ScratchFolder::Read("zirf.err"));
    std::set<std::string> stufen;
    for (std::string zeile; std::getline(err, zeile);) {
        if (zeile.rfind("progress: ", 0) == 0) {
            stufen.insert(zeile);
        }
    }
    EXPECT_GT(stufen.size(), 10u);
}

} // namespace
