// The checks of the anchor: stability in the deep slip line, material failure and
// pull-out, with their result elements under `tgf`.

#include "analysis/Bemessungssituation.h"
#include "model/C1ZirfCalc.h"
#include "model/C1ZirfInput.h"
#include "platform/C1Exception.h"
#include "report/C1ErgebnisBaum.h"
#include "report/C1RTFX.h"
#include "report/C1ZirfReport.h"
#include "report/Faktorstellen.h"
#include "report/ReportPruefung.h"
#include "report/ReportSicht.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// Room for a fixity in per cent with one decimal.
constexpr std::size_t kProzentStellen = 16;

// Rows of the slip body by their string-table entry.
constexpr int kGleitkoerper = 348;
constexpr int kFusspunkt = 349;
constexpr int kAbstandErsatzwand = 350;
constexpr int kTiefpunkt = 351;
constexpr int kTrennfuge = 352;
constexpr int kGleitwinkel = 353;
constexpr int kKraefteTitel = 357;
constexpr int kEahWand = 358;
constexpr int kEavWand = 359;
constexpr int kE1gh = 360;
constexpr int kE1qh = 361;
constexpr int kGewichtErstes = 362;
constexpr int kKohaesionErstes = 363;
constexpr int kKohaesionHorizontal = 364;
constexpr int kReibungErstes = 365;
constexpr int kGewicht = 366;
constexpr int kKohaesion = 367;
constexpr int kReibung = 368;
constexpr int kWasserWand = 369;
constexpr int kWasserWandV = 370;
constexpr int kWasserErsatzwand = 371;
constexpr int kWasserGleitfugeErstes = 372;
constexpr int kWasserGleitfuge = 373;
// Rows of the pore water's block.
constexpr int kWasserTrennfugeErstes = 600;
constexpr int kWasserTrennfuge = 601;
constexpr int kWasserGelaendeErstes = 602;
constexpr int kWasserGelaende = 603;
constexpr int kWichtenText = 604;
constexpr int kPorenwasserText = 605;
constexpr int kSummeTrocken = 607;
constexpr int kSummeWasser = 608;
constexpr int kSummeWasserGelaende = 609;
// Rows of the earth pressure on the cuts.
constexpr int kErddruckTrennfugeErstes = 620;
constexpr int kErddruckTrennfuge = 621;
constexpr int kErddruckTrennfugeText = 622;
constexpr int kTrennfugenMitWasserText = 623;
// Rows of the loads on the segments and of the set with the variable loads.
constexpr int kPgErstes = 850;
constexpr int kPg = 851;
constexpr int kVeraenderlichTitel = 852;
constexpr int kPqErstes = 853;
constexpr int kPq = 854;
constexpr int kESqErstes = 855;
constexpr int kESq = 856;
constexpr int kQqhErstes = 857;
constexpr int kQqh = 858;
constexpr int kVeraenderlichText = 859;
constexpr int kSummeQTrocken = 860;
constexpr int kSummeQWasser = 861;
constexpr int kSummeQWasserGelaende = 862;
// Rows of the anchor force check.
constexpr int kAnkerkraftTitel = 398;
constexpr int kNachweisformat = 382;
constexpr int kAgd = 385;
constexpr int kAqd = 388;
constexpr int kAGgErfuellt = 389;
constexpr int kAGgNicht = 390;
// Decimals of the utilisations the verdict rows print (@F.FFF; the pull-out's @F.FF).
constexpr int kStellenAusnutzung = 3;
constexpr int kStellenHerausziehen = 2;
// The two verdicts of the deep slip line, as their rows name them.
constexpr const char* kNameAGg = "Standsicherheit in der tiefen Gleitfuge (AGg)";
constexpr const char* kNameAGq = "Standsicherheit in der tiefen Gleitfuge (AGq)";
constexpr int kAGqErfuellt = 391;
constexpr int kAGqNicht = 392;
constexpr int kAmgk = 393;
constexpr int kGammaEp = 394;
constexpr int kAmgd = 395;
constexpr int kAmqk = 396;
constexpr int kAmqd = 397;
// Rows of the material check.
constexpr int kMaterialTitel = 268;
constexpr int kMaterialFormat = 269;
constexpr int kVerpressanker = 270;
constexpr int kRundstahlanker = 271;
constexpr int kAd = 272;
constexpr int kAnkerabstand = 273;
constexpr int kEd = 274;
constexpr int kAs = 275;
constexpr int kFt01k = 276;
constexpr int kGammaM = 277;
constexpr int kBezeichnung = 278;
constexpr int kRmd = 279;
constexpr int kMaterialErfuellt = 280;
constexpr int kMaterialNicht = 281;
constexpr int kASchaft = 285;
constexpr int kAKern = 286;
constexpr int kFyk = 287;
constexpr int kFuak = 288;
constexpr int kGammaM0 = 289;
constexpr int kGammaMb = 290;
constexpr int kKt = 291;
constexpr int kFtgRd = 292;
constexpr int kFttRd = 293;
// Rows of the pull-out check.
constexpr int kHerausziehenTitel = 301;
constexpr int kQsk = 302;
constexpr int kDv = 303;
constexpr int kLvMin = 304;
constexpr int kLvReicht = 305;
constexpr int kLvZuKurz = 306;
constexpr int kAdAnker = 307;
constexpr int kAnkerkraftZustaende = 753;
constexpr int kTk = 308;
constexpr int kTkZugglied = 863;
constexpr int kTd = 309;
constexpr int kHerausziehenErfuellt = 310;
constexpr int kHerausziehenNicht = 311;
constexpr int kGammaEpHerausziehen = 312;
// Decimals of the forces of the anchor checks (@FFF.F).
constexpr int kStellenKraft = 1;

