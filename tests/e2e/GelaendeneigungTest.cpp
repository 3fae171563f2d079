// Ground rising behind the wall loads it more, and nothing in front takes the slope: the
// cantilever of examples/kragwand_sand.xml (one sand, phi 30°, no wall friction, vertical
// wall) under ground falling 10°, level, and rising 10° and 20° away from the wall.
#include "../support/Examples.h"
#include "Bericht.h"
#include "Dokument.h"
#include "ErgebnisXml.h"
#include "ZirfLauf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPhi = 30.0 * kPi / 180.0;
constexpr double kHe = 3.0;         // m
constexpr double kFaktor = 1.35;    // rule factor of the governing combination
constexpr double kPassiv = 1 / 1.4; // eta_p / gamma_Ep
constexpr double kKp = 3.0;         // Rankine, level ground in front
// The iteration stops once its step is below 1 mm; the root lies within two steps.
constexpr double kTolT = 0.002;

// Coulomb's horizontal coefficient of a vertical wall without friction under ground
// rising at beta: cos²φ/(1 + √(sin φ·sin(φ − β)/cos β))².
double Ka(double betaGrad) {
    const double b = betaGrad * kPi / 180.0;
    const double w = std::sqrt(std::sin(kPhi) * std::sin(kPhi - b) / std::cos(b));
    return std::pow(std::cos(kPhi), 2) / std::pow(1.0 + w, 2);
}

// The depth where the design moments about the foot balance, f·Ka·t³ = p·Kp·(t − He)³.
double Tiefe(double ka) {
    const double rho = std::cbrt(kPassiv * kKp / (kFaktor * ka));
    return kHe * rho / (rho - 1.0);
}

// Hand values: Ka 0.3038, 1/3, 0.3737, 0.4411; t 7.080, 7.396, 7.842, 8.635 m (with the
// slope behind the wall taken in front as well, 20° gave 6.59 m).
TEST(Gelaendeneigung, RisingGroundBehindTheWallDeepensItAndLeavesTheResistance) {
    for (const double beta : {-10.0, 0.0, 10.0, 20.0}) {
        SCOPED_TRACE(beta);
        const ZirfLauf lauf = RunZirf(MitAttribut(ExampleText("kragwand_sand.xml"), "geom",
                                                  "gela_neigung", std::to_string(beta)));
        ASSERT_TRUE(lauf.status == 0) << lauf.status << " " << lauf.meldungen;
        const double t = Tiefe(Ka(beta));
        const ErgebnisXml xml(lauf.ergebnis);
        EXPECT_NEAR(xml.Wert({"geometrie"}, "t_cal").value_or(-1.0), t, kTolT);
    }
}

} // namespace
