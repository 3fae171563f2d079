// A leaning cantilever in sand, run through zirf: examples/kragwand_sand.xml with the wall
// friction given in degrees (delta 20°, deltp -15°) and the wall's lean and the ground's
// slope set. The report prints the coefficients of the lean the sketch draws, and the wall
// follows from them by the closed forms of a cantilever in one sand.
#include "../support/Examples.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kGamma = 18.0;       // kN/m³
constexpr double kHe = 3.0;           // m
constexpr double kFaktor = 1.35;      // rule factor of the governing combination
constexpr double kPassiv = 1.0 / 1.4; // eta_p / gamma_Ep
// The iteration stops once its step is below 1 mm; the root lies within two steps.
constexpr double kTolT = 0.002;
// A value printed with two or three decimals.
constexpr double kZwei = 0.005 + 1e-9;
constexpr double kDrei = 0.0005 + 1e-9;

std::string Dokument(double wandNeigung, double gelaendeNeigung) {
    std::string d = ExampleText("kragwand_sand.xml");
    const std::string codes = "delta_phi=\"4\" deltp_phi=\"4\"";
    d.replace(d.find(codes), codes.size(), "delta=\"20\" deltp=\"-15\"");
    d = MitAttribut(d, "bode", "in_grad", "1");
    d = MitAttribut(d, "geom", "wand_neigung", std::to_string(wandNeigung));
    return MitAttribut(d, "geom", "gela_neigung", std::to_string(gelaendeNeigung));
}

// The cells of the first layer's row of the table of coefficients: θ, kagh, kaph, kach,
// kah,m, k0gh, k0ph, kpgh, kpph, kpch after the layer's number.
std::vector<std::string> Beiwerte(const std::string& rtf) {
    const std::string text = rtfcheck::BodyText(rtf);
    std::istringstream zeilen(text.substr(text.find("Erddruckbeiwerte")));
    for (std::string zeile; std::getline(zeilen, zeile);) {
        const std::vector<std::string> zellen = Zellen(zeile);
        if (zellen.size() >= 11 && zellen[0] == "1") {
            return zellen;
        }
    }
    return {};
}

// φ 30°, δa 20°. Values of the plane wedge of the drawn geometry (the trial-wedge search
// of tests/earthpressure/WandneigungTest.cpp, and Coulomb's form for the drawn lean alike):
// lean +5° under ground falling 10°: θ 60.3215°, kagh 0.270269, kaph 0.274503; lean +10°
// and level ground: θ 59.4844°, kagh = kaph 0.326406. The formulas of the opposite lean
// printed 0.230 and 0.228.
TEST(WandneigungBericht, CoefficientsOfTheDrawnLean) {
    const struct {
        double alpha, beta, theta, kagh, kaph;
    } faelle[] = {{5.0, -10.0, 60.3215, 0.270269, 0.274503},
                  {10.0, 0.0, 59.4844, 0.326406, 0.326406}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.alpha);
        const ZirfLauf lauf = RunZirf(Dokument(fall.alpha, fall.beta));
        ASSERT_TRUE(lauf.status == 0) << lauf.status << " " << lauf.meldungen;
        const std::vector<std::string> zeile = Beiwerte(lauf.bericht);
        ASSERT_FALSE(zeile.empty());
        EXPECT_NEAR(ZahlInZelle(zeile, 1).value_or(-1.0), fall.theta, kZwei);
        EXPECT_NEAR(ZahlInZelle(zeile, 2).value_or(-1.0), fall.kagh, kDrei);
        EXPECT_NEAR(ZahlInZelle(zeile, 3).value_or(-1.0), fall.kaph, kDrei);
    }
}

