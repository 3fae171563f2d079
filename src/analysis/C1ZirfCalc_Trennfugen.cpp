// The cuts of the deep slip line's body in layered soil. Where the line crosses from one
// soil into another, the body is cut by a vertical through the crossing point into
// segments, each resting on its own soil's friction (after Ranke and Ostermayer). The cut
// carries the active earth pressure of the soil column above the line there, horizontal
// (no friction on a cut through the soil): the segment nearer the anchor pushes the one
// nearer the wall toward it. The two forces cancel in the horizontal sum, but the
// segments turn them into shares of the anchor force with their own friction angles, so
// the cut force changes the possible anchor force wherever the anchor is inclined.

#include "model/C1ZirfCalc.h"

#include "base/Trace.h"
#include "model/C1ZirfInput.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this the segment's equilibrium has no finite anchor force (CalcTGFKraefte says so).
constexpr double kMinNenner = 1e-9;

// The area under a straight pressure line from eo to eu over the height h where it is
// positive: soil takes no tension.
double FlaechePositiv(double eo, double eu, double h) {
    if (eo >= 0.0 && eu >= 0.0) {
        return (eo + eu) / 2.0 * h;
    }
    if (eo <= 0.0 && eu <= 0.0) {
        return 0.0;
    }
    const double positiv = std::max(eo, eu);
    return positiv * positiv / (std::fabs(eo) + std::fabs(eu)) * h / 2.0;
}

} // namespace

double C1ZirfCalc::BermeDickeTGF(double x) const {
    const C1ZirfInput& in = *pInput;
    if (in.mitberme != 1 || x <= xBerme) {
        return 0.0;
    }
    // From 0 at the berm's toe up its slope to berme_dicke, as BermeGewichtTGF weighs it.
    const double rampe = std::max(xBermeFuss - xBerme, 0.0);
    return x < xBerme + rampe ? in.berme_dicke * (x - xBerme) / rampe : in.berme_dicke;
}

double C1ZirfCalc::ErddruckSaeuleTGF(double x, double yBis, double p) const {
    const double tanBeta = std::tan(pInput->gela_neigung / GradFaktor);
    const double yBoden = yGelaende - (x - xGelaende) * tanBeta;
    // The coefficients of the substitute wall: a vertical face without wall friction under
    // the ground's slope. The soil's weight is effective (below the water level behind the
    // wall under buoyancy): the cut's pore water is a force of its own.
    double sigma = 0.0;
    double E = 0.0;
    for (int n = iErsteSchicht; n <= iLetzteSchicht; ++n) {
        const C1Schicht& s = Schicht[n];
        // The first layer with weight reaches up to the ground, wherever the ground is.
        const double oben = n == iErsteSchicht ? yBoden : std::max(s.yo, yBoden);
        const double unten = n == iLetzteSchicht ? yBis : std::min(s.yu, yBis);
        if (unten > oben) {
            const double h = unten - oben;
            const double eo = s.kaghT * sigma + s.kaphT * p - s.cAT;
            sigma += s.gammaEff * h;
            const double eu = s.kaghT * sigma + s.kaphT * p - s.cAT;
            E += FlaechePositiv(eo, eu, h);
        }
        if (unten >= yBis) {
            break;
        }
    }
    return E;
}

void C1ZirfCalc::CalcTrennfugenTGF(const KombiFaktoren& f) {
    const C1ZirfInput& in = *pInput;
    ETrennfugeG.Clear();
    ETrennfugeQ.Clear();
    // The uniform surcharges of the load state: the permanent ones in both sets, the
    // variable ones in the variable set where they lower the possible force.
    double pG = 0.0;
    double pQ = 0.0;
    for (int r = 0; r < nLastfaelle; ++r) {
        if (f.F(r) > 0.0) {
            (std::max(1, r) == 1 ? pG : pQ) += lastAktiv[r];
        }
    }
    const double alphaA = in.ankerneigung / GradFaktor;
    // A force E toward the soil on segment k changes the horizontal anchor force by
    // E·(1 − sin αA·sin w / cos(w − αA)), w = phi − theta (CalcTGFKraefte).
    const auto anteil = [&](int k, double& wirkung) {
        const double w = phiAbschnitt[k] / GradFaktor - thetaTGF;
        const double nenner = std::cos(w - alphaA);
        if (!(nenner > kMinNenner)) {
            return false;
        }
        wirkung = std::sin(alphaA) * std::sin(w) / nenner;
        return true;
    };
    for (int k = 0; k + 1 < nAbschnitte; ++k) {
        const double x = xAbschnitt[k];
        const double y = yAbschnitt[k];
        const double pBerme = BermeDickeTGF(x) * in.berme_gamma;
        const double EG = ErddruckSaeuleTGF(x, y, pG + pBerme);
        const double EQ = ErddruckSaeuleTGF(x, y, pG + pBerme + pQ);
        ETrennfugeG[k] = ETrennfugeQ[k] = EG;
        // The cut pushes segment k toward the soil and segment k + 1 toward the wall: per
        // unit of E the anchor force changes by the difference of their shares. The
        // variable loads count where their pressure lowers it.
        double gAnker = 0.0;
        double gWand = 0.0;
        if (anteil(k, gAnker) && anteil(k + 1, gWand) && (gWand - gAnker) * (EQ - EG) < 0.0) {
            ETrennfugeQ[k] = EQ;
        }
        TracePrintf("\nTGF: Trennfuge %d  x %6.3f  y %6.3f  EG %7.1f  EQ %7.1f", k + 1, x, y,
                    ETrennfugeG[k], ETrennfugeQ[k]);
    }
}
