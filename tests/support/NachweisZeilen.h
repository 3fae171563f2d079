#pragma once

// The lines of a call's stderr that say a check the wall fails, told apart from the rest:
// a test of messages looks past a wall's verdicts, and a test of verdicts at them alone.

#include <sstream>
#include <string>

inline bool SagtNichtErfuellt(const std::string& zeile) {
    return zeile.rfind("zirf: ", 0) == 0 &&
           zeile.find(": Nachweis nicht erfüllt: ") != std::string::npos;
}

// The lines that say a failing check (keep true) or all the others, each with its newline.
inline std::string NachweisZeilen(const std::string& err, bool nichtErfuellte = true) {
    std::istringstream zeilen(err);
    std::string zeile;
    std::string gewaehlt;
    while (std::getline(zeilen, zeile)) {
        if (SagtNichtErfuellt(zeile) == nichtErfuellte) {
            gewaehlt += zeile + "\n";
        }
    }
    return gewaehlt;
}

inline std::string OhneNachweisZeilen(const std::string& err) {
    return NachweisZeilen(err, false);
}