// The cantilever in one sand, leaning +10°, upright and -10° under level ground, Ka of
// the drawn wedge (0.326406, 0.279384, 0.228173) and Kp as the report prints it (the
// curved slip surface has no closed form to set against it here). The beam takes the
// horizontal ordinates gamma·K·depth, so the closed forms of the vertical wall hold with
// these coefficients:
// - the design moment at the excavation level, where only the active triangle acts:
//   f·gamma·Ka·He³/6;
// - the depth where the design moments about the foot balance, f·Ka·t³ = p·Kp·(t − He)³:
//   t = He·rho/(rho − 1), rho = (p·Kp/(f·Ka))^(1/3);
// - the greatest moment at the point of zero shear, z = He·s/(s − 1), s = (p·Kp/(f·Ka))^(1/2):
//   gamma·(f·Ka·z³ − p·Kp·(z − He)³)/6.
// A lean with the foot under the soil raises both coefficients: the moments grow, while
// the depth follows their ratio.
TEST(WandneigungBericht, CantileverFollowsTheCoefficientsOfItsLean) {
    const struct {
        double alpha, ka;
    } faelle[] = {{10.0, 0.326406}, {0.0, 0.279384}, {-10.0, 0.228173}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.alpha);
        const ZirfLauf lauf = RunZirf(Dokument(fall.alpha, 0.0));
        ASSERT_TRUE(lauf.status == 0) << lauf.status << " " << lauf.meldungen;
        const std::vector<std::string> zeile = Beiwerte(lauf.bericht);
        ASSERT_FALSE(zeile.empty());
        EXPECT_NEAR(ZahlInZelle(zeile, 2).value_or(-1.0), fall.ka, kDrei);
        const double kp = ZahlInZelle(zeile, 8).value_or(-1.0);
        const double verhaeltnis = kPassiv * kp / (kFaktor * fall.ka);

        const double rho = std::cbrt(verhaeltnis);
        const double t = kHe * rho / (rho - 1.0);
        const ErgebnisXml xml(lauf.ergebnis);
        EXPECT_NEAR(xml.Wert({"geometrie"}, "t_cal").value_or(-1.0), t, kTolT + 0.0005);

        const double sohle = kFaktor * kGamma * fall.ka * std::pow(kHe, 3) / 6.0;
        const auto zellenSohle = BerichtsZeile(lauf.bericht, "Sohle");
        EXPECT_NEAR(std::fabs(ZahlInZelle(zellenSohle, 2).value_or(0.0)), sohle, kZwei);

        const double s = std::sqrt(verhaeltnis);
        const double z = kHe * s / (s - 1.0);
        const double mMax =
            kGamma * (kFaktor * fall.ka * std::pow(z, 3) - kPassiv * kp * std::pow(z - kHe, 3)) /
            6.0;
        const auto zellenMax = BerichtsZeile(lauf.bericht, "max");
        EXPECT_NEAR(ZahlInZelle(zellenMax, 1).value_or(-1.0), z, 0.01);
        EXPECT_NEAR(std::fabs(ZahlInZelle(zellenMax, 2).value_or(0.0)), mMax, 0.05);
    }
}

// The wall is the straight line of its lean: a layer's offset deltax that the lean does
// not draw bends nothing. The run completes after a warning that names it (status 3) and
// writes the same report and result as without it.
TEST(WandneigungBericht, AnOffsetTheLeanDoesNotDrawIsNamedAndUnused) {
    const std::string ohne = ExampleText("kragwand_sand.xml");
    const ZirfLauf gerade = RunZirf(ohne);
    const ZirfLauf versetzt = RunZirf(MitAttribut(ohne, "gruppe", "deltax", "20"));
    ASSERT_TRUE(gerade.status == 0) << gerade.status << " " << gerade.meldungen;
    EXPECT_EQ(versetzt.status, 3);
    for (const char* teil :
         {"bode gruppe nr 1", "deltax = 20 cm", "nicht verwendet", "wand_neigung = 0°"}) {
        EXPECT_NE(versetzt.meldungen.find(teil), std::string::npos) << teil << versetzt.meldungen;
    }
    EXPECT_EQ(versetzt.bericht, gerade.bericht);
    // The saved document keeps the input as written; its results are the same.
    const auto ergebnisse = [](const std::string& d) {
        const std::size_t ab = d.find("<results");
        return ab == std::string::npos ? std::string() : d.substr(ab);
    };
    EXPECT_NE(ergebnisse(gerade.ergebnis), "");
    EXPECT_EQ(ergebnisse(versetzt.ergebnis), ergebnisse(gerade.ergebnis));
}

} // namespace
