// The checks of the passive earth support and (C1ZirfReport_Vertikal.cpp) of the vertical
// forces of either wall, with their result elements under `trag`.

#include "model/C1ZirfCalc.h"
#include "model/C1ZirfInput.h"
#include "report/C1ErgebnisBaum.h"
#include "report/C1RTFX.h"
#include "report/C1ZirfReport.h"
#include "report/Faktorstellen.h"
#include "report/ReportPruefung.h"
#include "report/ReportSicht.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

enum Typ { kErdwiderlager = 0, kVertikalkomponente = 1, kVertikalkraefte = 2 };

// A support force up to 0.1 % beyond its resistance still passes, as long as the two
// print alike.
constexpr double kToleranz = 1.001;
// Decimals of the sums as the rows print them (@FFF.FF).
constexpr int kStellenSumme = 2;
// Decimals of the utilisation as the verdict prints it.
constexpr int kStellenAusnutzung = 3;
constexpr const char* kNachweisName = "Erdwiderlager";

// Rows by their string-table entry.
constexpr int kErdwiderlagerTitel = 225;
constexpr int kErdwiderlagerKopf = 226;
constexpr int kErdwiderlagerEinheiten = 227;
constexpr int kErdwiderlagerZeile = 228;
constexpr int kErdwiderlagerSumme = 229;
constexpr int kErdwiderlagerEingehalten = 230;
constexpr int kErdwiderlagerNicht = 231;
constexpr int kErdwiderlagerWasser = 232;
constexpr int kVerkehrTitel = 490;
constexpr int kVerkehrMarkiert = 491;
constexpr int kVerkehrLastfall = 492;
constexpr int kVerkehrVerdichtung = 493;
constexpr int kVerkehrHinweis = 494;
constexpr int kErdwiderlagerZustand = 474;
constexpr int kFussZeile = 550;
constexpr int kFussAnteil = 551;
constexpr int kFussBilanz = 552;
constexpr int kBilanzLegende = 750;
constexpr int kBilanzBalken = 751;
constexpr int kBilanzBalkenLegende = 752;
constexpr int kBilanzBalkenRundung = 754;
constexpr int kErdwiderlagerZustandZeile = 526;

// The load-case slots of a check: 0 (the soil's own weight) and 2 up to n; slot 1 is
// not listed. The number printed is 1 for slot 0 and the slot otherwise.
template <class F> void JeSlot(int n, F f) {
    for (int slot = 0; slot <= n; ++slot) {
        if (slot != 1) {
            f(slot, slot == 0 ? 1 : slot);
        }
    }
}

} // namespace

