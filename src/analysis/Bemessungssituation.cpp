/*
 * Maps a run's load case to its design situation, finds the situations an action kind names, and
 * formats factors and attribute names. Von clamps the load case onto the situation table.
 * GenannteSituationen upper-cases the text once, then scans it for each "BS-" and keeps the prefix
 * with the letters after it.
 */
#include "analysis/Bemessungssituation.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace bemessungssituation {

namespace {

// Von indexes this table by lastfall minus 1, so the order must stay P, T, A.
constexpr std::array<Situation, 3> kSituationen = {{
    {"BS-P", "ständigen Bemessungssituation"},
    {"BS-T", "vorübergehenden Bemessungssituation"},
    {"BS-A", "außergewöhnlichen Bemessungssituation"},
}};

constexpr const char* kVorsilbe = "BS-";
constexpr double kHundertstel = 100.0;
// A factor closer than this to its hundredths is written with two decimals.
constexpr double kDezimalToleranz = 1e-9;

bool IstBuchstabe(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

std::string Gross(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

} // namespace

Situation Von(int lastfall) {
    // Any load case outside 1 to 3 falls to the last entry: 0 or 4 gives index 2, "BS-A".
    const std::size_t i = lastfall >= 1 && lastfall <= static_cast<int>(kSituationen.size())
                              ? static_cast<std::size_t>(lastfall - 1)
                              : kSituationen.size() - 1;
    return kSituationen.at(i);
}

std::vector<std::string> GenannteSituationen(const std::string& art) {
    const std::string gross = Gross(art);
    const std::string vorsilbe = kVorsilbe;
    std::vector<std::string> genannt;
    for (std::size_t p = gross.find(vorsilbe); p != std::string::npos;
         p = gross.find(vorsilbe, p + 1)) {
        // "BS-" inside a word ("ABS-...") names no situation.
        if (p > 0 && IstBuchstabe(gross[p - 1])) {
            continue;
        }
        std::size_t ende = p + vorsilbe.size();
        while (ende < gross.size() && IstBuchstabe(gross[ende])) {
            ++ende;
        }
        // A bare "BS-" with no letter after it names nothing and is dropped.
        if (ende > p + vorsilbe.size()) {
            genannt.push_back(gross.substr(p, ende - p));
        }
    }
    return genannt;
}

std::string FaktorText(double f) {
    // For 1.275, 127.5 lies 0.5 from 128, so "%.3f" gives "1.275". For 1.35, 135 is within the
    // tolerance, so it gives "1.35".
    const bool hundertstel =
        std::fabs(f * kHundertstel - std::round(f * kHundertstel)) < kDezimalToleranz;
    char text[32];
    std::snprintf(text, sizeof text, hundertstel ? "%.2f" : "%.3f", f);
    return text;
}

std::string GepAttribut(int lastfall) {
    return "teil gep" + std::to_string(lastfall);
}

} // namespace bemessungssituation
