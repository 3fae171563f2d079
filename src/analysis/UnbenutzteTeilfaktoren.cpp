// Which partial factors of the document a run takes not, and why.

#include "analysis/UnbenutzteTeilfaktoren.h"

#include "analysis/Bemessungssituation.h"
#include "model/C1ZirfCalc.h"
#include "model/C1ZirfInput.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using T = C1ZirfInput::Teilsicherheitsbeiwerte;

// The element name that the four gamma_… factors must carry. TeilfaktorVon compares it with the
// whole of z.element.
constexpr std::string_view kSicherheitsbeiwerte = "lastUeberlagerung sicherheitsbeiwerte";
constexpr std::string_view kTeil = "teil";

// A partial factor of the document: its kind and its design situation.
struct Teilfaktor {
    int art;
    int situation;
};

struct Attributname {
    std::string_view element;
    std::string_view vorsilbe; // the attribute without its digit, the design situation
    int art;
};

// Each entry is an attribute prefix and the kind it stands for. The prefix must be followed by
// exactly one digit for the situation, so "teil ggr2" gives {ggr, 2}.
constexpr std::array<Attributname, 7> kTeilfaktoren = {{
    {kSicherheitsbeiwerte, "gamma_g_", T::gamma_g},
    {kSicherheitsbeiwerte, "gamma_q_", T::gamma_q},
    {kSicherheitsbeiwerte, "gamma_a_", T::gamma_a},
    {kSicherheitsbeiwerte, "gamma_e0g_", T::gamma_e0g},
    {kTeil, "gep", T::gep},
    {kTeil, "ggr", T::ggr},
    {kTeil, "ggl", T::ggl},
}};

std::optional<Teilfaktor> TeilfaktorVon(const C1ZirfInput::SZahl& z) {
    // Every number of the document passes here: the names are compared where they lie.
    for (const Attributname& a : kTeilfaktoren) {
        const std::string_view attribut = z.attribut;
        // The size test allows exactly one character after the prefix. "gamma_g_12" is therefore
        // no partial factor, rather than being read as situation 1.
        if (attribut.size() != a.vorsilbe.size() + 1 || !attribut.starts_with(a.vorsilbe) ||
            z.element != a.element) {
            continue;
        }
        // A character that is not a digit gives a value outside 1..kAnzahlSituationen. The loop
        // then goes on and ends in nullopt, since no other prefix fits the same name.
        const int situation = z.attribut.back() - '0';
        if (situation >= 1 && situation <= T::kAnzahlSituationen) {
            return Teilfaktor{a.art, situation};
        }
    }
    return std::nullopt;
}

bool NieGenommen(int art) {
    return art == T::gamma_q || art == T::gamma_a || art == T::ggr || art == T::ggl;
}

// The names of a group of attributes, each element named before its first attribute.
std::string Attributliste(const std::vector<const C1ZirfInput::SZahl*>& zahlen) {
    std::string text;
    std::string element;
    for (const C1ZirfInput::SZahl* z : zahlen) {
        // The element is written only where it differs from the previous number's. Consecutive
        // attributes of one element therefore share it, as in "teil ggr1, ggr2".
        text += text.empty() ? "" : ", ";
        if (z->element != element) {
            element = z->element;
            text += element + " ";
        }
        text += z->attribut;
    }
    return text;
}

// Why the run takes a partial factor of the document not.
std::string OhneGrund(const C1ZirfCalc& calc, const C1ZirfInput& in, const Teilfaktor& f) {
    // This test must come before NieGenommen, which also holds gamma_q and would otherwise give it
    // the general reason.
    if (f.art == T::gamma_q) {
        return "die veränderlichen Lastfälle nehmen die Faktoren der Regeln ihrer "
               "Lastfallkombinationen";
    }
    if (NieGenommen(f.art)) {
        return "keine Berechnung nimmt sie";
    }
    // Only a factor of the chosen situation reaches the wall-specific reasons below.
    if (f.situation != in.lastfall) {
        return "Bemessungssituationen, die steu lastfall nicht wählt";
    }
    if (!calc.GammaGAngesetzt(calc.t)) {
        return "die Wand ohne Anker nimmt Lastfall 1 mit dem Faktor seiner Regel, und weder "
               "ein Wasserüberdruck zur Baugrube hin noch ein Verdichtungserddruck nimmt γG";
    }
    if (f.art == T::gamma_g) {
        return "steu nwstand 1 mit erhstand 0 % nimmt für γG ganz gamma_e0g";
    }
    // Of the seven kinds, only gamma_e0g and gep reach this line.
    return in.nwstand == 1 ? "steu nwstand 1 mit erhstand 100 % nimmt für γG ganz gamma_g"
                           : "ihn nimmt nur der erhöhte aktive Erddruck, steu nwstand 1";
}

} // namespace

namespace teilfaktoren {

std::vector<UnbenutzteGruppe> Unbenutzte(const C1ZirfCalc& calc, const C1ZirfInput& in) {
    struct Gruppe {
        std::string grund;
        std::vector<const C1ZirfInput::SZahl*> zahlen;
    };
    std::vector<Gruppe> ohne;
    for (const C1ZirfInput::SZahl& z : in.zahlen) {
        const std::optional<Teilfaktor> f = TeilfaktorVon(z);
        // A factor the calculation uses, or a number that is no partial factor, joins no group.
        if (!f || calc.TeilsicherheitVerwendet(f->art, f->situation, calc.t)) {
            continue;
        }
        const std::string grund = OhneGrund(calc, in, *f);
        // Factors are grouped by the exact text of their reason, with a linear search over the few
        // groups.
        auto gruppe = std::find_if(ohne.begin(), ohne.end(),
                                   [&grund](const Gruppe& g) { return g.grund == grund; });
        if (gruppe == ohne.end()) {
            // Appending at the end keeps the groups in the document order of their first factor.
            gruppe = ohne.insert(ohne.end(), {grund, {}});
        }
        // The pointers point into in.zahlen and are turned into text before the function returns.
        gruppe->zahlen.push_back(&z);
    }
    std::vector<UnbenutzteGruppe> gruppen;
    for (const Gruppe& g : ohne) {
        gruppen.push_back({Attributliste(g.zahlen), g.grund});
    }
    return gruppen;
}

std::string SituationText(const C1ZirfInput& in) {
    const bemessungssituation::Situation s = bemessungssituation::Von(in.lastfall);
    // The situation number is shown one lower as the steu value. lastfall 1 reads "(steu lastfall
    // 0)".
    return std::string(s.nameInDer) + " " + s.kurz + " (steu lastfall " +
           std::to_string(in.lastfall - 1) + ")";
}

} // namespace teilfaktoren
