// A load state of the anchored wall that its support cannot hold is designed without it, as
// the wall without anchor: its foot by Blum, its total depth and its design line enter the
// wall's.
#include "WandFixture.h"

#include "analysis/Einbindung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using W = WandFixture;
constexpr double kA = 1.0; // anchor depth (m)
constexpr double kEtaGep = W::kEtaP / W::kGep;
// The beam's load terms carry the factor 1/3 as the stored 0.3333.
constexpr double kBalken = 1e-3;

// The cantilever in one cohesionless soil by Blum, moments about the foot t:
// gammaG·gamma·Ka·t³/6 = (eta_p/gep)·gamma·Kp·(t - He)³/6, so that
// (t - He)/t = (gammaG·Ka / ((eta_p/gep)·Kp))^(1/3).
double BlumTiefe() {
    const double r = std::cbrt(W::kGammaG * W::kKa / (kEtaGep * W::kKp));
    return W::kHe / (1.0 - r);
}

// Its greatest moment, where the shear vanishes: gammaG·Ka·z²/2 = (eta_p/gep)·Kp·(z - He)²/2,
// (z - He)/z = (gammaG·Ka / ((eta_p/gep)·Kp))^(1/2); the moment of both sides about z.
double BlumMoment() {
    const double r = std::sqrt(W::kGammaG * W::kKa / (kEtaGep * W::kKp));
    const double z = W::kHe / (1.0 - r);
    const double d = z - W::kHe;
    return W::kGammaG * W::kGamma * W::kKa * z * z * z / 6.0 -
           kEtaGep * W::kGamma * W::kKp * d * d * d / 6.0;
}

// Traffic of 5 kN/m² (load case 2) behind the anchored wall (free foot at 1 m): its two
// states, with the traffic (state 0) and the permanent loads alone (state 1). State 1 is
// taken as one the anchor cannot hold: computed without it, its foot lies where Blum puts
// it, 6.27 m, total depth 6.27 + 0.2·3.27 = 6.92 m, rounded up to 6.95 m; the anchored wall
// (about 4.5 m) is designed for the traffic state alone, the wall's total depth is the
// cantilever's, and so are its greatest moment (84.4 kNm/m at 4.81 m, against some 20 of
// the anchored state) and its anchor force (none).
TEST(OhneStuetze, AStateWithoutItsSupportIsDesignedByBlumAndGovernsTheDepthAndTheMoment) {
    WandFixture w(2);
    w.Anker(kA, 0);
    w.in.kombi.clear();
    w.Kombi("1.35*(1)+1.5*(2)");
    C1ZirfCalc& c = *w.calc;
    w.Flaechenlast(2, 5.0, 0, c.iLetzteSchicht);
    ASSERT_EQ(c.CalcWand(), 1);
    ASSERT_EQ(c.zustaende.size(), 2u);
    ASSERT_EQ(c.BemesseOhneStuetze({1}), 1);

    ASSERT_EQ(c.ohneStuetze.size(), 1u);
    const C1ZirfCalc::OhneStuetze& o = c.ohneStuetze.front();
    const double tBlum = BlumTiefe();
    EXPECT_NEAR(o.t, tBlum, 0.001);
    const double tGes = std::ceil((tBlum + 0.2 * (tBlum - W::kHe)) / 0.05 - 1e-9) * 0.05;
    EXPECT_NEAR(o.tGes, tGes, 1e-9);
    EXPECT_NEAR(tGes, 6.95, 1e-9);

    // The anchored design, of the traffic state alone, is the shallower: the cantilever's
    // total depth is the wall's, and its line is the envelope's greatest moment.
    EXPECT_LT(c.t + c.deltaTZuschlag, o.t);
    EXPECT_NEAR(c.tGes, tGes, 1e-9);
    EXPECT_EQ(c.iZustand, 0);
    EXPECT_NEAR(std::fabs(c.Mxm), BlumMoment(), kBalken * BlumMoment());
    EXPECT_EQ(c.massgebend.Mxm, 1u);
    EXPECT_NEAR(BlumMoment(), 84.4, 0.05);
    // No anchor force of the state without it; the anchor's is the traffic state's.
    EXPECT_EQ(c.ankerkraftZustand.at(1), 0.0);
    EXPECT_GT(c.AK, 0.0);
    EXPECT_EQ(c.AK, c.ankerkraftZustand.at(0));
    EXPECT_TRUE(c.ZustandGueltig(1));
    EXPECT_TRUE(c.UngueltigeZustaende().empty());
}

} // namespace
