// What the run says of the factors and load cases the document gives: a combination of another
// design situation, a rule whose factor for load case 1 the anchored wall replaces by gammaG, a
// load case no combination takes. Each would otherwise change something else than written, in
// silence. The partial factors a run takes not are no warning: the suite's host writes the
// whole table into every document, and the report's chapter of the design situation names
// them.

#include "model/C1ZirfCalc.h"

#include "analysis/Bemessungssituation.h"
#include "analysis/Einbindung.h"
#include "analysis/UnbenutzteTeilfaktoren.h"
#include "earthpressure/Lastmeldung.h"
#include "model/C1ZirfInput.h"
#include "model/KombiRegel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using T = C1ZirfInput::Teilsicherheitsbeiwerte;
using teilfaktoren::SituationText;

constexpr const char* kSicherheitsbeiwerte = "lastUeberlagerung sicherheitsbeiwerte";
// A rule's factor this close to gammaG is gammaG.
constexpr double kFaktorToleranz = 1e-9;
constexpr double kProzent = 100.0;

std::string KombinationText(const C1ZirfInput::LFKombi& k) {
    return "lastUeberlagerung results result nr " + std::to_string(k.index + 1) + " (art \"" +
           k.art + "\", regel \"" + k.regel + "\")";
}

std::string Aufzaehlung(const std::vector<std::string>& teile, const std::string& trenner) {
    std::string text;
    for (const std::string& teil : teile) {
        text += (text.empty() ? "" : trenner) + teil;
    }
    return text;
}

std::string Prozent(double anteil) {
    return std::to_string(static_cast<int>(std::lround(anteil * kProzent))) + " %";
}

// The factor gammaG the run takes and where it comes from.
std::string GammaGText(const C1ZirfCalc& calc, const C1ZirfInput& in) {
    const std::string s = std::to_string(in.lastfall);
    const std::string wert = "γG = " + bemessungssituation::FaktorText(calc.gammaG);
    const double p = calc.AnteilGammaG();
    if (p >= 1.0) {
        return wert + " (" + kSicherheitsbeiwerte + " gamma_g_" + s + ")";
    }
    const std::string modus = "steu nwstand 1 mit erhstand " + Prozent(p) + ": ";
    if (p <= 0.0) {
        return wert + " (" + modus + kSicherheitsbeiwerte + " gamma_e0g_" + s + ")";
    }
    using bemessungssituation::FaktorText;
    return wert + " (" + modus + Prozent(p) + " von gamma_g_" + s + " = " +
           FaktorText(in.teilsicherheit.Get(T::gamma_g, in.lastfall)) + ", " + Prozent(1.0 - p) +
           " von gamma_e0g_" + s + " = " +
           FaktorText(in.teilsicherheit.Get(T::gamma_e0g, in.lastfall)) + ")";
}

// A design combination whose action kind names another design situation than the run's.
void AndereSituation(const C1ZirfCalc& calc, const C1ZirfInput& in, const C1ZirfInput::LFKombi& k) {
    const std::string kurz = bemessungssituation::Von(in.lastfall).kurz;
    for (const std::string& genannt : bemessungssituation::GenannteSituationen(k.art)) {
        if (genannt != kurz) {
            calc.Hinweis("Lastfallkombination " + KombinationText(k) +
                         ": sie nennt die Bemessungssituation " + genannt +
                         "; der Lauf rechnet in der " + SituationText(in) +
                         " und auch diese Kombination mit deren Teilsicherheitsbeiwerten, ihre "
                         "Lastfälle mit den Faktoren ihrer Regel.");
            return;
        }
    }
}

