/*
 * Guards the report's checks against values that are not finite numbers and judges verdicts on
 * values as their rows print them, so that a verdict matches the digits beside it.
 */
#include "report/ReportPruefung.h"

#include "platform/C1Exception.h"
#include "platform/FailedChecks.h"
#include "report/C1RTFX.h"
#include "report/C1ZeilenFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

void PruefePositiv(double value, const char* element, const char* attribut) {
    // Written as a negated comparison so that NaN also throws.
    if (!(value > 0.0)) {
        throw C1Exception(std::string("xml-Eingabedatei, Element '") + element + "': Attribut '" +
                              attribut +
                              "' fehlt oder ist nicht größer als 0; der Nachweis teilt durch "
                              "diesen Wert",
                          "C1ZirfReport");
    }
}

std::optional<double> Endlich(double value) {
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

bool SindZahlen(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

std::optional<double> Ausnutzung(double einwirkung, double widerstand) {
    if (!SindZahlen({einwirkung, widerstand})) {
        return std::nullopt;
    }
    if (widerstand != 0.0) {
        // A quotient beyond the range of a double is no number either.
        return Endlich(einwirkung / widerstand);
    }
    if (einwirkung == 0.0) {
        return 0.0;
    }
    return std::nullopt;
}

bool Eingehalten(double einwirkung, double widerstand) {
    if (!SindZahlen({einwirkung, widerstand})) {
        return false;
    }
    // With a non-positive resistance the plain comparison decides: 0 against 0 passes, 5 against
    // -2 fails.
    if (widerstand > 0.0) {
        return einwirkung / widerstand <= 1.0;
    }
    return einwirkung <= widerstand;
}

// Rounds through fixed-format text: 0.99951 with 3 decimals prints "1.000" and reads back as 1.0.
double Gedruckt(double value, int decimals) {
    if (!std::isfinite(value)) {
        return value;
    }
    std::array<char, 400> text{};
    const auto geschrieben = std::to_chars(text.data(), text.data() + text.size(), value,
                                           std::chars_format::fixed, decimals);
    // A value whose fixed text exceeds the buffer comes back unrounded.
    if (geschrieben.ec != std::errc()) {
        return value;
    }
    double gelesen = value;
    // The parse result is not checked; gelesen starts as value, so a failed parse returns the
    // input.
    std::from_chars(text.data(), geschrieben.ptr, gelesen);
    return gelesen;
}

std::string GedrucktText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return {};
    }
    const C1Wert wert[] = {value};
    return FormatZeile("%." + std::to_string(decimals) + "f", wert);
}

bool EingehaltenWieAusnutzung(double einwirkung, double widerstand, int decimals) {
    if (SindZahlen({einwirkung, widerstand}) && widerstand > 0.0) {
        // A utilisation of 1.0004 prints as 1.000 with 3 decimals and passes.
        return Gedruckt(einwirkung / widerstand, decimals) <= 1.0;
    }
    return Eingehalten(einwirkung, widerstand);
}

bool EingehaltenWieGedruckt(double einwirkung, double widerstand, double toleranz, int decimals) {
    // Both tests must hold: with 1 decimal and toleranz 1.001, 100.04 against 100.0 passes (100.0
    // ≤ 100.0 printed, 100.04 ≤ 100.1), while 100.2 fails on its printed value.
    return SindZahlen({einwirkung, widerstand}) &&
           Gedruckt(einwirkung, decimals) <= Gedruckt(widerstand, decimals) &&
           einwirkung <= widerstand * toleranz;
}

bool AusnutzungEingehalten(std::optional<double> ausnutzung, int decimals) {
    return ausnutzung && Gedruckt(*ausnutzung, decimals) <= 1.0;
}

int WriteAusnutzung(C1RTFX& rtf, int id, std::optional<double> ausnutzung) {
    return ausnutzung ? rtf.WriteEintrag(id, {*ausnutzung}) : rtf.WriteEintrag(id);
}

void NoteNichtErfuellt(const char* nachweis, std::optional<double> ausnutzung, int decimals,
                       const std::string& zustand) {
    std::string gedruckt;
    // Without a utilisation the noted value stays an empty string.
    if (ausnutzung) {
        // Written as the row writes it, so that the two never differ in a digit.
        gedruckt = GedrucktText(*ausnutzung, decimals);
    }
    QEL_NoteFailedCheck({nachweis, gedruckt, zustand});
}
