// The chapter of the load states: every state the report names, with its load cases and
// factors and the other names the same state has, so that a reader can tell what each
// "LK …" of the later chapters stands for.

#include "report/Lastzustandsliste.h"

#include "analysis/Bemessungssituation.h"
#include "model/C1ZirfCalc.h"
#include "model/C1ZirfInput.h"
#include "report/C1RTFX.h"
#include "report/C1ZirfReport.h"
#include "report/Profilbemessung.h"
#include "report/ReportBlocks.h"
#include "report/ReportSicht.h"
#include "report/Vertikalnachweis.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

// Rows by their string-table entry.
constexpr int kTitel = 520;
constexpr int kRegel = 521; // then the names (522) and the equal states (523)
constexpr int kRegelZeilen = 3;
constexpr int kKopf = 524;
constexpr int kZeile = 525;
// Under the list of the anchored wall: the factor of load case 1 is gammaG.
constexpr int kLastfallEins = 527;
constexpr int kKombinationenTitel = 760;
constexpr int kKombinationenKopf = 761;
constexpr int kKombinationenZeile = 762;
constexpr int kLinienZustaende = 757;
constexpr int kDurchbiegungZustand = 758;

// Whether the run draws the diagrams of the internal forces.
bool MitDiagrammen(const C1ZirfCalc& calc, const C1ZirfInput& in) {
    // True only when the profile choice is on, the internal-force graphic flag is set and the
    // iteration has not diverged; `at` throws if `grafik` is too short for that flag's index.
    return in.txt_profilwahl == 1 && in.grafik.at(C1ZirfInput::kGrafikSchnittgroessen) != 0 &&
           !ReportSicht::IterationDivergiert(calc);
}

// The states in the order of the list: by their names' combination, then as the names read.
std::vector<std::pair<std::string, std::size_t>> Geordnet(const C1ZirfCalc& calc,
                                                          const std::vector<std::size_t>& z) {
    std::vector<std::pair<std::string, std::size_t>> zeilen;
    for (const std::size_t k : z) {
        zeilen.emplace_back(calc.ZustandText(k), k);
    }
    // Sorts by the number read after the first three characters, then by the whole text for ties,
    // so "LK 2 …" comes before "LK 10 …", which a plain string comparison would reverse.
    std::sort(zeilen.begin(), zeilen.end(), [](const auto& a, const auto& b) {
        const auto nummer = [](const std::string& s) { return std::atoi(s.c_str() + 3); };
        return nummer(a.first) != nummer(b.first) ? nummer(a.first) < nummer(b.first)
                                                  : a.first < b.first;
    });
    return zeilen;
}

std::string Kombinationsname(int kombi) {
    // Combination indices are zero-based and print one-based: index 0 gives "LK 1".
    return "LK " + std::to_string(kombi + 1);
}

} // namespace

