// The chapter of the design situation: where the input's partial factors stand, the
// situation the run computes in, each factor it takes with where it comes from and what it
// acts on, the factors of the input it takes not and why, and the factor of load case 1, so
// that every factor of the later chapters can be traced to the input.

#include "analysis/Bemessungssituation.h"
#include "analysis/UnbenutzteTeilfaktoren.h"
#include "earthpressure/Lastmeldung.h"
#include "model/C1ZirfCalc.h"
#include "model/C1ZirfInput.h"
#include "report/C1RTFX.h"
#include "report/C1ZirfReport.h"
#include "report/ReportBlocks.h"
#include "report/ReportSicht.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Rows of the block.
constexpr int kTitel = 1;
constexpr int kSituation = 2;
constexpr int kKopf = 3;
constexpr int kGammaG = 4;
constexpr int kGammaE0g = 5;
constexpr int kGammaEp = 6;
constexpr int kLastfallEinsGammaG = 7;
constexpr int kLastfallEinsRegel = 8;
constexpr int kNichtAngesetzt = 9;
constexpr int kGammaGInf = 10;

constexpr double kProzent = 100.0;

std::string Liste(const std::vector<std::string>& teile, const char* trenner = ", ") {
    std::string text;
    for (const std::string& teil : teile) {
        text += (text.empty() ? "" : trenner) + teil;
    }
    return text;
}

std::string Anteil(double p) {
    return "Anteil " + std::to_string(static_cast<int>(std::lround(p * kProzent))) + " %";
}

// The permanent loads that relieve the wall and take gammaG,inf, with their values and
// the value their load case's figures take them with under its factor.
std::string EntlastendeLasten(const C1ZirfCalc& calc) {
    using bemessungssituation::FaktorText;
    std::vector<std::string> namen;
    for (const C1ZirfCalc::EntlastendeLast& l : calc.EntlastendeLasten()) {
        const bool flaeche = l.art == C1ZirfInput::kArtFlaechenlast;
        const char* art = flaeche                              ? "Flächenlast"
                          : l.art == C1ZirfInput::kArtKopflast ? "Kopflast"
                                                               : "Linienlast";
        namen.push_back(std::string(art) + " " + std::to_string(l.nummer) + " (Lf " +
                        std::to_string(l.lf) + ", " + (flaeche ? "v = " : "h = ") +
                        lastmeldung::Wert(l.wert) + (flaeche ? " kN/m²" : " kN/m") +
                        ", angesetzt als " + lastmeldung::Gerundet(l.angesetzt) + " mit " +
                        FaktorText(calc.GroessterFaktor(l.lf)) + ")");
    }
    return Liste(namen);
}

} // namespace

int C1ZirfReport::WriteBemessungssituation() {
    using T = C1ZirfInput::Teilsicherheitsbeiwerte;
    using bemessungssituation::FaktorText;
    const C1ZirfCalc& calc = *pCalc;
    const C1ZirfInput& in = *pInput;
    const int s = in.lastfall;
    const std::string nr = std::to_string(s);
    const bemessungssituation::Situation situation = bemessungssituation::Von(s);
    C1RTFX& rtf = *pRTF;
    rtf.ReadTemplate(ReportBlocks::kBemessungssituation);
    rtf.WriteZeile(kTitel);
    rtf.WriteZeile(kSituation, {std::string(situation.nameInDer) + " " + situation.kurz,
                                std::to_string(s - 1)});
    rtf.WriteZeile(kKopf);

    // gammaG is gamma_g, or with the increased active earth pressure its share erhstand
    // and gamma_e0g for the rest.
    const std::string wirkt = Liste(calc.GammaGWirktAuf(calc.t));
    const double p = calc.AnteilGammaG();
    const bool gemischt = p > 0.0 && p < 1.0;
    const std::string modus = "steu nwstand 1, erhstand " +
                              std::to_string(static_cast<int>(std::lround(p * kProzent))) + " %";
    if (calc.TeilsicherheitVerwendet(T::gamma_g, s, calc.t)) {
        rtf.WriteZeile(kGammaG, {FaktorText(in.teilsicherheit.Get(T::gamma_g, s)),
                                 "sicherheitsbeiwerte gamma_g_" + nr,
                                 gemischt ? Anteil(p) + " (" + modus + ")" : wirkt});
    }
    if (calc.TeilsicherheitVerwendet(T::gamma_e0g, s, calc.t)) {
        rtf.WriteZeile(kGammaE0g, {FaktorText(in.teilsicherheit.Get(T::gamma_e0g, s)),
                                   "sicherheitsbeiwerte gamma_e0g_" + nr,
                                   gemischt ? Anteil(1.0 - p) + " (" + modus + ")"
                                            : wirkt + " (" + modus + ")"});
    }
    if (gemischt && !wirkt.empty()) {
        rtf.WriteZeile(kGammaG, {FaktorText(calc.gammaG), modus, wirkt});
    }
    std::string widerstand = "Erdwiderstand";
    if (calc.WasserueberdruckBis(calc.t) && !calc.WasserDruecktZurBaugrube()) {
        widerstand += ", Wasserüberdruck zum Boden hin";
    }
    if (ReportSicht::Gleitfuge(calc)) {
        widerstand += ", Anker in der tiefen Gleitfuge und gegen Herausziehen";
    }
    rtf.WriteZeile(kGammaEp,
                   {FaktorText(calc.gep), bemessungssituation::GepAttribut(s), widerstand});
    if (const std::string lasten = EntlastendeLasten(calc); !lasten.empty()) {
        rtf.WriteZeile(kGammaGInf, {FaktorText(C1ZirfCalc::kGammaGInf),
                                    "günstige ständige Einwirkung (DIN 1054, EN 1997-1)", lasten});
    }
    rtf.EndRow();
    std::vector<std::string> ohne;
    for (const teilfaktoren::UnbenutzteGruppe& g : teilfaktoren::Unbenutzte(calc, in)) {
        ohne.push_back(g.attribute + " (" + g.grund + ")");
    }
    if (!ohne.empty()) {
        rtf.WriteZeile(kNichtAngesetzt, {Liste(ohne, "; ")});
    }
    rtf.WriteZeile(calc.MitAnker() ? kLastfallEinsGammaG : kLastfallEinsRegel);
    return 1;
}
