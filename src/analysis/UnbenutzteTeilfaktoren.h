#pragma once

// The partial factors a document gives and no calculation of its run takes, grouped by why
// not: those of a kind that no calculation of the program takes (gamma_q, gamma_a, ggr, ggl),
// and those that the run's design situation or wall does not take (the factors of the other
// situations, gammaG of a wall that nothing loads with it, the factor of the pressure at rest
// without its mode). The suite's host writes the whole table into every document, so none of
// them is a warning: the report's chapter of the design situation names them, with why.

#include <string>
#include <vector>

class C1ZirfCalc;
class C1ZirfInput;

namespace teilfaktoren {

struct UnbenutzteGruppe {
    std::string attribute; // "teil ggr1, ggr2, lastUeberlagerung sicherheitsbeiwerte gamma_a_1"
    std::string grund;     // why the run takes them not
};

// The groups in document order of their first factor.
std::vector<UnbenutzteGruppe> Unbenutzte(const C1ZirfCalc& calc, const C1ZirfInput& in);

// "ständigen Bemessungssituation BS-P (steu lastfall 0)"
std::string SituationText(const C1ZirfInput& in);

} // namespace teilfaktoren
