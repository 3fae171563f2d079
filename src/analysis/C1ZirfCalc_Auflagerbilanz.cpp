// The horizontal forces of the anchored wall in the state its depth is designed for: the
// earth support's check compares the passive force this system mobilises with the design
// passive resistance, and prints the forces' balance.

#include "model/C1ZirfCalc.h"

#include "base/Trace.h"
#include "beam/C1Traeger.h"
#include "model/C1ZirfInput.h"

#include <cmath>

void C1ZirfCalc::SetzeAuflagerbilanz(const C1Traeger& bemessung, const std::vector<double>& koeff,
                                     int fuss, int anker) {
    auflagerbilanz = {};
    const auto g = static_cast<std::size_t>(iZustand);
    if (g >= anteilPassivNoetig.size() || !std::isfinite(anteilPassivNoetig[g])) {
        return;
    }
    // The share the state needs, not the one the internal forces take: where it needs more
    // than its design share, the check shows that force against Eph,d.
    auflagerbilanz.anteil = anteilPassivNoetig[g];
    // The design loads of the retained side are what the beam's supports carry of them.
    for (std::size_t c = 0; c < koeff.size(); ++c) {
        const int Lf = static_cast<int>(c) + 1;
        auflagerbilanz.Ead += koeff[c] * (bemessung.GetAuflagerkraft(Lf, anker) +
                                          bemessung.GetAuflagerkraft(Lf, fuss));
    }
    auflagerbilanz.gesetzt = true;
}

void C1ZirfCalc::SchliesseAuflagerbilanz(double momentAktiv, double hebel) {
    // The design wall's moments about the anchor and about the foot, with the iteration's
    // sums (the figures' own resultants): about the anchor the retained side and the foot
    // force C against the mobilised passive force Bh,d at the lever r; about the foot the
    // anchor force against the retained side and Bh,d. A free foot has no foot force.
    Auflagerbilanz& b = auflagerbilanz;
    const double a = t - yAnker;
    if (!b.gesetzt || a <= 0.0 || hebel <= 0.0) {
        BhdFuss = b.C = b.Ad = 0.0;
        return;
    }
    const double f = gep != 0.0 ? pInput->eta_p / gep : 0.0;
    const double bhd = f != 0.0 ? b.anteil / f * ephd : 0.0;
    b.C = einspannung > 0.0 ? (bhd * hebel - momentAktiv) / a : 0.0;
    BhdFuss = b.C * a / hebel;
    // SMFuss holds the retained side's moment about the foot less that of Eph,d.
    const double bh = momentAktiv / hebel + BhdFuss;
    b.Ad = (SMFuss + (ephd - bh) * (a - hebel)) / a;
    TracePrintf("\nBilanz: Ead %8.2f  Ad %8.2f  Bhd %8.2f  C %8.2f", b.Ead, b.Ad, bh, b.C);
}
