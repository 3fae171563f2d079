// The horizontal forces of the anchored wall in the state its depth is designed for: the
// earth support's check compares the passive force this system needs with the design
// passive resistance, and prints the forces' balance of the beam whose anchor force every
// chapter takes.

#include "model/C1ZirfCalc.h"

#include "base/Trace.h"
#include "beam/C1Traeger.h"
#include "model/C1ZirfInput.h"

#include <cmath>

void C1ZirfCalc::SetzeAuflagerbilanz(const wand::Bemessung& linie, const C1Traeger& bemessung,
                                     const std::vector<double>& koeff, const C1Traeger& passiv,
                                     int fuss, int anker) {
    auflagerbilanz = {};
    const auto g = static_cast<std::size_t>(iZustand);
    if (g >= anteilPassivNoetig.size() || !std::isfinite(anteilPassivNoetig[g]) ||
        bemessungsSchar.HatEigenesSystem(g)) {
        return;
    }
    Auflagerbilanz& b = auflagerbilanz;
    // The share the state needs, not the one the internal forces take: where it needs more
    // than its design share, the check shows that force against Eph,d.
    b.anteil = anteilPassivNoetig[g];
    b.haelt = anteilPassivZustand.at(g) == anteilPassivNoetig[g];
    // The design loads of the retained side are what the beam's supports carry of them.
    for (std::size_t c = 0; c < koeff.size(); ++c) {
        const int Lf = static_cast<int>(c) + 1;
        b.Ead += koeff[c] *
                 (bemessung.GetAuflagerkraft(Lf, anker) + bemessung.GetAuflagerkraft(Lf, fuss));
    }
    // The beam's supports hold the rest: the anchor and (against the excavation's side,
    // hence the sign) the foot.
    b.Ad = linie.Auflagerkraft(anker);
    // (A free foot that holds has none; one that does not needs the force the beam shows.)
    b.C = einspannung > 0.0 || !b.haelt ? -linie.Auflagerkraft(fuss) : 0.0;
    b.Bh = b.Ead + b.C - b.Ad;
    b.gesetzt = true;
}

void C1ZirfCalc::SchliesseAuflagerbilanz(double momentAktiv, double hebel) {
    // About the anchor the retained side and the foot force C hold the passive force the
    // state needs at the lever r of the iteration's figure. A free foot has no foot force.
    Auflagerbilanz& b = auflagerbilanz;
    const double a = t - yAnker;
    if (!b.gesetzt || a <= 0.0 || hebel <= 0.0) {
        BhdFuss = b.Cnoetig = 0.0;
        return;
    }
    const double f = gep != 0.0 ? pInput->eta_p / gep : 0.0;
    const double bhd = f != 0.0 ? b.anteil / f * ephd : 0.0;
    b.Cnoetig = einspannung > 0.0 ? (bhd * hebel - momentAktiv) / a : 0.0;
    BhdFuss = b.Cnoetig * a / hebel;
    TracePrintf("\nBilanz: Ead %8.2f  Ad %8.2f  Bh %8.2f  C %8.2f  Cnoetig %8.2f", b.Ead, b.Ad,
                b.Bh, b.C, b.Cnoetig);
}