constexpr int kVerpressankerTyp = 0;
// cm² times N/mm² to kN.
constexpr double kKnJeCm2Nmm2 = 10.0;

constexpr const char* kTgf = "tgf";

using faktorstellen::Gegeben;

// The segment's row: the labelled first row for the first segment, else the plain one.
int Segmentzeile(int i, int erste, int weitere) {
    return i == 0 ? erste : weitere;
}

// Checked access to a value of segment i.
double Segment(const std::array<double, ReportSicht::TiefeGleitfuge::kMaxSegmente>& werte, int i) {
    return werte.at(static_cast<std::size_t>(i));
}

// Whether the pore water reaches the slip body, and whether it stands on its ground.
struct Porenwasser {
    bool koerper = false;
    bool gelaende = false;
};

Porenwasser WasserAmKoerper(const ReportSicht::TiefeGleitfuge& tgf) {
    Porenwasser w;
    for (int i = 0; i < tgf.nSegmente; ++i) {
        w.koerper |= Segment(tgf.UkSegment, i) > 0.0;
        w.gelaende |= Segment(tgf.OkSegment, i) > 0.0;
    }
    w.koerper |= w.gelaende || tgf.Wh_kWand > 0.0 || tgf.W1_k > 0.0;
    return w;
}

// The pore water's rows of the force table, each face with its own force; the table goes
// on in the block of the forces.
void WriteWasser(C1RTFX& rtf, const ReportSicht::TiefeGleitfuge& tgf) {
    rtf.WriteEintrag(kWasserWand, {tgf.Wh_kWand});
    if (tgf.Wv_kWand != 0.0) {
        rtf.WriteEintrag(kWasserWandV, {tgf.Wv_kWand});
    }
    rtf.WriteEintrag(kWasserErsatzwand, {tgf.W1_k});
    for (int i = 0; i < tgf.nSegmente; ++i) {
        rtf.WriteEintrag(Segmentzeile(i, kWasserGleitfugeErstes, kWasserGleitfuge),
                         {i + 1, Segment(tgf.UkSegment, i)});
    }
    rtf.ReadTemplate(ReportBlocks::kGleitkoerperWasser);
    for (int i = 0; i + 1 < tgf.nSegmente; ++i) {
        rtf.WriteEintrag(Segmentzeile(i, kWasserTrennfugeErstes, kWasserTrennfuge),
                         {i + 1, Segment(tgf.WSkSegment, i)});
    }
    bool erste = true;
    for (int i = 0; i < tgf.nSegmente; ++i) {
        const double o = Segment(tgf.OkSegment, i);
        if (o > 0.0) {
            rtf.WriteEintrag(erste ? kWasserGelaendeErstes : kWasserGelaende, {i + 1, o});
            erste = false;
        }
    }
    rtf.ReadTemplate(ReportBlocks::kGleitkoerperKraefte);
}