// The rules that give load case 1 another factor than the gammaG the run takes, where a
// calculation takes gammaG: the anchored wall takes load case 1 with it, the wall without
// anchor the water and the compaction.
void FaktorLastfallEins(const C1ZirfCalc& calc, const C1ZirfInput& in) {
    std::vector<std::string> anders;
    for (const C1ZirfInput::LFKombi& k : in.kombi) {
        const double regel =
            einbindung::IstStrGeo(k.art) ? KombiFaktoren::Parse(k.regel).F(1) : calc.gammaG;
        if (std::fabs(regel - calc.gammaG) >
            kFaktorToleranz * std::max(1.0, std::fabs(calc.gammaG))) {
            anders.push_back("result nr " + std::to_string(k.index + 1) + " mit " +
                             bemessungssituation::FaktorText(regel) + " (regel \"" + k.regel +
                             "\")");
        }
    }
    if (anders.empty() || !calc.GammaGAngesetzt(calc.t)) {
        return;
    }
    const std::string gammaG = GammaGText(calc, in) + " der " + SituationText(in);
    const std::string regeln =
        "die Regeln der Lastfallkombinationen (lastUeberlagerung results) geben ihm einen "
        "anderen Faktor: " +
        Aufzaehlung(anders, ", ");
    if (calc.MitAnker()) {
        calc.Hinweis("Lastfall 1 (Eigengewicht des Bodens und ständige Lasten) rechnet die "
                     "verankerte Wand mit " +
                     gammaG + "; " + regeln +
                     ". Die Liste der Lastzustände und die Nachweise nennen den gerechneten "
                     "Faktor.");
        return;
    }
    calc.Hinweis("Die Wand ohne Anker rechnet Lastfall 1 (Eigengewicht des Bodens und "
                 "ständige Lasten) mit dem Faktor seiner Regel, " +
                 Aufzaehlung(calc.GammaGWirktAuf(calc.t), " und ") + " mit " + gammaG + "; " +
                 regeln + ".");
}

// A load case whose loads no design combination takes with a factor: they act in no load
// state.
void UnbenutzteLastfaelle(const C1ZirfCalc& calc, const C1ZirfInput& in) {
    const std::size_t n = static_cast<std::size_t>(kKombiLastfaelle) + 1;
    std::vector<bool> genommen(n, false);
    for (const C1ZirfInput::LFKombi& k : in.kombi) {
        if (einbindung::IstStrGeo(k.art)) {
            const KombiFaktoren f = KombiFaktoren::Parse(k.regel);
            for (std::size_t lf = 1; lf < n; ++lf) {
                genommen[lf] = genommen[lf] || f.F(static_cast<int>(lf)) > 0.0;
            }
        }
    }
    std::vector<std::vector<std::string>> lasten(n);
    const auto sammle = [&](int art, int anzahl, const auto& tabelle) {
        for (int k = 0; k < anzahl; ++k) {
            const int lf = tabelle.at(static_cast<std::size_t>(k)).lf;
            if (lf >= 1 && lf < static_cast<int>(n)) {
                lasten.at(static_cast<std::size_t>(lf))
                    .push_back(lastmeldung::Name(in, art, k + 1));
            }
        }
    };
    sammle(C1ZirfInput::kArtFlaechenlast, in.nFlaechenlast, in.flaechenlast);
    sammle(C1ZirfInput::kArtBlocklast, in.nBlocklast, in.blocklast);
    sammle(C1ZirfInput::kArtLinienlast, in.nLinienlast, in.linienlast);
    sammle(C1ZirfInput::kArtKopflast, in.nKopflast, in.kopflast);
    for (std::size_t lf = 1; lf < n; ++lf) {
        if (!lasten[lf].empty() && !genommen[lf]) {
            calc.Hinweis("Lastfall " + std::to_string(lf) +
                         ": keine Lastfallkombination STR,GEO (lastUeberlagerung results result "
                         "regel) nimmt ihn mit einem Faktor über 0; seine Lasten wirken in "
                         "keinem Lastzustand: " +
                         Aufzaehlung(lasten[lf], ", ") + ".");
        }
    }
}

} // namespace

void C1ZirfCalc::HinweiseFaktoren() const {
    const C1ZirfInput& in = *pInput;
    for (const C1ZirfInput::LFKombi& k : in.kombi) {
        if (einbindung::IstStrGeo(k.art)) {
            AndereSituation(*this, in, k);
        }
    }
    FaktorLastfallEins(*this, in);
    UnbenutzteLastfaelle(*this, in);
}
