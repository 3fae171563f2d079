// The input reference's worked example runs as written and gives the depth of its hand
// calculation; and what the reference promises of an absent value or a value given twice
// holds for a whole run: refused by name, taken with its documented meaning, or named in a
// warning with the value taken.
#include "../support/Examples.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "Geschlossen.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The document between the reference's markers of the worked example.
std::string BeispielDerReferenz() {
    const std::string text = SourceText("docs/input.md");
    const std::size_t anfang = text.find("```xml\n", text.find("<!-- worked example: begin -->"));
    const std::size_t ende = text.find("```", anfang + 7);
    return text.substr(anfang + 7, ende - anfang - 7);
}

// The data of the worked example.
constexpr double kGamma = 18.0; // kN/m³
constexpr double kPhi = 30.0;   // degrees, no wall friction: Ka = 1/3, Kp = 3
constexpr double kHe = 3.0;     // m
constexpr double kQ = 10.0;     // kN/m², permanent, load case 1
constexpr double kFaktor = 1.35;
constexpr double kEtaPJeGammaEp = 1.0 / 1.4;
constexpr double kRundung = 0.05;
// The iteration stops once its step is below 1 mm; the root lies within two steps.
constexpr double kTolT = 0.002;

// The design moments about the foot at depth t: the active pressure Ka·(gamma·y + q) over
// the whole height against the passive Kp·gamma·(y - He) below the excavation, each a sum
// of linear figures: f·Ka·(gamma·t³/6 + q·t²/2) - p·Kp·gamma·(t - He)³/6.
double MomentUmFuss(double t) {
    const double ka = geschlossen::Ka(kPhi);
    const double kp = geschlossen::Kp(kPhi);
    const double e = t - kHe;
    return kFaktor * ka * (kGamma * t * t * t / 6.0 + kQ * t * t / 2.0) -
           kEtaPJeGammaEp * kp * kGamma * e * e * e / 6.0;
}

TEST(EingabereferenzLauf, TheWorkedExampleRunsAndGivesTheDepthOfItsHandCalculation) {
    const ZirfLauf lauf = RunZirf(BeispielDerReferenz());
    ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
    EXPECT_EQ(lauf.meldungen, "");
    const ErgebnisXml xml(lauf.ergebnis);
    ASSERT_TRUE(xml.Gelesen());

    const double t = geschlossen::Nullstelle(MomentUmFuss, kHe + 0.01, 30.0);
    // Hand value: the root lies at 8.161 m, as the reference says (8.16 m).
    EXPECT_NEAR(t, 8.161, 0.001);
    const double total = t + 0.2 * (t - kHe);
    ASSERT_GT(geschlossen::AbstandZumRaster(total, kRundung), 1.2 * kTolT);
    EXPECT_NEAR(xml.Wert({"geometrie"}, "t_cal").value_or(-1.0), t, kTolT);
    // 9.193 m rounded up to 5 cm, the reference's 9.20 m.
    EXPECT_NEAR(geschlossen::AufRunden(total, kRundung), 9.20, 1e-9);
    EXPECT_NEAR(xml.Wert({"geometrie"}, "t_ges").value_or(-1.0), 9.20, 1e-9);
}

// The same wall written two ways gives the same depths and checks.
void GleicheWand(const ZirfLauf& a, const ZirfLauf& b) {
    const ErgebnisXml x(a.ergebnis);
    const ErgebnisXml y(b.ergebnis);
    ASSERT_TRUE(x.Gelesen() && y.Gelesen());
    for (const char* wert : {"t_cal", "t_ges"}) {
        EXPECT_EQ(x.Wert({"geometrie"}, wert), y.Wert({"geometrie"}, wert)) << wert;
    }
    EXPECT_EQ(x.Wert({"trag", "horizontal"}, "bhd"), y.Wert({"trag", "horizontal"}, "bhd"));
}

TEST(EingabereferenzLauf, AnAbsentValueIsRefusedOrTakenWithItsMeaningInAWholeRun) {
    // A missing wall friction code in front of the wall was -phi, the most favourable
    // resistance there is: now the run ends before the calculation, naming it.
    const std::string kragwand = ExampleText("kragwand.xml");
    std::string ohneCode = kragwand;
    const std::size_t code = ohneCode.find(" deltp_phi=\"3\"", ohneCode.find("<gruppe nr=\"2\""));
    ohneCode.erase(code, std::string(" deltp_phi=\"3\"").size());
    const ZirfLauf refused = RunZirf(ohneCode);
    EXPECT_EQ(refused.status, 1);
    EXPECT_FALSE(refused.hatErgebnis);
    EXPECT_NE(refused.meldungen.find("Element 'bode gruppe' nr 2 (\"Sand, mitteldicht\"): "
                                     "Attribut 'deltp_phi' (Code des Wandreibungswinkels) fehlt"),
              std::string::npos)
        << refused.meldungen;

    // bome without its water levels was water at the head on both sides; those of geom
    // (3.0 m behind, 6.5 m in front) now count, as if bome gave them.
    const std::string frei = ExampleText("anker_frei.xml");
    std::string ohneWasser = frei;
    for (const char* tg : {" tgh=\"3.0\"", " tgv=\"6.5\""}) {
        ohneWasser.erase(ohneWasser.find(tg, ohneWasser.find("<bome")), std::string(tg).size());
    }
    const ZirfLauf genommen = RunZirf(ohneWasser);
    ASSERT_EQ(genommen.status, 0) << genommen.meldungen;
    GleicheWand(genommen, RunZirf(frei));
}

TEST(EingabereferenzLauf, AValueGivenTwiceIsNamedWithTheOneTakenInAWholeRun) {
    // Water 2.0 m behind and 7.0 m in front in geom, a dry bome (40 m): the run takes bome's
    // levels, the dry wall of the example, and says so (status 3).
    const std::string sand = ExampleText("anker_sand.xml");
    const std::string nass =
        MitAttribut(MitAttribut(sand, "geom", "tgh", "2.0"), "geom", "tgv", "7.0");
    const ZirfLauf zweimal = RunZirf(nass);
    EXPECT_EQ(zweimal.status, 3);
    for (const char* teil :
         {"tgh (Wasserspiegel hinter der Wand, Tiefe unter dem Wandkopf) steht zweimal in der "
          "Eingabe, in Element 'geom' mit 2 m und in Element 'bome' mit 40 m; die Berechnung "
          "nimmt den Wert von 'bome', 40 m.",
          "tgv (Wasserspiegel vor der Wand, Tiefe unter dem Wandkopf) steht zweimal in der "
          "Eingabe, in Element 'geom' mit 7 m und in Element 'bome' mit 40 m"}) {
        EXPECT_NE(zweimal.meldungen.find(teil), std::string::npos) << teil << "\n"
                                                                   << zweimal.meldungen;
    }
    const ZirfLauf trocken = RunZirf(sand);
    EXPECT_EQ(trocken.status, 0);
    GleicheWand(zweimal, trocken);
    // The water written alike in both is taken: a longer wall than the dry one.
    const ZirfLauf wasser =
        RunZirf(MitAttribut(MitAttribut(nass, "bome", "tgh", "2.0"), "bome", "tgv", "7.0"));
    EXPECT_EQ(wasser.status, 0) << wasser.meldungen;
    EXPECT_GT(ErgebnisXml(wasser.ergebnis).Wert({"geometrie"}, "t_ges").value_or(0.0),
              ErgebnisXml(trocken.ergebnis).Wert({"geometrie"}, "t_ges").value_or(0.0) + 1.0);
}

} // namespace
