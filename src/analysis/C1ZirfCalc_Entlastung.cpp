// Permanent loads that relieve the wall: a negative surcharge and a horizontal force on the
// wall that points away from the excavation. Multiplied by the load case's gammaG they
// would relieve the more, the larger the factor; they take gammaG,inf instead.

#include "model/C1ZirfCalc.h"

#include "analysis/Bemessungssituation.h"
#include "analysis/Einbindung.h"
#include "earthpressure/Lastmeldung.h"
#include "model/C1ZirfInput.h"
#include "model/KombiRegel.h"

#include <algorithm>

double C1ZirfCalc::GroessterFaktor(int lf) const {
    if (MitAnker() && lf <= 1) {
        // The anchored wall takes load case 1 with gammaG, whatever its rule says.
        return GammaGDerSituation();
    }
    double groesster = 0.0;
    for (const C1ZirfInput::LFKombi& k : pInput->kombi) {
        // A rule that does not read as written the wall's input check refuses by name.
        if (einbindung::IstStrGeo(k.art) && KombiRegelFehler(k.regel).empty()) {
            groesster = std::max(groesster, KombiFaktoren::Parse(k.regel).F(lf));
        }
    }
    return groesster;
}

double C1ZirfCalc::EntlastungsAnteil(int lf) const {
    const double faktor = GroessterFaktor(lf);
    return faktor > kGammaGInf ? kGammaGInf / faktor : 1.0;
}

bool C1ZirfCalc::IstStaendigeLast(int lf) const {
    return lf == 1 || IstStaendigerLastfall(lf);
}

double C1ZirfCalc::FlaechenEntlastungAbzug(int k) const {
    return IstStaendigeLast(k) ? EntlastungsAnteil(k) - 1.0 : 0.0;
}

bool C1ZirfCalc::EntlastetWand(const Wandlast& w) const {
    // Above the anchor such a force turns the wall about the anchor: it relieves the anchor
    // but loads the depth and the moments below it; its effect cannot be told.
    return w.h < 0.0 && IstStaendigeLast(w.lf) && (!MitAnker() || !(w.y < pInput->tiefe_anker));
}

void C1ZirfCalc::NimmEntlastendeWandlasten() {
    for (Wandlast& w : wandlasten) {
        if (EntlastetWand(w)) {
            w.h *= EntlastungsAnteil(w.lf);
        } else if (w.h < 0.0 && IstStaendigeLast(w.lf) && GroessterFaktor(w.lf) > kGammaGInf) {
            Hinweis(lastmeldung::Name(*pInput, w.art, w.nummer) + ": ihre Horizontalkraft h = " +
                    lastmeldung::Wert(w.h) + " kN/m über dem Anker (y = " + lastmeldung::Wert(w.y) +
                    " m) zeigt von der Baugrube weg: sie entlastet den Anker und belastet "
                    "Einbindung und Momente. Sie ist mit dem Faktor " +
                    bemessungssituation::FaktorText(GroessterFaktor(w.lf)) + " ihres Lastfalls " +
                    std::to_string(w.lf) +
                    " angesetzt, nicht mit γG,inf = 1.00: für Einbindung und Momente auf der "
                    "sicheren Seite, für die Ankerkraft nicht. Die Ankerkraft mit dieser Last "
                    "in einem eigenen ständigen Lastfall mit dem Faktor 1.0 nachrechnen.");
        }
    }
}

std::vector<C1ZirfCalc::EntlastendeLast> C1ZirfCalc::EntlastendeLasten() const {
    const C1ZirfInput& in = *pInput;
    std::vector<EntlastendeLast> lasten;
    // Only where a factor above gammaG,inf would have multiplied it.
    const auto nimm = [&](int art, int nummer, int lf, double wert) {
        if (GroessterFaktor(lf) > kGammaGInf) {
            lasten.push_back({art, nummer, lf, wert, wert * EntlastungsAnteil(lf)});
        }
    };
    for (int s = 0; s < in.nFlaechenlast; ++s) {
        const C1ZirfInput::SFlaechenlast& l = in.flaechenlast.at(static_cast<std::size_t>(s));
        if (l.v < 0.0 && IstStaendigeLast(l.lf)) {
            nimm(C1ZirfInput::kArtFlaechenlast, s + 1, l.lf, l.v);
        }
    }
    // The wall carries head loads only: a line load presses on the soil.
    for (const Wandlast& w : wandlasten) {
        if (EntlastetWand(w)) {
            nimm(w.art, w.nummer, w.lf, in.kopflast.at(static_cast<std::size_t>(w.nummer - 1)).h);
        }
    }
    return lasten;
}
