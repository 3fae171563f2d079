// The coefficients of a leaning wall against the plane wedge of the geometry as drawn: the
// wall line x = tan(alpha)·y (x into the retained soil, y down), the ground y = −x·tan(beta)
// behind it. The trial wedge below is written from the forces on it alone (weight,
// surcharge, cohesion, the reactions of the slip plane and of the wall) and searches the
// slip angle numerically; it shares nothing with the closed forms of the program.
#include "CalcFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

double Rad(double grad) {
    return grad * kPi / 180.0;
}

struct Vektor {
    double x, y;
};

Vektor operator*(double k, Vektor v) {
    return {k * v.x, k * v.y};
}
Vektor operator+(Vektor a, Vektor b) {
    return {a.x + b.x, a.y + b.y};
}

// The magnitudes q and r for which last + q·richtungQ + r·richtungR = 0.
struct Betraege {
    double q, r;
};
Betraege Gleichgewicht(Vektor last, Vektor richtungQ, Vektor richtungR) {
    const double det = richtungQ.x * richtungR.y - richtungQ.y * richtungR.x;
    return {(-last.x * richtungR.y + last.y * richtungR.x) / det,
            (-richtungQ.x * last.y + richtungQ.y * last.x) / det};
}

// What acts on a wedge besides the reactions: unit weight, surcharge on the ground
// (per horizontal metre), cohesion on the slip plane, a vertical load on the wedge.
struct Einwirkung {
    double gamma, p, c, v;
};

// One trial of a wedge whose wall face runs from (0, 0) down to (tan alpha, 1): the
// horizontal force on the wall and the tangent of the force's inclination, down positive.
struct Versuch {
    bool gueltig;
    double eh;
    double tanNeigung;
};

// The wall takes the opposite of the force q it exerts on the wedge.
double TanNeigung(Vektor q) {
    return -q.y / std::fabs(q.x);
}

// Active wedge behind the wall, slip plane from the foot at theta above the horizontal.
Versuch AktivVersuch(double alpha, double beta, double delta, double phi, Einwirkung e,
                     double theta) {
    const double a = Rad(alpha), b = Rad(beta), d = Rad(delta), p = Rad(phi), t = Rad(theta);
    const Vektor fuss{std::tan(a), 1.0};
    const Vektor aufwaerts{std::cos(t), -std::sin(t)}; // up the slip plane
    const double nenner = std::sin(t) - std::cos(t) * std::tan(b);
    const double l = (1.0 + std::tan(a) * std::tan(b)) / nenner; // length of the slip plane
    const Vektor oben = fuss + l * aufwaerts;                    // where it meets the ground
    if (!(nenner > 0.0 && oben.x > 0.0)) {
        return {false, 0.0, 0.0};
    }
    const double flaeche = 0.5 * std::fabs(fuss.x * oben.y - fuss.y * oben.x);
    const Vektor last = Vektor{0.0, e.gamma * flaeche + e.p * oben.x + e.v} + (e.c * l) * aufwaerts;
    // The wedge slides down the plane and down the wall: the friction on it acts upward.
    const Vektor normaleGleit{-std::sin(t), -std::cos(t)};
    const Vektor r = std::cos(p) * normaleGleit + std::sin(p) * aufwaerts;
    const Vektor normaleWand{std::cos(a), -std::sin(a)};
    const Vektor wandAufwaerts{-std::sin(a), -std::cos(a)};
    const Vektor q = std::cos(d) * normaleWand + std::sin(d) * wandAufwaerts;
    const Betraege k = Gleichgewicht(last, q, r);
    return {k.r > 0.0 || e.c > 0.0, k.q * q.x, TanNeigung(q)};
}

// Passive wedge in front of the wall face from (0, 0) to (tan alpha, 1), level ground in
// front; the wedge is pushed up its slip plane and up the wall. deltp is the program's
// passive friction: negative when the soil rubs the wall upward.
Versuch PassivVersuch(double alpha, double deltp, double phi, double theta) {
    const double a = Rad(alpha), dm = Rad(-deltp), p = Rad(phi), t = Rad(theta);
    const Vektor fuss{std::tan(a), 1.0};
    const Vektor aufwaerts{-std::cos(t), -std::sin(t)}; // up the slip plane, away from the wall
    const double l = 1.0 / std::sin(t);
    const Vektor oben = fuss + l * aufwaerts;
    if (!(oben.x < 0.0)) {
        return {false, 0.0, 0.0};
    }
    const double flaeche = 0.5 * std::fabs(fuss.x * oben.y - fuss.y * oben.x);
    const Vektor last{0.0, flaeche};
    const Vektor normaleGleit{std::sin(t), -std::cos(t)};
    const Vektor r = std::cos(p) * normaleGleit + std::sin(p) * (-1.0 * aufwaerts);
    const Vektor normaleWand{-std::cos(a), std::sin(a)};
    const Vektor wandAbwaerts{std::sin(a), std::cos(a)};
    const Vektor q = std::cos(dm) * normaleWand + std::sin(dm) * wandAbwaerts;
    const Betraege k = Gleichgewicht(last, q, r);
    return {k.q > 0.0 && k.r > 0.0, -k.q * q.x, TanNeigung(q)};
}

