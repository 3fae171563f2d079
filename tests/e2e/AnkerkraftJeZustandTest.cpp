// A load state has one anchor force wherever the report prints it: on the system page,
// under the earth support's rows, in the vertical-force table, in the anchor checks and in
// the result elements, for free, partly fixed and fixed feet, designed and checked at a
// depth longer or shorter than the design needs.
//
// examples/anker_sand.xml: one sand, gamma 18 kN/m³, phi 30° without wall friction
// (Ka = 1/3, Kp = 3), no groundwater, dug to He = 7 m, anchor at A = 1.5 m inclined 15°,
// gamma_G 1.35, eta_p/gamma_Ep = 1/1.4, one load state (LK 1). By hand at the depth t:
//   Ea,d = 1.35·3·t², about A Ma,d = 1.35·(2·t³ - 4.5·t²), about the foot 1.35·t³;
//   Eph,d = 27·(t - He)²/1.4 at the lever r = (He - A) + 2/3·(t - He) about A and
//   (t - He)/3 above the foot.
// Free foot that holds: no foot force, Bh,d = Ma,d/r, Ad = Ea,d - Bh,d. Fixed, partly fixed
// and a longer checked wall (Blum): the whole Eph,d and C = (Eph,d·r - Ma,d)/(t - A),
// Ad = Ea,d + C - Eph,d. A free wall checked shorter than its balance needs: its beam takes
// Eph,d and its foot support the rest; about that support
// Ad = (1.35·t³ - Eph,d·(t - He)/3) / (t - A).
// examples/anker_eingespannt.xml (a tie rod, level, deep slip line checked) shows the
// anchor chapters: Aq,d is the greatest state's force, Ag,d the permanent state's, each
// named, each the force that state has in the other chapters.
#include "../support/Examples.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kHe = 7.0, kA = 1.5, kGammaG = 1.35, kP = 1.0 / 1.4;
constexpr double kDeg = 3.14159265358979323846 / 180.0;
// The program's earth-pressure coefficients agree with Rankine's to a few parts in 10^5,
// and its beam places a triangle's resultant at 0.6666 of its length.
constexpr double kRel = 1e-4;
// Two figures of one value, printed to 0.1 and to 0.01: within half of each last digit.
constexpr double kZehntelUndHundertstel = 0.05 + 0.005 + 1e-9;
constexpr double kHundertstel = 0.005 + 1e-9;

enum class Hand { BlumFrei, BlumFuss, FreiZuKurz, Keine };

struct Fall {
    const char* name;
    const char* beispiel;
    const char* system; // steu system: 1 free, 2 fixity as given, 3 fixed
    const char* einspannung;
    const char* berart; // 1: checked at the depth einbindetiefe
    const char* einbindetiefe;
    Hand hand;
};

// The numbers of the earth support's balance line (either form) and whether it is the
// beam's own.
struct Bilanz {
    std::vector<double> zahlen;
    bool balken = false;
};
Bilanz BilanzZeile(const std::string& text) {
    Bilanz b;
    b.zahlen = ZahlenDerZeile(text, "Horizontalkräfte:");
    if (b.zahlen.empty()) {
        b.zahlen = ZahlenDerZeile(text, "Horizontalkräfte der Schnittgrößen im Lastzustand");
        b.balken = true;
    }
    return b;
}

// The Ad cell of the vertical-force table's anchor row.
std::optional<double> AdVertikal(const std::string& text) {
    std::istringstream zeilen(text);
    std::string zeile;
    while (std::getline(zeilen, zeile) && zeile.find("Vertikalkomponente") == std::string::npos) {
    }
    while (std::getline(zeilen, zeile)) {
        const std::vector<std::string> z = Zellen(zeile);
        if (z.size() > 5 && z[0] == "Ankerkraft" && z[4] == "Ad") {
            return ZahlInZelle(z, 5);
        }
    }
    return std::nullopt;
}

double HandAd(Hand hand, double t) {
    const double ead = kGammaG * 3.0 * t * t;
    const double mad = kGammaG * (2.0 * t * t * t - 4.5 * t * t);
    const double ephd = kP * 27.0 * (t - kHe) * (t - kHe);
    const double r = (kHe - kA) + 2.0 / 3.0 * (t - kHe);
    switch (hand) {
    case Hand::BlumFrei:
        return ead - mad / r;
    case Hand::BlumFuss:
        return ead + (ephd * r - mad) / (t - kA) - ephd;
    case Hand::FreiZuKurz:
        return (kGammaG * t * t * t - ephd * (t - kHe) / 3.0) / (t - kA);
    case Hand::Keine:
        break;
    }
    return 0.0;
}