int C1ZirfReport::WriteAuflagerNachweis(int typ) {
    const C1ZirfInput& in = *pInput;
    const C1ZirfCalc& calc = *pCalc;
    C1RTFX& rtf = *pRTF;
    const C1ErgebnisBaum baum(in.hRoot);
    const int n = ReportSicht::NLastfall(in);

    if (typ == kErdwiderlager) {
        rtf.ReadTemplate(ReportBlocks::kErdwiderlager);
        rtf.WriteEintrag(kErdwiderlagerTitel);
        // The rows are those of the state the depth is designed for.
        const std::string zustand = ReportSicht::ZustandEinbindung(calc);
        if (!zustand.empty()) {
            rtf.ReadTemplate(ReportBlocks::kLastzustaende);
            rtf.WriteEintrag(kErdwiderlagerZustandZeile, {zustand});
            rtf.ReadTemplate(ReportBlocks::kErdwiderlager);
        }
        rtf.WriteEintrag(kErdwiderlagerKopf);
        rtf.WriteEintrag(kErdwiderlagerEinheiten);
        const double ephd = ReportSicht::Eph_d(calc);
        // Each row with the factor its share took in the design sum and its share of
        // Eph,d, so that Bh,k = share · Eph,d. The row of load case 1 holds slot 1 as well
        // (its block, line and head loads): both are permanent and take the same factor,
        // so that no share of the sum goes unprinted. A load case whose layer loads stand
        // in the larger-of rows below is marked.
        bool markiert = false;
        // A row of a load case (its number first) or of a named share.
        // The share and the factor with the digits their products need (eta_p / gamma_Ep
        // of the water).
        const auto zeile = [&](int id, std::optional<C1Wert> lf, double bhk, double gammaF) {
            const C1Wert anteil =
                faktorstellen::Faktor(ReportSicht::AnteilAnEph(calc, bhk), ephd, kStellenSumme);
            const C1Wert faktor = faktorstellen::Faktor(gammaF, bhk, kStellenSumme);
            if (lf) {
                rtf.WriteEintrag(id, {*lf, ephd, anteil, bhk, faktor, bhk * gammaF});
            } else {
                rtf.WriteEintrag(id, {ephd, anteil, bhk, faktor, bhk * gammaF});
            }
        };
        JeSlot(n, [&](int slot, int lf) {
            const double gammaF = ReportSicht::GammaF(calc, slot);
            double bhk = ReportSicht::Bh_k(calc, slot);
            if (slot == 0) {
                bhk += ReportSicht::Bh_k(calc, 1);
            }
            if (ReportSicht::Bh_kVerkehr(calc, slot) != 0.0) {
                markiert = true;
                rtf.ReadTemplate(ReportBlocks::kErdwiderlagerVerkehr);
                zeile(kVerkehrMarkiert, lf, bhk, gammaF);
                rtf.ReadTemplate(ReportBlocks::kErdwiderlager);
            } else {
                zeile(kErdwiderlagerZeile, lf, bhk, gammaF);
            }
        });
        // The water enters the sum with its sign: relieving water is printed as well.
        if (ReportSicht::Bh_kGW(calc) != 0.0) {
            zeile(kErdwiderlagerWasser, std::nullopt, ReportSicht::Bh_kGW(calc),
                  ReportSicht::GammaFGW(calc));
        }
        // The layers' larger of traffic and compaction: each load case it holds and the
        // compaction, each with its factor, so that every row recomputes.
        const double verdichtung = ReportSicht::Bh_kVerdichtung(calc);
        if (in.mitanker != 0 && (markiert || verdichtung != 0.0)) {
            rtf.ReadTemplate(ReportBlocks::kErdwiderlagerVerkehr);
            rtf.WriteEintrag(kVerkehrTitel);
            JeSlot(n, [&](int slot, int lf) {
                const double bhk = ReportSicht::Bh_kVerkehr(calc, slot);
                if (bhk != 0.0) {
                    zeile(kVerkehrLastfall, "Lf " + std::to_string(lf), bhk,
                          ReportSicht::GammaF(calc, slot));
                }
            });
            if (verdichtung != 0.0) {
                zeile(kVerkehrVerdichtung, std::nullopt, verdichtung,
                      ReportSicht::GammaFVerdichtung(calc));
            }
            rtf.ReadTemplate(ReportBlocks::kErdwiderlager);
        }
        // The foot force of a fixed or partly fixed foot: the passive side holds its moment
        // about the anchor as well.
        const bool mitFuss = in.mitanker != 0 && ReportSicht::MitFusskraft(calc);
        if (mitFuss) {
            const double bhd = ReportSicht::Bh_dFuss(calc);
            rtf.ReadTemplate(ReportBlocks::kErdwiderlagerFuss);
            rtf.WriteEintrag(kFussZeile, {ephd,
                                          faktorstellen::Faktor(ReportSicht::AnteilAnEph(calc, bhd),
                                                                ephd, kStellenSumme),
                                          bhd});
            rtf.ReadTemplate(ReportBlocks::kErdwiderlager);
        }
        const double summe = ReportSicht::SummeBh_d(calc);
        rtf.WriteEintrag(kErdwiderlagerSumme, {summe});
        rtf.EndRow();
        if (markiert) {
            rtf.ReadTemplate(ReportBlocks::kErdwiderlagerVerkehr);
            rtf.WriteEintrag(kVerkehrHinweis);
            rtf.ReadTemplate(ReportBlocks::kErdwiderlager);
        }
        if (in.mitanker != 0) {
            SchreibeAuflagerbilanz(mitFuss);
        }
        // A load state that needs more of the passive side than its design share does not
        // hold, whatever the rows of the governing state add up to.
        // Each verdict says its own figures: the sums' line follows the sums, the state's
        // line the state's share.
        const ReportSicht::Anteilsbedarf bedarf = ReportSicht::GroessterAnteilsbedarf(calc);
        const bool zustaendeHalten = bedarf.Haelt();
        const bool summenHalten = EingehaltenWieGedruckt(summe, ephd, kToleranz, kStellenSumme);
        const bool eingehalten = summenHalten && zustaendeHalten;
        std::optional<double> ausnutzung = Ausnutzung(summe, ephd);
        rtf.WriteEintrag(summenHalten ? kErdwiderlagerEingehalten : kErdwiderlagerNicht,
                         {GedrucktText(summe, kStellenSumme), GedrucktText(ephd, kStellenSumme),
                          ausnutzung ? GedrucktText(*ausnutzung, kStellenAusnutzung) : ""});
        std::string ausnutzungZustand = zustand;
        if (!zustaendeHalten) {
            const double a = bedarf.noetig / bedarf.grenze;
            rtf.ReadTemplate(ReportBlocks::kLastzustand);
            rtf.WriteEintrag(kErdwiderlagerZustand,
                             {ReportSicht::Zustand(calc, bedarf.zustand), bedarf.noetig,
                              bedarf.grenze, GedrucktText(a, kStellenAusnutzung)});
            if (!ausnutzung || a > *ausnutzung) {
                ausnutzung = a;
                ausnutzungZustand = ReportSicht::Zustand(calc, bedarf.zustand);
            }
        }
        const C1ErgebnisBaum::Pfad horizontal = {"trag", "horizontal"};
        if (!zustand.empty()) {
            baum.SetText(horizontal, "lastzustand", zustand);
        }
        baum.SetWert(horizontal, "bhd", Endlich(summe));
        baum.SetWert(horizontal, "ephd", Endlich(ephd));
        baum.SetWert(horizontal, "ausnutzung", ausnutzung);
        if (in.mitanker != 0 && ReportSicht::MitAuflagerbilanz(calc)) {
            baum.SetWert(horizontal, "ad", Endlich(ReportSicht::AdZustand(calc)));
            baum.SetWert(horizontal, "ead", Endlich(ReportSicht::Ea_d(calc)));
            baum.SetWert(horizontal, "cd", Endlich(ReportSicht::C_d(calc)));
        }
        if (!ausnutzungZustand.empty() && ausnutzungZustand != zustand) {
            baum.SetText(horizontal, "lastzustand_ausnutzung", ausnutzungZustand);
        }
        if (!eingehalten) {
            NoteNichtErfuellt(kNachweisName, ausnutzung, kStellenAusnutzung, ausnutzungZustand);
        }
        return 1;
    }

    if (typ == kVertikalkomponente || typ == kVertikalkraefte) {
        return WriteVertikalnachweis(typ == kVertikalkomponente);
    }
    return 1;
}

