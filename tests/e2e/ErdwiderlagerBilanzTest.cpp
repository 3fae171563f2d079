// The earth support of the anchored wall is the support of the wall the run computes: free,
// partly fixed, fixed and checked at a given depth, the sum of its rows is the passive force
// that wall mobilises, and the forces of its state balance horizontally,
// Ad + ΣBh,d = Ea,d + C, on the figures the report prints.
//
// examples/anker_sand.xml: one sand, gamma 18 kN/m³, phi 30° without wall friction
// (Ka = 1/3, Kp = 3), no groundwater down to 40 m, dug to He = 7 m, anchor at A = 1.5 m,
// gamma_G 1.35, eta_p/gamma_Ep = 1/1.4, load case 1 alone. By hand at the wall's depth t:
//   active  e_a = 6·y:          Ea,d = 1.35·3·t²,  Ma,d = 1.35·(2·t³ - 4.5·t²) about A;
//   passive e_p = 54·(y - He):  Eph,d = 27·(t - He)²/1.4, lever about A r = (He - A) +
//                               2/3·(t - He).
// Blum: a fixed or partly fixed foot (a longer checked wall is the wall designed with the
// fixity its depth provides) takes the full Eph,d above t and the foot force
// C = (Eph,d·r - Ma,d)/(t - A) at t; a free foot has no C and takes Bh,d = Ma,d/r. Either
// way Ad = Ea,d + C - Bh,d.
#include "../support/Examples.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kHe = 7.0, kA = 1.5, kGammaG = 1.35, kP = 1.0 / 1.4;
// The program's earth-pressure coefficients agree with Rankine's to a few parts in 10^5.
constexpr double kRel = 1e-4;
// A figure printed to 0.01 is within 0.005 of its value.
constexpr double kDruck = 0.005;

struct Fall {
    const char* name;
    const char* system; // steu system: 1 free, 2 fixity as given, 3 fixed
    const char* einspannung;
    const char* berart; // 1: checked at the depth einbindetiefe
    const char* einbindetiefe;
    bool frei;
};

// The Bh,d cells of the earth support's rows and of its row "Summe".
struct Zeilen {
    std::vector<std::string> namen;
    std::vector<double> bhd;
    std::optional<double> summe;
};
Zeilen ErdwiderlagerZeilen(const std::string& text) {
    std::istringstream zeilen(text);
    std::string zeile;
    while (std::getline(zeilen, zeile) && zeile != "Nachweis des Erdwiderlagers") {
    }
    Zeilen z;
    while (std::getline(zeilen, zeile) && !z.summe) {
        const std::vector<std::string> zellen = Zellen(zeile);
        const auto bhd = ZahlInZelle(zellen, 5);
        if (zellen.empty() || !bhd) {
            continue;
        }
        if (zellen[0] == "Summe") {
            z.summe = bhd;
        } else {
            z.namen.push_back(zellen[0]);
            z.bhd.push_back(*bhd);
        }
    }
    return z;
}

TEST(ErdwiderlagerBilanz, EverySupportBalancesOnItsPrintedFigures) {
    const Fall faelle[] = {
        {"frei", "1", "0", "0", "0", true},
        {"50 % eingespannt", "2", "50", "0", "0", false},
        {"eingespannt", "3", "100", "0", "0", false},
        {"nachgewiesen 13.0 m", "1", "0", "1", "13.0", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string dokument = ExampleText("anker_sand.xml");
        dokument = MitAttribut(dokument, "steu", "system", f.system);
        dokument = MitAttribut(dokument, "geom", "einspannung", f.einspannung);
        dokument = MitAttribut(dokument, "steu", "berart", f.berart);
        dokument = MitAttribut(dokument, "geom", "einbindetiefe", f.einbindetiefe);
        const ZirfLauf lauf = RunZirf(dokument);
        ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
        const ErgebnisXml xml(lauf.ergebnis);
        const double t = xml.Wert({"geometrie"}, "t_cal").value_or(-1.0);
        ASSERT_GT(t, kHe);

        const double ead = kGammaG * 3.0 * t * t;
        const double mad = kGammaG * (2.0 * t * t * t - 4.5 * t * t);
        const double ephd = kP * 27.0 * (t - kHe) * (t - kHe);
        const double r = (kHe - kA) + 2.0 / 3.0 * (t - kHe);
        const double c = f.frei ? 0.0 : (ephd * r - mad) / (t - kA);
        const double bhd = f.frei ? mad / r : ephd;
        const double ad = ead + c - bhd;

        const ErgebnisXml::Pfad horizontal = {"trag", "horizontal"};
        EXPECT_NEAR(xml.Wert(horizontal, "ead").value_or(-1.0), ead, kRel * ead);
        EXPECT_NEAR(xml.Wert(horizontal, "ephd").value_or(-1.0), ephd, kRel * ephd);
        EXPECT_NEAR(xml.Wert(horizontal, "bhd").value_or(-1.0), bhd, kRel * bhd);
        EXPECT_NEAR(xml.Wert(horizontal, "cd").value_or(-1.0), c, kRel * ead);
        EXPECT_NEAR(xml.Wert(horizontal, "ad").value_or(-1.0), ad, kRel * ead);
        const double ausnutzung = xml.Wert(horizontal, "ausnutzung").value_or(-1.0);
        if (f.frei) {
            // The free foot's depth stops on the safe side of its balance, within 1 cm.
            EXPECT_NEAR(ausnutzung, 1.0, 1e-3);
            EXPECT_LE(ausnutzung, 1.0 + kRel);
        } else {
            // Blum: the whole design passive resistance above the theoretical foot.
            EXPECT_NEAR(ausnutzung, 1.0, 1e-9);
            EXPECT_GT(c, 0.0);
        }

        const std::string text = rtfcheck::BodyText(lauf.bericht);
        // The rows, the foot force's among them where there is one, add up to the sum.
        const Zeilen z = ErdwiderlagerZeilen(text);
        ASSERT_TRUE(z.summe.has_value());
        double zeilenSumme = 0.0;
        for (const double v : z.bhd) {
            zeilenSumme += v;
        }
        EXPECT_NEAR(zeilenSumme, *z.summe, kDruck * static_cast<double>(z.bhd.size() + 1));
        const bool mitC = std::find(z.namen.begin(), z.namen.end(), "C") != z.namen.end();
        EXPECT_EQ(mitC, !f.frei);

        // Ad + ΣBh,d = Ea,d + C as printed: four figures, each within half its last digit.
        // The line is the beam's, whose anchor force the report prints everywhere; where its
        // passive force or foot force differs from the rows' in print (the beam places a
        // triangle's resultant at 0.6666 of its length), it says so in its own words.
        std::vector<double> bilanz = ZahlenDerZeile(text, "Horizontalkräfte:");
        if (bilanz.empty()) {
            bilanz = ZahlenDerZeile(text, "Horizontalkräfte der Schnittgrößen im Lastzustand");
        }
        ASSERT_EQ(bilanz.size(), 4u);
        EXPECT_NEAR(bilanz[0] + bilanz[1], bilanz[2] + bilanz[3], 4.0 * kDruck);
        EXPECT_NEAR(bilanz[1], *z.summe, kDruck + kRel * *z.summe);
        EXPECT_NEAR(bilanz[2], ead, kDruck + kRel * ead);
        EXPECT_NEAR(bilanz[3], c, kDruck + kRel * ead);
        EXPECT_NE(text.find("Bh,d <= Eph,d : Nachweis eingehalten"), std::string::npos);
    }
}

} // namespace