// The slip angle where the horizontal force is greatest (active) or least (passive),
// searched in steps of 0.01° over the open range, then by golden section.
struct Keil {
    double theta;
    Versuch versuch;
};
Keil Suche(const std::function<Versuch(double)>& versuch, double von, double bis, bool groesste) {
    const auto besser = [&](const Versuch& a, const Versuch& b) {
        return a.gueltig && (!b.gueltig || (groesste ? a.eh > b.eh : a.eh < b.eh));
    };
    constexpr double kSchritt = 0.01;
    Keil best{von, {false, 0.0, 0.0}};
    for (double t = von + kSchritt; t < bis; t += kSchritt) {
        const Versuch v = versuch(t);
        if (besser(v, best.versuch)) {
            best = {t, v};
        }
    }
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    double lo = best.theta - kSchritt, hi = best.theta + kSchritt;
    for (int i = 0; i < 100; ++i) {
        const double t1 = hi - g * (hi - lo), t2 = lo + g * (hi - lo);
        if (besser(versuch(t1), versuch(t2))) {
            hi = t2;
        } else {
            lo = t1;
        }
    }
    const double theta = (lo + hi) / 2.0;
    return {theta, versuch(theta)};
}

Keil Aktiv(double alpha, double beta, double delta, double phi, Einwirkung e) {
    return Suche([=](double t) { return AktivVersuch(alpha, beta, delta, phi, e, t); },
                 std::max(phi, beta), 90.0 + alpha, true);
}

Keil Passiv(double alpha, double deltp, double phi) {
    return Suche([=](double t) { return PassivVersuch(alpha, deltp, phi, t); }, 0.0, 90.0, false);
}

// One soil in front of and behind a wall with the lean alpha and the ground beta behind it.
C1ZirfCalc& Wand(CalcFixture& f, double alpha, double beta, double phi, double delta, double deltp,
                 double coh) {
    f.Schicht(20.0, 18, phi, delta, deltp, coh);
    f.in.wand_neigung = alpha;
    f.in.gela_neigung = beta;
    return f.Run();
}

// Leans of ±5° and ±10° under ground falling, level and rising away from the wall, with
// and without cohesion. For the wedge of the soil's weight (unit weight 1, height 1) Kagh
// = 2·Eh, for a surcharge of 1 Kaph = Eh; cohesion alone is searched on its own (the
// least reduction) and gives Kach = −Eh. The search finds the slip angle to about 1e-6°
// and the coefficients to about 1e-12; the inclination of the force is the direction of
// the wall's reaction, exact. The wedge factor of a vertical load on the layer's own
// wedge is that load's added horizontal force.
TEST(Wandneigung, ActiveCoefficientsAreThoseOfTheDrawnWedge) {
    constexpr double kPhi = 30.0, kDelta = 20.0;
    for (const double alpha : {-10.0, -5.0, 5.0, 10.0}) {
        for (const double beta : {-10.0, 0.0, 10.0}) {
            SCOPED_TRACE("alpha " + std::to_string(alpha) + ", beta " + std::to_string(beta));
            CalcFixture f;
            const C1Schicht& s = Wand(f, alpha, beta, kPhi, kDelta, -15.0, 10.0).Schicht[0];
            const Keil erde = Aktiv(alpha, beta, kDelta, kPhi, {1.0, 0.0, 0.0, 0.0});
            EXPECT_NEAR(s.kagh, 2.0 * erde.versuch.eh, 1e-9);
            EXPECT_NEAR(s.thetaA, erde.theta, 1e-4);
            EXPECT_NEAR(s.kaph, Aktiv(alpha, beta, kDelta, kPhi, {0.0, 1.0, 0.0, 0.0}).versuch.eh,
                        1e-9);
            EXPECT_NEAR(s.kach, -Aktiv(alpha, beta, kDelta, kPhi, {0.0, 0.0, 1.0, 0.0}).versuch.eh,
                        1e-9);
            EXPECT_NEAR(s.tanA, erde.versuch.tanNeigung, 1e-9);
            // The minimum earth pressure: friction angle 40°, wall friction 40·20/30.
            const double deltaMin = 40.0 * kDelta / kPhi;
            const Keil mindest = Aktiv(alpha, beta, deltaMin, 40.0, {1.0, 0.0, 0.0, 0.0});
            EXPECT_NEAR(s.kahm, 2.0 * mindest.versuch.eh, 1e-9);
            EXPECT_NEAR(s.tanM, mindest.versuch.tanNeigung, 1e-9);
            EXPECT_NEAR(s.keilH,
                        AktivVersuch(alpha, beta, kDelta, kPhi, {0.0, 0.0, 0.0, 1.0}, s.thetaA).eh,
                        1e-9);
        }
    }
}