// The earth pressure on each cut between two segments; the table goes on in the block of
// the forces.
void WriteTrennfugen(C1RTFX& rtf, const ReportSicht::TiefeGleitfuge& tgf) {
    rtf.ReadTemplate(ReportBlocks::kGleitkoerperTrennfugen);
    for (int i = 0; i + 1 < tgf.nSegmente; ++i) {
        rtf.WriteEintrag(Segmentzeile(i, kErddruckTrennfugeErstes, kErddruckTrennfuge),
                         {i + 1, Segment(tgf.ESkSegment, i)});
    }
    rtf.ReadTemplate(ReportBlocks::kGleitkoerperKraefte);
}

// What the force table's cuts, weights and water rows mean, and the sum of its rows that
// gives the possible anchor force, so that a checker recomputes it.
void WriteSummeAmgk(C1RTFX& rtf, const ReportSicht::TiefeGleitfuge& tgf, const Porenwasser& w) {
    // The cuts' earth pressure and water share one line, so that the lines under the table
    // stay few enough to keep with it.
    const auto trennfugen = [&](int zeile) {
        rtf.ReadTemplate(ReportBlocks::kGleitkoerperTrennfugen);
        rtf.WriteEintrag(zeile);
        rtf.ReadTemplate(ReportBlocks::kGleitkoerperWasser);
    };
    rtf.ReadTemplate(ReportBlocks::kGleitkoerperWasser);
    if (w.koerper) {
        rtf.WriteEintrag(kWichtenText);
        rtf.WriteEintrag(kPorenwasserText);
        if (tgf.nSegmente > 1) {
            trennfugen(kTrennfugenMitWasserText);
        }
    } else if (tgf.nSegmente > 1) {
        trennfugen(kErddruckTrennfugeText);
    }
    rtf.WriteEintrag(!w.koerper ? kSummeTrocken : w.gelaende ? kSummeWasserGelaende : kSummeWasser);
}

// The permanent loads on the segments, where there are any; the table goes on in the block
// of the forces.
void WriteStaendigeLasten(C1RTFX& rtf, const ReportSicht::TiefeGleitfuge& tgf) {
    bool belastet = false;
    for (int i = 0; i < tgf.nSegmente; ++i) {
        belastet |= Segment(tgf.PgkSegment, i) != 0.0;
    }
    if (!belastet) {
        return;
    }
    rtf.ReadTemplate(ReportBlocks::kGleitkoerperVeraenderlich);
    for (int i = 0; i < tgf.nSegmente; ++i) {
        rtf.WriteEintrag(Segmentzeile(i, kPgErstes, kPg), {i + 1, Segment(tgf.PgkSegment, i)});
    }
    rtf.ReadTemplate(ReportBlocks::kGleitkoerperKraefte);
}

// The set with the variable loads differs from the permanent one in the loads on each
// segment, the earth pressure on the cuts and on the substitute wall (E1qh,k, in the table
// above) and so in its friction forces: these, and the sum of its possible anchor force, so
// that Amq,k recomputes as Amg,k does.
void WriteVeraenderlich(C1RTFX& rtf, const ReportSicht::TiefeGleitfuge& tgf, const Porenwasser& w) {
    rtf.ReadTemplate(ReportBlocks::kGleitkoerperVeraenderlich);
    rtf.WriteEintrag(kVeraenderlichTitel);
    for (int i = 0; i < tgf.nSegmente; ++i) {
        rtf.WriteEintrag(Segmentzeile(i, kPqErstes, kPq), {i + 1, Segment(tgf.PqkSegment, i)});
    }
    for (int i = 0; i + 1 < tgf.nSegmente; ++i) {
        rtf.WriteEintrag(Segmentzeile(i, kESqErstes, kESq), {i + 1, Segment(tgf.ESqkSegment, i)});
    }
    for (int i = 0; i < tgf.nSegmente; ++i) {
        rtf.WriteEintrag(Segmentzeile(i, kQqhErstes, kQqh), {i + 1, Segment(tgf.QqhkSegment, i)});
    }
    rtf.EndRow();
    rtf.WriteEintrag(kVeraenderlichText);
    rtf.WriteEintrag(!w.koerper   ? kSummeQTrocken
                     : w.gelaende ? kSummeQWasserGelaende
                                  : kSummeQWasser);
}

} // namespace

