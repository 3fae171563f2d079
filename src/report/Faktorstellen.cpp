#include "report/Faktorstellen.h"

#include <algorithm>
#include <cmath>

namespace {

// More decimals than these no row prints: a factor that needs them is no decimal number
// (a quotient such as 1/1.4), and six decimals move a product of 2000 kN/m by a
// thousandth.
constexpr int kHoechstens = 6;
// The share of the result's last digit that the factor's rounding may take.
constexpr double kAnteilLetzteStelle = 0.1;
// A value as given holds its digits up to this share of itself.
constexpr double kRelativGenau = 1e-9;

double Gerundet(double v, int stellen) {
    const double skala = std::pow(10.0, stellen);
    return std::round(v * skala) / skala;
}

double Grenze(int stellenErgebnis) {
    return kAnteilLetzteStelle * std::pow(10.0, -stellenErgebnis);
}

// The fewest decimals for which `fehler` (of the factor rounded to them) is within bounds.
template <class Fehler> int Wenigste(double f, double wert, Fehler fehler) {
    // A row without a number to recompute prints the field's decimals.
    if (!std::isfinite(f) || !std::isfinite(wert)) {
        return 0;
    }
    for (int stellen = 0; stellen < kHoechstens; ++stellen) {
        if (fehler(Gerundet(f, stellen))) {
            return stellen;
        }
    }
    return kHoechstens;
}

} // namespace

namespace faktorstellen {

int Produkt(double f, double wert, int stellenErgebnis) {
    const double grenze = Grenze(stellenErgebnis);
    return Wenigste(f, wert, [&](double g) { return std::fabs(wert * (g - f)) <= grenze; });
}

int Quotient(double d, double wert, int stellenErgebnis) {
    const double grenze = Grenze(stellenErgebnis);
    if (d == 0.0) {
        return 0;
    }
    return Wenigste(d, wert,
                    [&](double g) { return g != 0.0 && std::fabs(wert / g - wert / d) <= grenze; });
}

int Genau(double wert) {
    const double grenze = kRelativGenau * std::max(1.0, std::fabs(wert));
    return Wenigste(wert, 0.0, [&](double g) { return std::fabs(g - wert) <= grenze; });
}

} // namespace faktorstellen
