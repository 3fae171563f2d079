/*
 * Reads the whole input document into C1ZirfInput and judges the numbers it gives. ReadAll clears
 * the three lists and runs the section readers in a fixed order. While they read, each number is
 * noted in `zahlen` and each absent or doubled section or attribute in `fehlend`. The load cases
 * are then collected and the superposition is read. Once every section is in, PruefeGrenzen
 * compares each noted number with its limit and ends the run at the first one outside it.
 */
#include "model/C1ZirfInput.h"

#include "host/Eingabegrenzen.h"
#include "platform/C1Exception.h"

#include <cstdio>
#include <string>
#include <string_view>

// A section is taken only when it stands exactly once under `input`; both absent and doubled
// sections return 0 and are noted, so no reader ever takes one of two copies.
QEDOM_HANDLE C1ZirfInput::FindSection(const char* name) {
    const QEDOM_HANDLE section = QEDOM_FindFirstChild(hInput, name);
    const bool doppelt = section != 0 && QEDOM_FindNextChild(section, name) != 0;
    if (section == 0 || doppelt) {
        fehlend.push_back({name, std::string(), std::string(), section == 0, doppelt});
        return 0;
    }
    return section;
}

namespace {

// 32 characters hold any double that %g or %.10g writes, so the text is never cut.
std::string Zahl(double v, const char* format = "%g") {
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// A limit with all its digits up to 2147483647, the largest whole number an attribute holds.
std::string Grenzzahl(double v) {
    return Zahl(v, "%.10g");
}

// What the message adds to what the value is.
const char* Zusatz(zirf_input::Ausserdem a) {
    switch (a) {
    case zirf_input::Ausserdem::null:
        return "; 0 für nicht angegeben";
    case zirf_input::Ausserdem::abgeschnitten:
        return "; als ganze Zahl genommen";
    case zirf_input::Ausserdem::nichts:
    case zirf_input::Ausserdem::nullOderKleiner:
        break;
    }
    return "";
}

} // namespace

// Example: element "bode gruppe", ort " nr 2 (\"Sand\")", attribut "phi" gives "Element 'bode
// gruppe' nr 2 (\"Sand\"): Attribut 'phi'"; a property is named by its Kurzname instead, and its
// ort is not used.
std::string C1ZirfInput::SZahl::Wo() const {
    if (eigenschaft) {
        return "Element '" + element + " objekt Eigenschaft' (Kurzname \"" + attribut +
               "\"): Attribut '" + kEigenschaftWert + "'";
    }
    return "Element '" + element + "'" + ort + ": Attribut '" + attribut + "'";
}

// A number whose element and attribute have no entry in the limits table is not judged.
void C1ZirfInput::PruefeGrenzen() const {
    for (const SZahl& z : zahlen) {
        const zirf_input::Grenze* g = zirf_input::FindGrenze(z.element, z.attribut);
        if (g == nullptr || zirf_input::InnerhalbGrenze(*g, z.wert)) {
            continue;
        }
        // Degrees follow the number directly, every other unit after a blank.
        const std::string_view e = g->einheit;
        const std::string einheit = e.empty() || e == "°" ? std::string(e) : " " + std::string(e);
        throw C1Exception("xml-Eingabedatei, " + z.Wo() + " = " + Zahl(z.wert) +
                              " liegt nicht zwischen " + Grenzzahl(g->min) + " und " +
                              Grenzzahl(g->max) + einheit + " (" + g->was + Zusatz(g->ausserdem) +
                              ")",
                          "C1ZirfInput::PruefeGrenzen");
    }
}

// Clearing first keeps a second call from judging numbers or gaps left by the first.
int C1ZirfInput::ReadAll() {
    zahlen.clear();
    fehlend.clear();
    hinweise.clear();
    // The results of the section readers are of no interest; a reader that cannot go on
    // raises an error.
    static constexpr int (C1ZirfInput::*kSectionReaders[])() = {
        &C1ZirfInput::ReadInfo, &C1ZirfInput::ReadAllg, &C1ZirfInput::ReadSteu,
        &C1ZirfInput::ReadGeom, &C1ZirfInput::ReadMate, &C1ZirfInput::ReadBode,
        &C1ZirfInput::ReadBome, &C1ZirfInput::ReadLast, &C1ZirfInput::ReadEinw,
        &C1ZirfInput::ReadTeil, &C1ZirfInput::ReadAusg};
    // The order matters: steu comes before bome, so bome's compaction values win, and bode, which
    // switches the earth resistance off, comes before bome, which may switch it on.
    for (const auto reader : kSectionReaders) {
        (this->*reader)();
    }
    CollectLastfaelle();
    const int result = ReadLastUeberlagerung();
    // Runs last so that the numbers from every section, including the superposition, are judged.
    PruefeGrenzen();
    return result;
}