int C1ZirfReport::WriteAnkerkraft(const ReportSicht::TiefeGleitfuge& tgf) {
    C1RTFX& rtf = *pRTF;
    const C1ZirfCalc& calc = *pCalc;
    if (tgf.nSegmente < 0 || tgf.nSegmente > ReportSicht::TiefeGleitfuge::kMaxSegmente) {
        throw C1Exception("Nachweis in der tiefen Gleitfuge: " + std::to_string(tgf.nSegmente) +
                              " Segmente (höchstens " +
                              std::to_string(ReportSicht::TiefeGleitfuge::kMaxSegmente) + ")",
                          "C1ZirfReport::WriteAnkerkraft");
    }
    rtf.ReadTemplate(ReportBlocks::kTiefeGleitfuge);
    rtf.WriteEintrag(kGleitkoerper);
    rtf.WriteEintrag(kFusspunkt, {tgf.yF});
    rtf.WriteEintrag(kAbstandErsatzwand, {tgf.xD});
    rtf.WriteEintrag(kTiefpunkt, {tgf.yD});
    for (int i = 0; i + 1 < tgf.nSegmente; ++i) {
        rtf.WriteEintrag(kTrennfuge, {i + 1, Segment(tgf.xSegment, i)});
    }
    rtf.WriteEintrag(kGleitwinkel, {tgf.thetaGleit * calc.GradFaktor});
    rtf.EndRow();
    rtf.ReadTemplate(ReportBlocks::kGleitfugeFuss);
    if (calc.einspannung > 0.0) {
        std::array<char, kProzentStellen> prozent{};
        std::snprintf(prozent.data(), prozent.size(), "%.1f", calc.einspannung);
        rtf.WriteZeile(1, {std::string(prozent.data())});
    } else {
        rtf.WriteZeile(2);
    }
    rtf.WriteZeile(3);

    rtf.ReadTemplate(ReportBlocks::kGleitkoerperKraefte);
    rtf.WriteEintrag(kKraefteTitel);
    rtf.WriteEintrag(kEahWand, {tgf.Eah_kWand});
    rtf.WriteEintrag(kEavWand, {tgf.Eav_kWand});
    rtf.WriteEintrag(kE1gh, {tgf.E1gh_k});
    rtf.WriteEintrag(kE1qh, {tgf.E1qh_k});
    if (tgf.nSegmente > 1) {
        WriteTrennfugen(rtf, tgf);
    }
    const Porenwasser wasser = WasserAmKoerper(tgf);
    if (wasser.koerper) {
        WriteWasser(rtf, tgf);
    }
    for (int i = 0; i < tgf.nSegmente; ++i) {
        rtf.WriteEintrag(Segmentzeile(i, kGewichtErstes, kGewicht),
                         {i + 1, Segment(tgf.GkSegment, i)});
    }
    for (int i = 0; i < tgf.nSegmente; ++i) {
        // Upward where the line rises toward the anchor, downward where it falls.
        const double cvk = Segment(tgf.CvkSegment, i);
        if (cvk != 0.0) {
            rtf.WriteEintrag(Segmentzeile(i, kKohaesionErstes, kKohaesion), {i + 1, cvk});
            rtf.WriteEintrag(kKohaesionHorizontal, {i + 1, cvk / std::tan(tgf.thetaGleit)});
        }
    }
    for (int i = 0; i < tgf.nSegmente; ++i) {
        rtf.WriteEintrag(Segmentzeile(i, kReibungErstes, kReibung),
                         {i + 1, Segment(tgf.QhkSegment, i)});
    }
    WriteStaendigeLasten(rtf, tgf);
    rtf.EndRow();
    WriteSummeAmgk(rtf, tgf, wasser);
    WriteVeraenderlich(rtf, tgf, wasser);

    const C1ErgebnisBaum baum(pInput->hRoot);
    const C1ErgebnisBaum::Pfad ankerkraft = {kTgf, "ankerkraft"};
    rtf.ReadTemplate(ReportBlocks::kAnkerkraft);
    rtf.WriteEintrag(kAnkerkraftTitel);
    rtf.WriteEintrag(kNachweisformat);
    rtf.WriteEintrag(kAgd, {tgf.Ag_d});
    rtf.WriteEintrag(kAmgk, {tgf.Amg_k});
    // The one factor of both possible forces, with the digits the larger quotient needs.
    const int stellenGammaEp =
        std::max(faktorstellen::Quotient(tgf.gammaEp, tgf.Amg_k, kStellenKraft),
                 faktorstellen::Quotient(tgf.gammaEp, tgf.Amq_k, kStellenKraft));
    rtf.WriteEintrag(kGammaEp, {C1Wert::MitStellen(tgf.gammaEp, stellenGammaEp)});
    rtf.WriteEintrag(kAmgd, {tgf.Amg_d});
    const std::string zustand = ReportSicht::ZustandAd(*pCalc);
    const std::optional<double> agg = Ausnutzung(tgf.Ag_d, tgf.Amg_d);
    const bool aggHaelt = EingehaltenWieAusnutzung(tgf.Ag_d, tgf.Amg_d, kStellenAusnutzung);
    WriteAusnutzung(rtf, aggHaelt ? kAGgErfuellt : kAGgNicht, agg);
    const std::string zustandStaendig = ReportSicht::ZustandAdStaendig(*pCalc);
    if (!aggHaelt) {
        NoteNichtErfuellt(kNameAGg, agg, kStellenAusnutzung, zustandStaendig);
    }
    rtf.WriteBlankCells(1);
    baum.SetText(ankerkraft, "lastzustand", zustand);
    baum.SetText(ankerkraft, "lastzustand_g", zustandStaendig);
    baum.SetWert(ankerkraft, "agd", Endlich(tgf.Ag_d));
    baum.SetWert(ankerkraft, "amgd", Endlich(tgf.Amg_d));
    baum.SetWert(ankerkraft, "ausnutzung_g", agg);

    rtf.WriteEintrag(kAqd, {tgf.Aq_d});
    rtf.WriteEintrag(kAmqk, {tgf.Amq_k});
    rtf.WriteEintrag(kAmqd, {tgf.Amq_d});
    const std::optional<double> agq = Ausnutzung(tgf.Aq_d, tgf.Amq_d);
    const bool agqHaelt = EingehaltenWieAusnutzung(tgf.Aq_d, tgf.Amq_d, kStellenAusnutzung);
    WriteAusnutzung(rtf, agqHaelt ? kAGqErfuellt : kAGqNicht, agq);
    if (!agqHaelt) {
        NoteNichtErfuellt(kNameAGq, agq, kStellenAusnutzung, zustand);
    }
    rtf.EndRow();
    // Each existing force is one state's anchor force, the one it has in every chapter.
    rtf.ReadTemplate(ReportBlocks::kAuflagerbilanzBalken);
    rtf.WriteEintrag(kAnkerkraftZustaende, {zustandStaendig, zustand});
    baum.SetWert(ankerkraft, "aqd", Endlich(tgf.Aq_d));
    baum.SetWert(ankerkraft, "amqd", Endlich(tgf.Amq_d));
    baum.SetWert(ankerkraft, "ausnutzung_q", agq);
    return 1;
}

