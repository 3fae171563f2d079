// The check of what the document does not give: an absent value is never read as its most
// unsafe meaning. What a run needs and does not find ends the run with a message naming
// element, record and attribute; what it can do without has the meaning the table of
// values (Eingabeangaben) gives it.

#include "host/Eingabeangaben.h"
#include "host/Eingabegrenzen.h"
#include "model/C1ZirfInput.h"
#include "platform/C1Exception.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kModul = "C1ZirfInput::PruefeAngaben";

// Whether the document gives the number in the element `element`.
bool Gegeben(const std::vector<C1ZirfInput::SZahl>& zahlen, const char* element,
             const std::string& attribut) {
    return std::any_of(zahlen.begin(), zahlen.end(), [&](const C1ZirfInput::SZahl& z) {
        return z.element == element && z.attribut == attribut;
    });
}

// What the value is, from the input's limits, in brackets; "" for a text.
std::string Was(const C1ZirfInput::SFehlt& f) {
    const zirf_input::Grenze* g = zirf_input::FindGrenze(f.element, f.attribut);
    return g == nullptr ? std::string() : std::string(" (") + g->was + ")";
}

std::string Meldung(const C1ZirfInput::SFehlt& f, const zirf_input::Angabe& a) {
    std::string grund = a.pflicht->grund;
    if (a.zweite != nullptr) {
        grund += ", hier oder in Element '" + std::string(a.zweite) + "'";
    }
    if (f.attribut.empty() || f.ohneElement) {
        const std::string was =
            f.attribut.empty() ? std::string() : " mit dem Attribut '" + f.attribut + "'";
        return "xml-Eingabedatei: Element '" + f.element + "'" + f.ort + " fehlt" + was + "; " +
               grund + ".";
    }
    if (a.wert == zirf_input::Wert::eigenschaft) {
        return "xml-Eingabedatei, Element '" + f.element +
               " objekt': die Eigenschaft mit dem Kurznamen \"" + f.attribut + "\"" + Was(f) +
               " fehlt oder hat keinen Wert (" + C1ZirfInput::kEigenschaftWert + "); " + grund +
               ".";
    }
    return "xml-Eingabedatei, Element '" + f.element + "'" + f.ort + ": Attribut '" + f.attribut +
           "'" + Was(f) + " fehlt; " + grund + ".";
}

} // namespace

void C1ZirfInput::PruefeAngaben() const {
    for (const SFehlt& f : fehlend) {
        // Neither of two sections is read: what the user wrote in them would be lost.
        if (f.doppelt) {
            throw C1Exception("xml-Eingabedatei: Element '" + f.element +
                                  "' steht mehr als einmal in 'input'; keines wird gelesen. "
                                  "Jeder Abschnitt steht höchstens einmal in der Eingabe.",
                              kModul);
        }
        const zirf_input::Angabe* a = zirf_input::FindAngabe(f.element, f.attribut);
        // A value the table does not know is taken as needed: nothing says its absence is
        // safe.
        if (a == nullptr) {
            throw C1Exception("xml-Eingabedatei, Element '" + f.element + "'" + f.ort +
                                  ": Attribut '" + f.attribut + "' fehlt.",
                              kModul);
        }
        if (a->pflicht == nullptr ||
            !a->pflicht->gilt(*this, zirf_input::NummerIm(a->attribut, f.attribut))) {
            continue;
        }
        if (a->zweite != nullptr && Gegeben(zahlen, a->zweite, f.attribut)) {
            continue;
        }
        throw C1Exception(Meldung(f, *a), kModul);
    }
}
