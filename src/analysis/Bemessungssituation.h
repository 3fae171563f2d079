#pragma once

// The design situation a run computes in, as the input chooses it (`steu` `lastfall`) and
// as a combination's action kind names it ("STR,GEO-2 BS-T"), and how a factor is written.

#include <string>
#include <vector>

namespace bemessungssituation {

struct Situation {
    const char* kurz; // "BS-P"
    // Its name as it follows "in der" (and "der" of a genitive): "ständigen
    // Bemessungssituation".
    const char* nameInDer;
};

// The situation of the input's `lastfall` (1 to 3, the attribute plus 1).
Situation Von(int lastfall);

// The situations an action kind names, each token "BS-" and its letters in upper case, in
// the order written ("STR,GEO-2 BS-T" names "BS-T"; "STR,GEO" names none).
std::vector<std::string> GenannteSituationen(const std::string& art);

// A factor as the report and the messages write it: to the hundredth, to the thousandth
// where it has a third decimal (a mixed gammaG of 1.275).
std::string FaktorText(double f);

// Where the input gives the partial factor of the passive resistance of the situation
// `lastfall` (1 to 3): "teil gep1".
std::string GepAttribut(int lastfall);

} // namespace bemessungssituation