void C1ZirfReport::SchreibeAuflagerbilanz(bool mitFuss) {
    const C1ZirfCalc& calc = *pCalc;
    C1RTFX& rtf = *pRTF;
    if (!ReportSicht::MitAuflagerbilanz(calc)) {
        return;
    }
    rtf.ReadTemplate(ReportBlocks::kErdwiderlagerFuss);
    const double c = ReportSicht::C_d(calc);
    if (mitFuss) {
        // The factors with the digits that let the reader recompute the share from the print.
        const double hebel = ReportSicht::HebelEph(calc);
        const double a = ReportSicht::HebelFuss(calc);
        rtf.WriteEintrag(kFussAnteil, {c, faktorstellen::Faktor(a, c / hebel, kStellenSumme),
                                       faktorstellen::Teiler(hebel, c * a, kStellenSumme),
                                       ReportSicht::Bh_dFuss(calc)});
    }
    const double ad = ReportSicht::AdZustand(calc);
    const double summe = ReportSicht::SummeBh_d(calc);
    const double ead = ReportSicht::Ea_d(calc);
    const double bh = ReportSicht::Bh_dBalken(calc);
    const double cBalken = ReportSicht::C_dBalken(calc);
    const double cZeilen = mitFuss ? c : 0.0;
    const auto gleich = [](double x, double y) {
        return Gedruckt(x, kStellenSumme) == Gedruckt(y, kStellenSumme);
    };
    if (ReportSicht::BalkenHaelt(calc) && gleich(bh, summe) && gleich(cBalken, cZeilen)) {
        rtf.WriteEintrag(kFussBilanz, {ad, summe, ead, cZeilen});
        rtf.ReadTemplate(ReportBlocks::kAuflagerbilanzBalken);
        rtf.WriteEintrag(kBilanzLegende);
    } else {
        // The beam whose anchor force the chapters print balances with its own passive
        // force and foot force: where the state needs more of the passive side than it may
        // mobilise, the rows' sum is that need; otherwise the two differ by the resultants'
        // places only.
        rtf.ReadTemplate(ReportBlocks::kAuflagerbilanzBalken);
        rtf.WriteEintrag(kBilanzBalken,
                         {ReportSicht::ZustandEinbindung(calc), ad, bh, ead, cBalken});
        if (ReportSicht::BalkenHaelt(calc)) {
            rtf.WriteEintrag(kBilanzBalkenRundung);
        } else {
            rtf.WriteEintrag(kBilanzBalkenLegende, {summe, ReportSicht::Eph_d(calc), bh});
        }
    }
    rtf.ReadTemplate(ReportBlocks::kErdwiderlager);
}
