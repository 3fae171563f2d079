// The check of the vertical forces of either wall: "Vertikalkomponente der Auflagerkraft"
// of the anchored wall, "Nachweis der Vertikalkräfte" of the wall without anchor. Both
// print the rows of the load state with the least force at the foot, each with the
// state's own factor, and their sum, the state's design normal force at the foot; the
// result element `trag`/`vertikal` holds the same state's values.

#include "model/C1ZirfCalc.h"
#include "model/C1ZirfInput.h"
#include "report/C1ErgebnisBaum.h"
#include "report/C1RTFX.h"
#include "report/C1ZirfReport.h"
#include "report/Faktorstellen.h"
#include "report/ReportPruefung.h"
#include "report/ReportSicht.h"
#include "report/Vertikalnachweis.h"

#include <optional>
#include <string>

namespace {

// mate anker typ of a tie rod on an anchor plate.
constexpr int kAnkerplatte = 1;

// Rows by their string-table entry.
constexpr int kKomponenteTitel = 333;
constexpr int kVertikalTitel = 236;
constexpr int kZustand = 436;
constexpr int kKopf = 437;
constexpr int kEigengewicht = 438;
constexpr int kErddruck = 439;
constexpr int kAnker = 440;
constexpr int kErsatzkraft = 441;
constexpr int kErdwiderlager = 442;
constexpr int kSumme = 443;
constexpr int kEingehalten = 444;
constexpr int kNicht = 445;
constexpr int kAnteilPassiv = 864;
constexpr int kAnteilBilanz = 865;
// Decimals of the sum as its row prints it (@FFF.FF).
constexpr int kStellenSumme = 2;
// Decimals of the utilisation as the verdict prints it.
constexpr int kStellenAusnutzung = 3;

using vertikalnachweis::Zeile;

int Eintrag(Zeile::Art art) {
    switch (art) {
    case Zeile::Art::Eigengewicht:
        return kEigengewicht;
    case Zeile::Art::Erddruck:
        return kErddruck;
    case Zeile::Art::Anker:
        return kAnker;
    case Zeile::Art::Ersatzkraft:
        return kErsatzkraft;
    case Zeile::Art::Erdwiderlager:
        break;
    }
    return kErdwiderlager;
}

// The passive share of the state is the design support force it mobilises over the
// characteristic passive resistance; an anchored wall's state takes that force from its
// balance of horizontal forces, so that the share recomputes from the figures printed.
void WriteAnteilPassiv(C1RTFX& rtf, const C1ZirfCalc& calc, const vertikalnachweis::Nachweis& n) {
    const std::string zustand = ReportSicht::Zustand(calc, n.zustand);
    const double ephk = calc.pInput->eta_p != 0.0 ? calc.gep * calc.ephd / calc.pInput->eta_p : 0.0;
    // Without a passive resistance there is no share to follow.
    if (!(ephk > 0.0)) {
        return;
    }
    rtf.ReadTemplate(ReportBlocks::kVertikalAnteil);
    rtf.WriteEintrag(kAnteilPassiv, {ephk, zustand});
    const std::optional<vertikalnachweis::Bilanz> b = vertikalnachweis::Horizontal(calc, n);
    if (b) {
        // Set in the sentence without the columns' padding.
        const auto text = [](double wert) { return GedrucktText(wert, kStellenSumme); };
        rtf.WriteEintrag(kAnteilBilanz,
                         {text(b->Ead), text(b->C), text(b->Ad), text(b->Ead + b->C - b->Ad)});
    }
}

} // namespace

int C1ZirfReport::WriteVertikalnachweis(bool anker) {
    const C1ZirfInput& in = *pInput;
    const C1ZirfCalc& calc = *pCalc;
    C1RTFX& rtf = *pRTF;
    rtf.ReadTemplate(anker ? ReportBlocks::kVertikalkomponente : ReportBlocks::kVertikalkraefte);
    rtf.WriteEintrag(anker ? kKomponenteTitel : kVertikalTitel);
    rtf.ReadTemplate(ReportBlocks::kVertikalnachweis);
    const vertikalnachweis::Nachweis n = vertikalnachweis::Massgebend(calc, in);
    rtf.WriteEintrag(kZustand, {ReportSicht::Zustand(calc, n.zustand)});
    rtf.WriteEintrag(kKopf);
    for (const Zeile& z : n.zeilen) {
        const int id = Eintrag(z.art);
        // The factor with the digits its product needs: a share, a tangent, a mixed gammaG.
        const C1Wert faktor = faktorstellen::Faktor(z.faktor, z.wert, kStellenSumme);
        if (id == kEigengewicht || id == kErddruck) {
            rtf.WriteEintrag(id, {z.lf, faktor, z.wert, z.d});
        } else {
            rtf.WriteEintrag(id, {faktor, z.wert, z.d});
        }
    }
    rtf.WriteEintrag(kSumme, {n.summe});
    rtf.EndRow();
    // A sum that prints as 0.00 holds, whichever sign it had before rounding.
    const bool eingehalten = SindZahlen({n.summe}) && Gedruckt(n.summe, kStellenSumme) >= 0.0;
    // What holds the wall up over what holds it down: beyond 1 where the sum is negative.
    const std::optional<double> ausnutzung = Ausnutzung(n.oben, n.unten);
    rtf.WriteEintrag(eingehalten ? kEingehalten : kNicht,
                     {GedrucktText(n.oben, kStellenSumme), GedrucktText(n.unten, kStellenSumme),
                      ausnutzung ? GedrucktText(*ausnutzung, kStellenAusnutzung) : ""});
    WriteAnteilPassiv(rtf, calc, n);
    // The check is the equilibrium of the wall friction assumed; what it is not, it says.
    rtf.ReadTemplate(ReportBlocks::kNichtNachgewiesen);
    rtf.WriteZeile(in.MitBodenanker() && in.typ == kAnkerplatte ? 2 : 1);
    const std::string zustand = ReportSicht::Zustand(calc, n.zustand);
    if (!eingehalten) {
        NoteNichtErfuellt(anker ? "Vertikalkomponente der Auflagerkraft" : "Vertikalkräfte",
                          ausnutzung, kStellenAusnutzung, zustand);
    }

    const C1ErgebnisBaum baum(in.hRoot);
    const C1ErgebnisBaum::Pfad vertikal = {"trag", "vertikal"};
    baum.SetText(vertikal, "lastzustand", zustand);
    baum.SetWert(vertikal, "summe", Endlich(n.summe));
    if (anker) {
        baum.SetWert(vertikal, "nach_unten", Endlich(n.unten));
        baum.SetWert(vertikal, "nach_oben", Endlich(n.oben));
        baum.SetWert(vertikal, "ausnutzung", ausnutzung);
        return 1;
    }
    const auto summe = [&n](Zeile::Art art) {
        double s = 0.0;
        for (const Zeile& z : n.zeilen) {
            s += z.art == art ? z.d : 0.0;
        }
        return s;
    };
    baum.SetWert(vertikal, "eavk", Endlich(summe(Zeile::Art::Erddruck)));
    baum.SetWert(vertikal, "cvk", Endlich(summe(Zeile::Art::Ersatzkraft)));
    baum.SetWert(vertikal, "gk", Endlich(summe(Zeile::Art::Eigengewicht)));
    baum.SetWert(vertikal, "bvk", Endlich(summe(Zeile::Art::Erdwiderlager)));
    baum.SetWert(vertikal, "ausnutzung", ausnutzung);
    return 1;
}