int C1ZirfReport::WriteMaterialversagen(const ReportSicht::TiefeGleitfuge& tgf) {
    const C1ZirfInput& in = *pInput;
    C1RTFX& rtf = *pRTF;
    const bool verpressanker = in.typ == kVerpressankerTyp;
    // The resistance divides the action; it is built from these.
    if (verpressanker) {
        PruefePositiv(in.as_min, "mate/anker", "as_min");
        PruefePositiv(in.ft01k, "mate/anker", "ft01k");
        PruefePositiv(in.gamma_m, "mate/anker", "gamma_m");
    } else {
        PruefePositiv(in.a_schaft, "mate/anker", "a_schaft");
        PruefePositiv(in.fyk, "mate/anker", "fyk");
        PruefePositiv(in.gamma_m0, "mate/anker", "gamma_m0");
        PruefePositiv(in.a_kern, "mate/anker", "a_kern");
        PruefePositiv(in.fuak, "mate/anker", "fuak");
        PruefePositiv(in.gamma_mb, "mate/anker", "gamma_mb");
        PruefePositiv(in.kt, "mate/anker", "kt");
    }

    rtf.ReadTemplate(ReportBlocks::kMaterialversagen);
    rtf.WriteEintrag(kMaterialTitel);
    rtf.WriteEintrag(kMaterialFormat);
    rtf.WriteEintrag(verpressanker ? kVerpressanker : kRundstahlanker);
    rtf.WriteEintrag(kBezeichnung, {in.ankerName});
    // The axial anchor force, the basis of the deep slip line check.
    const double ad = std::max(tgf.Ag_d, tgf.Aq_d);
    rtf.WriteEintrag(kAd, {ad});
    rtf.WriteEintrag(kAnkerabstand, {faktorstellen::Faktor(in.ankerabstand, ad, kStellenKraft)});
    const double ed = ad * in.ankerabstand;
    rtf.WriteEintrag(kEd, {ed});
    double rmd = 0.0;
    if (verpressanker) {
        // The input's values with all their digits: the resistance recomputes from them.
        rtf.WriteEintrag(kAs, {Gegeben(in.as_min)});
        rtf.WriteEintrag(kFt01k, {Gegeben(in.ft01k)});
        rtf.WriteEintrag(kGammaM, {Gegeben(in.gamma_m)});
        rmd = in.as_min * in.ft01k / (kKnJeCm2Nmm2 * in.gamma_m);
    } else {
        rtf.ReadTemplate(ReportBlocks::kRundstahlanker);
        const double ftgRd = in.a_schaft * in.fyk / (kKnJeCm2Nmm2 * in.gamma_m0);
        const double fttRd = in.kt * in.a_kern * in.fuak / (kKnJeCm2Nmm2 * in.gamma_mb);
        rtf.WriteEintrag(kASchaft, {Gegeben(in.a_schaft)});
        rtf.WriteEintrag(kFyk, {Gegeben(in.fyk)});
        rtf.WriteEintrag(kGammaM0, {Gegeben(in.gamma_m0)});
        rtf.WriteEintrag(kFtgRd, {ftgRd});
        rtf.WriteEintrag(kAKern, {Gegeben(in.a_kern)});
        rtf.WriteEintrag(kFuak, {Gegeben(in.fuak)});
        rtf.WriteEintrag(kGammaMb, {Gegeben(in.gamma_mb)});
        rtf.WriteEintrag(kKt, {Gegeben(in.kt)});
        rtf.WriteEintrag(kFttRd, {fttRd});
        rmd = std::min(ftgRd, fttRd);
        rtf.ReadTemplate(ReportBlocks::kMaterialversagen);
    }
    rtf.WriteEintrag(kRmd, {rmd});
    const std::optional<double> ag = Ausnutzung(ed, rmd);
    const bool haelt = EingehaltenWieAusnutzung(ed, rmd, kStellenAusnutzung);
    WriteAusnutzung(rtf, haelt ? kMaterialErfuellt : kMaterialNicht, ag);
    rtf.EndRow();
    const std::string zustand = ReportSicht::ZustandAd(*pCalc);
    if (!haelt) {
        NoteNichtErfuellt("Materialversagen des Ankers", ag, kStellenAusnutzung, zustand);
    }

    const C1ErgebnisBaum baum(in.hRoot);
    const C1ErgebnisBaum::Pfad material = {kTgf, "materialversagen"};
    baum.SetText(material, "lastzustand", zustand);
    baum.SetWert(material, "ed", Endlich(ed));
    baum.SetWert(material, "rmd", Endlich(rmd));
    baum.SetWert(material, "ausnutzung", ag);
    return 1;
}