// Two walls in φ 30°, δa 20°: lean +5° under ground falling 10°, and +10° under level
// ground. The wedge above gives 0.2703 and 0.3264 (the formula of the opposite lean gave
// 0.230 and 0.228): more than the vertical wall's, by Coulomb cos²φ/(1 + √h)² with
// h = sin(φ + δ)·sin(φ − β)/(cos δ·cos β): 0.75/1.72944² = 0.2508 and 0.75/1.63844² = 0.2794.
TEST(Wandneigung, FootUnderTheSoilRaisesTheActivePressure) {
    const struct {
        double alpha, beta, kagh, senkrecht;
    } faelle[] = {{5.0, -10.0, 0.2703, 0.2508}, {10.0, 0.0, 0.3264, 0.2794}};
    for (const auto& fall : faelle) {
        CalcFixture f;
        const C1Schicht& s = Wand(f, fall.alpha, fall.beta, 30.0, 20.0, -15.0, 0.0).Schicht[0];
        EXPECT_NEAR(s.kagh, fall.kagh, 5e-5) << fall.alpha;
        CalcFixture g;
        EXPECT_NEAR(Wand(g, 0.0, fall.beta, 30.0, 20.0, -15.0, 0.0).Schicht[0].kagh, fall.senkrecht,
                    5e-5);
    }
}

// In front of the wall the curved slip surface has no plane wedge to equal, but the lean
// must act on it as on the plane passive wedge of the drawn front face: a face overhanging
// the soil in front (positive lean) meets more resistance, one leaning back less; without
// wall friction the two stay within 5 % (the largest gap, 4.3 %, at −10°). The inclination
// of the resistance is the direction of the wall's reaction, exact, whatever the surface.
TEST(Wandneigung, PassiveResistanceFollowsTheDrawnFrontFace) {
    constexpr double kPhi = 30.0;
    for (const double deltp : {0.0, -15.0}) {
        CalcFixture f0;
        const C1Schicht& senkrecht = Wand(f0, 0.0, 0.0, kPhi, 0.0, deltp, 0.0).Schicht[0];
        const double keil0 = 2.0 * Passiv(0.0, deltp, kPhi).versuch.eh;
        for (const double alpha : {-10.0, -5.0, 5.0, 10.0}) {
            SCOPED_TRACE("alpha " + std::to_string(alpha) + ", deltp " + std::to_string(deltp));
            CalcFixture f;
            const C1Schicht& s = Wand(f, alpha, 0.0, kPhi, 0.0, deltp, 0.0).Schicht[0];
            const Keil keil = Passiv(alpha, deltp, kPhi);
            const double kph = 2.0 * keil.versuch.eh;
            EXPECT_EQ(s.kpgh > senkrecht.kpgh, kph > keil0);
            EXPECT_EQ(s.kpph > senkrecht.kpph, kph > keil0);
            // The cohesion's coefficient turns with the lean as the weight's does.
            CalcFixture fc0;
            CalcFixture fc;
            const double kpch0 = Wand(fc0, 0.0, 0.0, kPhi, 0.0, deltp, 10.0).Schicht[0].kpch;
            EXPECT_EQ(Wand(fc, alpha, 0.0, kPhi, 0.0, deltp, 10.0).Schicht[0].kpch > kpch0,
                      kph > keil0);
            if (deltp == 0.0) {
                EXPECT_NEAR(s.kpgh / kph, 1.0, 0.05);
            }
            EXPECT_NEAR(s.tanP, keil.versuch.tanNeigung, 1e-9);
        }
    }
}

// A wall whose foot reaches further under the retained soil carries more of it: from a
// lean of −20° (back into the soil) to +20° (foot under it) in steps of 1°, under ground
// falling, level and rising away from the wall, the active coefficients of the weight and
// of a surcharge never fall, and neither does the passive one of the front face, which
// overhangs the soil in front the more.
TEST(Wandneigung, CoefficientsNeverFallAsTheFootReachesUnderTheSoil) {
    constexpr double kPhi = 30.0, kDelta = 20.0, kDeltp = -15.0;
    for (const double beta : {-10.0, 0.0, 10.0}) {
        SCOPED_TRACE("beta " + std::to_string(beta));
        double kagh = 0.0, kaph = 0.0, kpgh = 0.0;
        for (int alpha = -20; alpha <= 20; ++alpha) {
            SCOPED_TRACE("alpha " + std::to_string(alpha));
            CalcFixture f;
            const C1Schicht& s = Wand(f, alpha, beta, kPhi, kDelta, kDeltp, 0.0).Schicht[0];
            EXPECT_GE(s.kagh, kagh);
            EXPECT_GE(s.kaph, kaph);
            EXPECT_GE(s.kpgh, kpgh);
            kagh = s.kagh;
            kaph = s.kaph;
            kpgh = s.kpgh;
        }
    }
}

} // namespace
