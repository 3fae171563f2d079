// The check of the vertical forces in every load state, by hand: two walls in one dry sand
// with wall friction on both sides (tests/e2e/data/vertikal_kragwand.xml without anchor,
// vertikal_anker.xml with a free foot), each with a permanent load case and a variable one
// whose vertical load on the head helps the check. Each state holds its own share of the
// passive side (the wall without anchor: the foot moment 0; the free foot: the moments
// about the anchor balanced), and with it its own support force, substitute force C or
// anchor force. The report prints the state of the least sum, the verdict follows it.
// Then the two reports of the review, small changes of the examples, that told
// "Nachweis eingehalten" while a state of their own failed.
#include "../support/Examples.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "Geschlossen.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGamma = 18.0; // kN/m³
constexpr double kPhi = 30.0;   // degrees
constexpr double kDeltaA = 20.0;
constexpr double kDeltaP = -15.0;
constexpr double kGammaG = 1.35;
constexpr double kGammaQ = 1.5;
constexpr double kP = 1.0 / 1.4; // eta_p / gamma_Ep
// The beam takes the factor 1/3 of the figures as 0.3333: its forces agree to 2e-4.
constexpr double kBalken = 2e-4;
constexpr double kGedruckt = 0.005 + 1e-9;

double Tan(double grad) {
    return std::tan(grad * kPi / 180.0);
}

// The forces of one load state at the foot depth t, design values but for Ev,k and Epv,k.
struct Zustand {
    double anteil = 0.0; // share of the passive side's characteristic force mobilised
    double kraft = 0.0;  // C of the wall without anchor, the anchor force of the other
    double summe = 0.0;  // the sum of the vertical forces, the normal force at the foot
};

// Uniform load q (kN/m²) or the soil's triangle, from the head down to t: the resultant
// and its moment about the depth c (positive below c).
double Rechteck(double q, double t) {
    return q * t;
}
double RechteckMoment(double q, double t, double c) {
    return q * (t * t / 2.0 - c * t);
}
double Dreieck(double e, double t) {
    return e * t / 2.0; // from 0 at the head to e at t
}
double DreieckMoment(double e, double t, double c) {
    return e / t * (t * t * t / 3.0 - c * t * t / 2.0);
}

struct Wand {
    double He, q1, h1, q2, v2, g, anker, neigung;
    bool mitAnker;
    double Ka() const { return geschlossen::KaH(kPhi, kDeltaA); }
    double Kp() const { return geschlossen::KpH(kPhi, kDeltaP); }
    // Design horizontal force and its moment about depth c of the retained side, with the
    // variable case's factor f2; the head load at the head.
    double Ea(double t, double f2) const {
        return kGammaG * (Dreieck(kGamma * Ka() * t, t) + Rechteck(Ka() * q1, t) + h1) +
               f2 * Rechteck(Ka() * q2, t);
    }
    double Ma(double t, double f2, double c) const {
        return kGammaG * (DreieckMoment(kGamma * Ka() * t, t, c) + RechteckMoment(Ka() * q1, t, c) -
                          h1 * c) +
               f2 * RechteckMoment(Ka() * q2, t, c);
    }
    // Characteristic passive force down to t and its moment about c.
    double Ep(double t) const { return kGamma * Kp() * (t - He) * (t - He) / 2.0; }
    double Mp(double t, double c) const {
        const double u = t - He;
        return kGamma * Kp() * (u * u * u / 3.0 + (He - c) * u * u / 2.0);
    }
    // The depth: without anchor the moments about the foot balance, with it those about
    // the anchor, in the state of every load.
    double Tiefe() const {
        return geschlossen::Nullstelle(
            [&](double t) {
                const double c = mitAnker ? anker : t;
                return Ma(t, kGammaQ, c) - kP * Mp(t, c);
            },
            He + 0.01, 40.0);
    }
    Zustand ImZustand(double t, double f2) const {
        Zustand z;
        const double c = mitAnker ? anker : t;
        z.anteil = Ma(t, f2, c) / Mp(t, c);
        // Without anchor C is what the passive share leaves of the active force; with it,
        // the anchor takes the active force less the passive share.
        z.kraft = mitAnker ? Ea(t, f2) - z.anteil * Ep(t) : z.anteil * Ep(t) - Ea(t, f2);
        const double ev1 = Tan(kDeltaA) * Ka() * (kGamma * t * t / 2.0 + q1 * t);
        const double ev2 = Tan(kDeltaA) * Ka() * q2 * t + v2;
        const double nachUnten = mitAnker ? Tan(neigung) * z.kraft : -0.5 * Tan(kDeltaP) * z.kraft;
        z.summe = kGammaG * g * t / 100.0 + kGammaG * ev1 + f2 * ev2 + nachUnten +
                  z.anteil * Tan(kDeltaP) * Ep(t);
        return z;
    }
};

// The rows of the printed check: the state, the sum and the verdict.
struct Gedruckt {
    std::string zustand;
    double summe = 0.0;
    bool eingehalten = false;
    double kraft = 0.0;  // Ch,d or Ad as printed
    double anteil = 0.0; // the passive share as printed
};