TEST(AnkerkraftJeZustand, OneForcePerStateInEveryChapter) {
    const Fall faelle[] = {
        {"frei", "anker_sand.xml", "1", "0", "0", "0", Hand::BlumFrei},
        {"50 % eingespannt", "anker_sand.xml", "2", "50", "0", "0", Hand::BlumFuss},
        {"eingespannt", "anker_sand.xml", "3", "100", "0", "0", Hand::BlumFuss},
        {"frei nachgewiesen, länger", "anker_sand.xml", "1", "0", "1", "13.0", Hand::BlumFuss},
        {"frei nachgewiesen, kürzer", "anker_sand.xml", "1", "0", "1", "10.5", Hand::FreiZuKurz},
        {"eingespannt nachgewiesen, kürzer", "anker_sand.xml", "3", "100", "1", "10.5",
         Hand::Keine},
        {"Zugstange eingespannt", "anker_eingespannt.xml", "3", "100", "0", "0", Hand::Keine},
        {"Zugstange nachgewiesen, länger", "anker_eingespannt.xml", "3", "100", "1", "20.0",
         Hand::Keine},
        {"Zugstange nachgewiesen, kürzer", "anker_eingespannt.xml", "3", "100", "1", "15.0",
         Hand::Keine},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string dokument = ExampleText(f.beispiel);
        dokument = MitAttribut(dokument, "steu", "system", f.system);
        dokument = MitAttribut(dokument, "geom", "einspannung", f.einspannung);
        dokument = MitAttribut(dokument, "steu", "berart", f.berart);
        dokument = MitAttribut(dokument, "geom", "einbindetiefe", f.einbindetiefe);
        const ZirfLauf lauf = RunZirf(dokument);
        ASSERT_FALSE(lauf.bericht.empty()) << lauf.meldungen;
        const ErgebnisXml xml(lauf.ergebnis);
        const std::string text = rtfcheck::BodyText(lauf.bericht);
        const double neigung = f.beispiel == std::string("anker_sand.xml") ? 15.0 : 0.0;
        const double cosA = std::cos(neigung * kDeg);

        // Every example here has one design state of the greatest anchor force, which is
        // also the state the depth is designed for.
        const std::vector<std::string> zeileZustand =
            BerichtsZeile(lauf.bericht, "maßgebender Lastzustand (Ankerkraft Ad)");
        const std::string zustand = zeileZustand.size() > 1 ? zeileZustand[1] : "";
        EXPECT_EQ(zustand, "LK 1");
        EXPECT_EQ(xml.Text({"trag", "horizontal"}, "lastzustand").value_or(""), zustand);

        const double system =
            ZahlInZelle(BerichtsZeile(lauf.bericht, "Ankerkraft horizontal", "Ad"), 2)
                .value_or(-1.0);
        const Bilanz bilanz = BilanzZeile(text);
        ASSERT_EQ(bilanz.zahlen.size(), 4u);
        // The balance closes on its printed figures: Ad + Bh,d = Ea,d + C.
        EXPECT_NEAR(bilanz.zahlen[0] + bilanz.zahlen[1], bilanz.zahlen[2] + bilanz.zahlen[3],
                    4.0 * kHundertstel);
        const double ad = bilanz.zahlen[0];
        EXPECT_NEAR(system, ad, kZehntelUndHundertstel);
        EXPECT_NEAR(xml.Wert({"trag", "horizontal"}, "ad").value_or(-1.0), ad, kHundertstel);

        // The vertical-force table names its state; where it is the balance's, its Ad is
        // the balance's.
        const std::optional<double> vertikal = AdVertikal(text);
        ASSERT_TRUE(vertikal.has_value());
        const std::string zustandVertikal =
            xml.Text({"trag", "vertikal"}, "lastzustand").value_or("");
        if (zustandVertikal == zustand) {
            EXPECT_NEAR(*vertikal, ad, 2.0 * kHundertstel);
        }

        // The anchor checks: each existing force is named by its state and is that state's
        // force (in the anchor's axis).
        const auto aqd = ZahlInZelle(BerichtsZeile(lauf.bericht,
                                                   "vorhandene Ankerkraft "
                                                   "veränderlich",
                                                   "Aq,d"),
                                     2);
        if (aqd) {
            EXPECT_NEAR(*aqd * cosA, ad, kZehntelUndHundertstel);
            const std::string zustaende =
                "Ag,d: Lastzustand " + zustandVertikal + "; Aq,d: Lastzustand " + zustand;
            EXPECT_NE(text.find(zustaende), std::string::npos) << zustaende;
            const auto agd = ZahlInZelle(
                BerichtsZeile(lauf.bericht, "vorhandene Ankerkraft ständig", "Ag,d"), 2);
            ASSERT_TRUE(agd.has_value());
            EXPECT_NEAR(*agd * cosA, *vertikal, kZehntelUndHundertstel);
            EXPECT_NEAR(
                ZahlInZelle(BerichtsZeile(lauf.bericht, "Ankerkraft in Ankerachse", "Ad"), 2)
                        .value_or(-1.0) *
                    cosA,
                ad, kZehntelUndHundertstel);
        }

        if (f.hand != Hand::Keine) {
            const double t = xml.Wert({"geometrie"}, "t_cal").value_or(-1.0);
            ASSERT_GT(t, kHe);
            const double hand = HandAd(f.hand, t);
            EXPECT_NEAR(ad, hand, kHundertstel + kRel * kGammaG * 3.0 * t * t);
        }
        // A state that needs more of the passive side than it may mobilise prints its beam's
        // balance with Eph,d, and the need beside it.
        const bool zuKurz = text.find("Der Lastzustand bräuchte") != std::string::npos;
        EXPECT_EQ(zuKurz, std::string(f.name).find("kürzer") != std::string::npos);
        if (zuKurz) {
            EXPECT_TRUE(bilanz.balken);
            EXPECT_NEAR(bilanz.zahlen[1], xml.Wert({"trag", "horizontal"}, "ephd").value_or(-1.0),
                        kHundertstel);
            EXPECT_NE(text.find("Bh,d > Eph,d : Nachweis nicht eingehalten"), std::string::npos);
        }
    }
}

} // namespace