namespace lastzustandsliste {

std::vector<std::size_t> GenannteZustaende(const C1ZirfCalc& calc, const C1ZirfInput& in) {
    std::vector<std::size_t> z;
    const std::size_t n = calc.zustaende.size();
    // Keeps the first-seen order and drops duplicates and indices outside the state list. A
    // negative `iZustand` becomes a huge size_t after the cast and is dropped as well.
    const auto nimm = [&z, n](std::size_t k) {
        if (k < n && std::find(z.begin(), z.end(), k) == z.end()) {
            z.push_back(k);
        }
    };
    nimm(static_cast<std::size_t>(calc.iZustand));
    if (in.mitanker > 0) {
        nimm(calc.massgebend.AK);
    }
    for (std::size_t k = 0; k < n; ++k) {
        // States that are invalid or lack a support are always listed, whatever else the run
        // checks.
        if (!calc.ZustandGueltig(k) || calc.OhneStuetzeVon(k) != nullptr) {
            nimm(k);
        }
    }
    // After a divergence only the states gathered so far and the divergent one are named; the
    // checks below are skipped.
    if (ReportSicht::IterationDivergiert(calc)) {
        // The state the divergence is said of.
        if (calc.divergenz.art != C1ZirfCalc::Divergenzart::keinZustand) {
            nimm(calc.divergenz.zustand);
        }
        return z;
    }
    if (in.txt_tragnachweise != 0) {
        const ReportSicht::Anteilsbedarf bedarf = ReportSicht::GroessterAnteilsbedarf(calc);
        // The state of the greatest share is named for an anchored wall only when that share does
        // not hold.
        if (in.mitanker != 0 && !bedarf.Haelt()) {
            nimm(bedarf.zustand);
        }
        nimm(vertikalnachweis::Massgebend(calc, in).zustand);
    }
    if (in.txt_profilwahl == 1) {
        nimm(calc.massgebend.Durchbiegung);
        // The diagrams envelope every state the run holds.
        if (MitDiagrammen(calc, in)) {
            for (std::size_t k = 0; k < n; ++k) {
                nimm(k);
            }
        }
        // Each profile row contributes its moment state, its normal-force state and the states
        // with an equal normal force, because the row text names all of them.
        for (const profilnachweis::Zeile& zeile : profilnachweis::Zeilen(calc, in)) {
            nimm(zeile.zustandM);
            nimm(zeile.zustandN);
            for (const std::size_t k : zeile.zustandNGleich) {
                nimm(k);
            }
        }
    }
    return z;
}

// Joins the factors as "factor · Lf n" terms with " + ". For example, {(1, a), (2, b)} gives "a ·
// Lf 1 + b · Lf 2", with each factor formatted by FaktorText. An empty list gives "".
std::string FaktorenText(const std::vector<std::pair<int, double>>& faktoren) {
    std::string text;
    for (const auto& [lf, faktor] : faktoren) {
        text += (text.empty() ? "" : " + ") + bemessungssituation::FaktorText(faktor) + " · Lf " +
                std::to_string(lf);
    }
    return text;
}

// Joins the names with ", "; an empty list gives "", so the column stays blank.
std::string GleichText(const std::vector<std::string>& namen) {
    std::string text;
    for (const std::string& name : namen) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

} // namespace lastzustandsliste

int C1ZirfReport::WriteLastzustaende() {
    const C1ZirfCalc& calc = *pCalc;
    const std::vector<std::size_t> genannt = lastzustandsliste::GenannteZustaende(calc, *pInput);
    // With no state to name, neither this chapter nor the combinations table is written, and 0 is
    // returned.
    if (genannt.empty()) {
        return 0;
    }
    const std::vector<std::pair<std::string, std::size_t>> zeilen = Geordnet(calc, genannt);
    C1RTFX& rtf = *pRTF;
    rtf.ReadTemplate(ReportBlocks::kLastzustaende);
    rtf.WriteEintrag(kTitel);
    // Writes the rules rows 521, 522 and 523 in that order.
    for (int k = 0; k < kRegelZeilen; ++k) {
        rtf.WriteEintrag(kRegel + k);
    }
    rtf.WriteEintrag(kKopf);
    for (const auto& [name, z] : zeilen) {
        rtf.WriteEintrag(kZeile, {name, lastzustandsliste::FaktorenText(calc.ZustandFaktoren(z)),
                                  lastzustandsliste::GleichText(calc.ZustandGleichNamen(z))});
    }
    // The table is closed before the load-case-1 note, so the note prints below it rather than as
    // a row.
    rtf.EndRow();
    if (calc.MitAnker()) {
        rtf.WriteEintrag(kLastfallEins, {bemessungssituation::FaktorText(calc.gammaG)});
    }
    WriteKombinationenEingabe();
    return 1;
}

void C1ZirfReport::WriteKombinationenEingabe() {
    const C1ZirfCalc& calc = *pCalc;
    const C1ZirfInput& in = *pInput;
    if (in.kombi.empty()) {
        return;
    }
    // Every combination the input gives: the designed ones with their states, the others
    // with why they enter no figure.
    C1RTFX& rtf = *pRTF;
    rtf.ReadTemplate(ReportBlocks::kKombinationenEingabe);
    rtf.WriteEintrag(kKombinationenTitel);
    rtf.WriteEintrag(kKombinationenKopf);
    for (const C1ZirfInput::LFKombi& kombi : in.kombi) {
        // A combination counts as designed when any design combination carries its index; its row
        // then says which states it produced.
        const bool bemessen = std::any_of(
            calc.bemessungsKombinationen.begin(), calc.bemessungsKombinationen.end(),
            [&kombi](const C1Bemessungskombination& b) { return b.kombi == kombi.index; });
        const std::string verwendung =
            bemessen ? std::string("bemessen: Lastzustände ") + Kombinationsname(kombi.index) +
                           " (Tiefe, Bemessung, Nachweise)"
                     : std::string("nicht gerechnet (bemessen werden die Kombinationen STR,GEO); "
                                   "die Durchbiegung nimmt die charakteristischen Lasten eines "
                                   "Lastzustands");
        rtf.WriteEintrag(kKombinationenZeile,
                         {Kombinationsname(kombi.index), kombi.art, kombi.regel, verwendung});
    }
    rtf.EndRow();
}

int C1ZirfReport::WriteSchnittgroessenZustaende() {
    const C1ZirfCalc& calc = *pCalc;
    const C1ZirfInput& in = *pInput;
    // Without states, or after a divergence, nothing is written and 0 is returned.
    if (calc.zustaende.empty() || ReportSicht::IterationDivergiert(calc)) {
        return 0;
    }
    C1RTFX& rtf = *pRTF;
    rtf.ReadTemplate(ReportBlocks::kSchnittgroessenZustaende);
    if (MitDiagrammen(calc, in)) {
        std::string namen;
        // With every state enumerated, the line lists all of them in the list's order; otherwise
        // it names the combinations instead.
        if (calc.alleAufgezaehlt) {
            std::vector<std::size_t> alle(calc.zustaende.size());
            for (std::size_t k = 0; k < alle.size(); ++k) {
                alle[k] = k;
            }
            for (const auto& [name, z] : Geordnet(calc, alle)) {
                namen += (namen.empty() ? "" : ", ") + name;
            }
        } else {
            // Not every state is listed: the lines hold each combination's permanent loads
            // with every choice of its variable load cases.
            for (const C1Bemessungskombination& k : calc.bemessungsKombinationen) {
                namen += (namen.empty() ? "" : ", ") + Kombinationsname(k.kombi);
            }
            // For example, design combinations 0 and 2 give "aller Kombinationen LK 1, LK 3
            // (ständige Lasten mit jeder Auswahl der veränderlichen)".
            namen = "aller Kombinationen " + namen +
                    " (ständige Lasten mit jeder Auswahl der veränderlichen)";
        }
        rtf.WriteEintrag(kLinienZustaende, {namen});
    }
    const std::size_t d = calc.massgebend.Durchbiegung;
    std::string lastfaelle;
    // Only load cases with a nonzero factor are named: factors {(1, 1.0), (2, 0.0), (3, 1.0)} give
    // "Lf 1 + Lf 3".
    for (const auto& [lf, faktor] : calc.ZustandFaktoren(d)) {
        if (faktor != 0.0) {
            lastfaelle += (lastfaelle.empty() ? "Lf " : " + Lf ") + std::to_string(lf);
        }
    }
    rtf.WriteEintrag(kDurchbiegungZustand, {calc.ZustandText(d), lastfaelle});
    return 1;
}