Gedruckt Lies(const ZirfLauf& lauf, bool anker) {
    Gedruckt g;
    const std::string text = rtfcheck::BodyText(lauf.bericht);
    const std::string marke = "maßgebender Lastzustand: ";
    const std::size_t titel =
        text.find(anker ? "Vertikalkomponente der Auflagerkraft" : "Nachweis der Vertikalkräfte");
    const std::size_t z = titel == std::string::npos ? titel : text.find(marke, titel);
    if (z != std::string::npos) {
        g.zustand = text.substr(z + marke.size(), text.find('\n', z) - z - marke.size());
    }
    std::istringstream zeilen(text);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        const std::vector<std::string> zellen = Zellen(zeile);
        if (zellen.size() > 6 && zellen[0] == "Summe" && zellen[4] == "ΣV,d") {
            g.summe = ZahlInZelle(zellen, 6).value_or(-1e9);
        }
    }
    g.eingehalten = text.find("ΣV,d >= 0 : Nachweis eingehalten") != std::string::npos;
    g.kraft = ZahlInZelle(BerichtsZeile(lauf.bericht, anker ? "Ankerkraft" : "Ersatzkraft"), 5)
                  .value_or(-1e9);
    g.anteil = ZahlInZelle(BerichtsZeile(lauf.bericht, "Erdwiderlager"), 3).value_or(-1e9);
    return g;
}

TEST(Vertikalkraefte, EveryStateWithItsOwnForcesTheLeastPrinted) {
    const struct {
        const char* datei;
        Wand wand;
        bool eingehalten;
    } faelle[] = {
        // The variable case's vertical load and traffic help the check: the permanent state
        // fails, the one with every load holds.
        {"tests/e2e/data/vertikal_kragwand.xml",
         {2.9, 10.0, 20.0, 20.0, 40.0, 86.0, 0.0, 0.0, false},
         false},
        {"tests/e2e/data/vertikal_anker.xml",
         {7.0, 10.0, 0.0, 20.0, 30.0, 140.0, 1.5, 10.0, true},
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const Wand& w = f.wand;
        const ZirfLauf lauf = RunZirf(SourceText(f.datei));
        ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
        const ErgebnisXml xml(lauf.ergebnis);
        const double t = xml.Wert({"geometrie"}, "t_cal").value_or(-1.0);
        // The anchored iteration stops within a centimetre of the balance.
        EXPECT_NEAR(t, w.Tiefe(), w.mitAnker ? 0.01 : 0.002);

        // At the wall's depth, each state by hand.
        const Zustand alle = w.ImZustand(t, kGammaQ);
        const Zustand staendig = w.ImZustand(t, 0.0);
        EXPECT_NEAR(alle.anteil, kP, 1e-3) << "the deepest state mobilises its design share";
        EXPECT_LT(staendig.anteil, alle.anteil);
        ASSERT_LT(staendig.summe, alle.summe) << "the variable loads help the check";
        EXPECT_EQ(staendig.summe >= 0.0, f.eingehalten);

        const Gedruckt g = Lies(lauf, w.mitAnker);
        EXPECT_EQ(g.zustand, "LK 1 ständig");
        EXPECT_NEAR(g.anteil, staendig.anteil, 0.0005 + kBalken);
        EXPECT_NEAR(g.kraft, staendig.kraft, kGedruckt + kBalken * std::fabs(staendig.kraft));
        EXPECT_NEAR(g.summe, staendig.summe, kGedruckt + kBalken * std::fabs(staendig.kraft));
        EXPECT_EQ(g.eingehalten, f.eingehalten);
        EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "summe").value_or(-1e9), staendig.summe,
                    kBalken * std::fabs(staendig.kraft) + 1e-6);
        EXPECT_EQ(xml.Text({"trag", "vertikal"}, "lastzustand").value_or(""), "LK 1 ständig");
    }
}

// The two reports of the review: with the head load of examples/kragwand.xml permanent (and
// its passive wall friction -2/3 phi, as the example had it then),
// and examples/anker_frei.xml with a level anchor, less wall friction behind layer 2 and
// more in front of layer 3. Each told "Nachweis eingehalten" from sums that belonged to
// no state; each fails in one of its own states.
TEST(Vertikalkraefte, TheReviewsReportsFailInAStateOfTheirOwn) {
    std::string krag = ExampleText("kragwand.xml");
    const std::string kopf =
        "<gruppe art=\"0\" lf=\"2\" stelle=\"0\" bez=\"Geländerholm\" v=\"0\" h=\"5\" m=\"0\"/>";
    krag.replace(krag.find(kopf), kopf.size(),
                 "<gruppe art=\"0\" lf=\"1\" stelle=\"0\" bez=\"Geländerholm\" v=\"0\" h=\"20\" "
                 "m=\"0\"/>");
    for (std::size_t p = krag.find("deltp_phi=\"3\""); p != std::string::npos;
         p = krag.find("deltp_phi=\"3\"", p)) {
        krag.replace(p, 13, "deltp_phi=\"1\"");
    }
    std::string frei = ExampleText("anker_frei.xml");
    for (const auto& [alt, neu] :
         {std::pair{std::string("ankerneigung=\"20\""), std::string("ankerneigung=\"0\"")},
          std::pair{std::string("phi=\"35\" delta=\"23.3\""),
                    std::string("phi=\"35\" delta=\"10\"")},
          std::pair{std::string("delta=\"15\" deltp=\"-11.25\""),
                    std::string("delta=\"15\" deltp=\"-22.5\"")}}) {
        ASSERT_NE(frei.find(alt), std::string::npos) << alt;
        frei.replace(frei.find(alt), alt.size(), neu);
    }
    const struct {
        const char* name;
        std::string dokument;
        bool anker;
        const char* zustand;
    } faelle[] = {
        {"kragwand, head load permanent", krag, false, "LK 1"},
        // The permanent loads alone: LK 2 (1.35*(1)), also LK 1's permanent state.
        {"anker_frei, level anchor", frei, true, "LK 2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const ZirfLauf lauf = RunZirf(f.dokument);
        ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
        const Gedruckt g = Lies(lauf, f.anker);
        EXPECT_EQ(g.zustand, f.zustand);
        EXPECT_LT(g.summe, 0.0);
        EXPECT_FALSE(g.eingehalten);
    }
}

} // namespace