int C1ZirfReport::WriteHerausziehen(const ReportSicht::TiefeGleitfuge& tgf) {
    const C1ZirfInput& in = *pInput;
    C1RTFX& rtf = *pRTF;
    rtf.ReadTemplate(ReportBlocks::kHerausziehen);
    rtf.WriteEintrag(kHerausziehenTitel);
    if (in.typ == kVerpressankerTyp) {
        rtf.WriteEintrag(kQsk, {Gegeben(in.qsk)});
        rtf.WriteEintrag(kDv, {Gegeben(in.d_vk)});
        rtf.WriteEintrag(kLvMin, {tgf.lv_min});
        const bool reicht = SindZahlen({tgf.lv_min}) && in.lv >= tgf.lv_min;
        // The same check in lengths: its utilisation is the one of the forces below.
        const std::optional<double> lvAusnutzung = Ausnutzung(tgf.lv_min, in.lv);
        rtf.WriteEintrag(reicht ? kLvReicht : kLvZuKurz,
                         {Gegeben(in.lv),
                          lvAusnutzung ? GedrucktText(*lvAusnutzung, kStellenHerausziehen) : ""});
    }
    rtf.WriteEintrag(kAdAnker, {tgf.AdAnker});
    // The resistance is the characteristic one over the partial factor of the passive
    // resistance of the design situation (not the anchor's gamma_a): the row names it and
    // where it stands, so that Td recomputes.
    const double tk = tgf.Td * tgf.gammaEp;
    if (in.typ == kVerpressankerTyp) {
        rtf.WriteEintrag(kTk, {tk});
    } else {
        // A tie rod's resistance is the input's own figure, not a skin friction: the row
        // says where it stands (its anchor plate is not checked).
        rtf.ReadTemplate(ReportBlocks::kZuggliedWiderstand);
        rtf.WriteEintrag(kTkZugglied, {tk});
        rtf.ReadTemplate(ReportBlocks::kHerausziehen);
    }
    rtf.WriteEintrag(kGammaEpHerausziehen, {bemessungssituation::GepAttribut(in.lastfall),
                                            faktorstellen::Teiler(tgf.gammaEp, tk, kStellenKraft)});
    rtf.WriteEintrag(kTd, {tgf.Td});
    const std::optional<double> ag = Ausnutzung(tgf.AdAnker, tgf.Td);
    // The verdict follows the resistance, not the rounded utilisation.
    const bool haelt = SindZahlen({tgf.Td, tgf.AdAnker}) && tgf.Td >= tgf.AdAnker;
    WriteAusnutzung(rtf, haelt ? kHerausziehenErfuellt : kHerausziehenNicht, ag);
    rtf.EndRow();
    // A grouted anchor shorter than its required length is the same verdict in lengths
    // (lv_vor < lv_min where Td < Ad): one line says both.
    const std::string zustand = ReportSicht::ZustandAd(*pCalc);
    if (!haelt) {
        NoteNichtErfuellt("Herausziehen des Ankers", ag, kStellenHerausziehen, zustand);
    }

    const C1ErgebnisBaum baum(in.hRoot);
    const C1ErgebnisBaum::Pfad herausziehen = {kTgf, "herausziehen"};
    baum.SetText(herausziehen, "lastzustand", zustand);
    baum.SetWert(herausziehen, "ad", Endlich(tgf.AdAnker));
    baum.SetWert(herausziehen, "td", Endlich(tgf.Td));
    baum.SetWert(herausziehen, "ausnutzung", ag);
    return 1;
}

namespace {

// The deep slip line check of the run; a requested anchor chapter without it is an
// error, never a table of numbers that were not computed.
ReportSicht::TiefeGleitfuge GleitfugeDesLaufs(const C1ZirfCalc& calc, const char* kapitel) {
    const std::optional<ReportSicht::TiefeGleitfuge> tgf = ReportSicht::Gleitfuge(calc);
    if (!tgf) {
        throw C1Exception("Der Nachweis in der tiefen Gleitfuge ist nicht berechnet.", kapitel);
    }
    return *tgf;
}

} // namespace

int C1ZirfReport::WriteAnkerkraft() {
    return WriteAnkerkraft(GleitfugeDesLaufs(*pCalc, "C1ZirfReport::WriteAnkerkraft"));
}

int C1ZirfReport::WriteMaterialversagen() {
    return WriteMaterialversagen(GleitfugeDesLaufs(*pCalc, "C1ZirfReport::WriteMaterialversagen"));
}

int C1ZirfReport::WriteHerausziehen() {
    return WriteHerausziehen(GleitfugeDesLaufs(*pCalc, "C1ZirfReport::WriteHerausziehen"));
}
