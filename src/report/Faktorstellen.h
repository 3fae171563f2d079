#pragma once

// How many decimals a factor of a report row prints, so that a reader recomputes the row
// from the print: the factor times (or the divisor of) the value printed beside it gives
// the printed result. A factor such as eta_p / gamma_Ep = 0.714... printed as 0.71 moves
// a product of 93 kN/m by 0.4 kN/m; the row prints as many decimals as its result needs.

#include "report/C1Wert.h"

namespace faktorstellen {

// The decimals of a factor f whose row prints f · wert with `stellenErgebnis` decimals:
// the fewest with which the printed factor moves the product by no more than a tenth of
// its last printed digit; a factor with fewer digits prints them all.
int Produkt(double f, double wert, int stellenErgebnis);

// The decimals of a divisor d whose row prints wert / d with `stellenErgebnis` decimals.
int Quotient(double d, double wert, int stellenErgebnis);

// The decimals of a value as given (an input's strength, area or partial factor): as many
// as it has, so that what is computed from it recomputes from the print.
int Genau(double wert);

// The factor as a value of its row, with the decimals it needs.
inline C1Wert Faktor(double f, double wert, int stellenErgebnis) {
    return C1Wert::MitStellen(f, Produkt(f, wert, stellenErgebnis));
}
inline C1Wert Teiler(double d, double wert, int stellenErgebnis) {
    return C1Wert::MitStellen(d, Quotient(d, wert, stellenErgebnis));
}
inline C1Wert Gegeben(double wert) {
    return C1Wert::MitStellen(wert, Genau(wert));
}

} // namespace faktorstellen