namespace {

// examples/anker_frei.xml with its anchor at 3.0 m, checked at the given length L: long
// enough, the check takes its foot as fixed, and the foot support then carries a force C.
std::string AnkerwandMitLaenge(const std::string& laenge, const std::string& ersatzNeigung) {
    std::string d = MitAttribut(ExampleText("anker_frei.xml"), "geom", "tiefe_anker", "3.0");
    d = MitAttribut(MitAttribut(d, "steu", "berart", "1"), "geom", "einbindetiefe", laenge);
    return MitAttribut(d, "geom", "ersatz_neigung", ersatzNeigung);
}

// The foot force C of an anchored wall taken as fixed presses the wall into the soil below
// its point of rotation as the substitute force of the wall without anchor does: it counts
// in the vertical-force check by the same rule. A wall of 12 m that holds the check holds
// it at every length up to 18 m, where the check takes the longer walls as partly fixed
// and then fixed; each prints the sum of its rows, downward less upward.
TEST(Vertikalkraefte, ALongerAnchoredWallHoldsTheCheckTheShorterHolds) {
    for (int k = 0; k <= 12; ++k) {
        const std::string laenge = std::to_string(12.0 + 0.5 * k).substr(0, 4);
        SCOPED_TRACE(laenge);
        const ZirfLauf lauf = RunZirf(AnkerwandMitLaenge(laenge, "0"));
        const ErgebnisXml xml(lauf.ergebnis);
        const std::optional<double> summe = xml.Wert({"trag", "vertikal"}, "summe");
        ASSERT_TRUE(summe.has_value()) << lauf.meldungen;
        EXPECT_GE(*summe, 0.0);
        EXPECT_NEAR(xml.Wert({"trag", "vertikal"}, "nach_unten").value_or(-1.0) -
                        xml.Wert({"trag", "vertikal"}, "nach_oben").value_or(-1.0),
                    *summe, 1e-6);
        EXPECT_NE(rtfcheck::BodyText(lauf.bericht).find("ΣV,d >= 0 : Nachweis eingehalten"),
                  std::string::npos);
    }
}

// The row of the foot force in the check of the 16 m wall, taken as partly fixed: factor by hand
// (tan δc - tan δp)/2 with δp = -11.25° of the clay that holds the foot, δc the input's
// `ersatz_neigung`: (0 + 0.19891)/2 = 0.0995 for δc 0°, (0.17633 + 0.19891)/2 = 0.1876 for
// δc 10°; V,d is that factor times the printed Ch,d, and enters the printed sum.
TEST(Vertikalkraefte, TheFixedAnchoredWallsFootForceHasItsRow) {
    const struct {
        const char* neigung;
        double faktor;
    } faelle[] = {{"0", 0.5 * (0.0 + Tan(11.25))}, {"10", 0.5 * (Tan(10.0) + Tan(11.25))}};
    EXPECT_NEAR(faelle[0].faktor, 0.0995, 0.00005);
    EXPECT_NEAR(faelle[1].faktor, 0.1876, 0.00005);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.neigung);
        const ZirfLauf lauf = RunZirf(AnkerwandMitLaenge("16.0", f.neigung));
        const auto zeile = BerichtsZeile(lauf.bericht, "Ersatzkraft");
        ASSERT_EQ(zeile.size(), 7u) << lauf.meldungen;
        const double faktor = ZahlInZelle(zeile, 3).value_or(-1.0);
        const double ch = ZahlInZelle(zeile, 5).value_or(-1.0);
        const double vd = ZahlInZelle(zeile, 6).value_or(-1.0);
        EXPECT_NEAR(faktor, f.faktor, 0.0005 + 1e-9);
        // The foot presses into the soil behind it: C acts toward the excavation.
        EXPECT_GT(ch, 1.0);
        // Both printed to 0.01.
        EXPECT_NEAR(vd, f.faktor * ch, 0.005 + 0.005 * f.faktor + 1e-9);
    }
}

} // namespace
