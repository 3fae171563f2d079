// A strut props the wall with a horizontal force and reaches into no soil: what the input
// gives only for a ground anchor (its inclination, length, tip, spacing and material) acts
// on nothing. The run says so, so that no one takes the results for those of an inclined
// anchor.

#include "model/C1ZirfCalc.h"

#include "model/C1ZirfInput.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kAnkermaterial = "mate anker";

std::string Zahl(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Why the strut leaves the input unused, after the attribute or element it names.
constexpr const char* kWeilSteife =
    " nicht verwendet, da das Auflager eine Steife ist (Element 'geom', Attribut 'anker' = 0): ";
constexpr const char* kNurGleitfuge =
    "nur die Nachweise eines Erdankers mit tiefer Gleitfuge (anker = 1) lesen ";

struct Unbenutzt {
    const char* attribut;
    double wert;
    std::string grund;
};

// The attributes of `mate anker` the document gives with a value, its name first.
std::string AngabenAnkermaterial(const C1ZirfInput& in) {
    std::string angaben = in.ankerName.empty() ? "" : "Name";
    for (const C1ZirfInput::SZahl& z : in.zahlen) {
        if (z.element == kAnkermaterial && z.wert != 0.0) {
            angaben += (angaben.empty() ? "" : ", ") + z.attribut;
        }
    }
    return angaben;
}

} // namespace

void C1ZirfCalc::HinweiseSteife() const {
    const C1ZirfInput& in = *pInput;
    if (!in.MitSteife()) {
        return;
    }
    const std::string gleitfuge = kNurGleitfuge;
    for (const Unbenutzt& u : {
             Unbenutzt{"ankerneigung", in.ankerneigung, "ihre Kraft wirkt waagerecht"},
             Unbenutzt{"ankerlaenge", in.ankerlaenge, "nur ein Erdanker reicht in den Boden"},
             Unbenutzt{"ankerspitze", in.ankerspitze, gleitfuge + "die Ankerspitze"},
             Unbenutzt{"ankerabstand", in.ankerabstand, gleitfuge + "den Ankerabstand"},
         }) {
        if (u.wert != 0.0) {
            Hinweis(std::string("xml-Eingabedatei, Element 'geom': Attribut '") + u.attribut +
                    "' = " + Zahl(u.wert) + " wird" + kWeilSteife + u.grund + ".");
        }
    }
    const std::string angaben = AngabenAnkermaterial(in);
    if (!angaben.empty()) {
        Hinweis(std::string("xml-Eingabedatei, Element '") + kAnkermaterial + "': die Angaben " +
                angaben + " werden" + kWeilSteife + gleitfuge + "das Ankermaterial.");
    }
}
