// Deep slip line check of the anchored wall: the straight line from near the wall foot to
// the anchor's point of force transfer, its segments by layer, the weight and the loads
// above each segment and the pore water on its faces. The forces of the check follow in
// C1ZirfCalc_Ankerkraft.cpp.

#include "model/C1ZirfCalc.h"

#include "analysis/EingabeFehler.h"
#include "base/Trace.h"
#include "earthpressure/Lastmeldung.h"
#include "model/C1ZirfInput.h"
#include "model/Gleitkoerper.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const kModul = "C1ZirfCalc::CalcTiefeGleitfuge";
// The lower end lies this share of the embedment per percent of fixity above the foot.
constexpr double kFixityTeiler = 300.0;
// Anchor type of an anchor slab (tie rod); every other type is a grouted anchor.
constexpr int kAnkertafel = 1;
constexpr double kMaxNeigung = 90.0;
// Pieces of the line thinner than this are no segment of their own.
constexpr double kMinHoehe = 1e-9;
// Below this the wall's back and the ground do not meet.
constexpr double kMinNenner = 1e-9;
// Lengths are given to the micrometre: a sum of them that rounding moves by less than this
// is the length given.
constexpr double kLaengenToleranz = 1e-9;

using gleitkoerper::Punkt;

} // namespace

void C1ZirfCalc::PruefeEingabeTGF() const {
    const C1ZirfInput& in = *pInput;
    if (!(std::fabs(in.ankerneigung) < kMaxNeigung)) {
        EingabeFehler("geom", "ankerneigung", "muss zwischen -90 und 90 Grad liegen", kModul);
    }
    if (!(in.ankerabstand > 0.0)) {
        EingabeFehler("geom", "ankerabstand", "muss positiv sein", kModul);
    }
    if (in.typ == kAnkertafel) {
        if (!(in.ankertafel_b >= 0.0 && in.ankertafel_b <= in.ankerabstand)) {
            EingabeFehler("mate anker", "ankertafel_b",
                          "muss zwischen 0 und dem Ankerabstand (geom ankerabstand) liegen",
                          kModul);
        }
        if (!(in.ankertafel_l >= 0.0)) {
            EingabeFehler("mate anker", "ankertafel_l", "darf nicht negativ sein", kModul);
        }
    } else if (!(in.lv > 0.0)) {
        EingabeFehler("mate anker", "lv", "(Verpresslänge) muss positiv sein", kModul);
    } else if (in.ankerlaenge - in.ankerspitze < in.lv - kLaengenToleranz) {
        // The grouted body lies between the anchor's tip and its free length: an anchor
        // shorter than that would put part of it in front of the wall, and the slip line's
        // upper end, the middle of the body, too close to the wall.
        const std::string spitze =
            in.ankerspitze > 0.0
                ? " und die Ankerspitze (geom ankerspitze = " + lastmeldung::Wert(in.ankerspitze) +
                      " m) zusammen"
                : std::string();
        EingabeFehler(
            "geom", "ankerlaenge",
            "= " + lastmeldung::Wert(in.ankerlaenge) +
                " m ist kürzer als die Verpresslänge (mate anker lv = " + lastmeldung::Wert(in.lv) +
                " m)" + spitze + ": der Verpresskörper läge zum Teil vor der Wand",
            kModul);
    }
    if (in.typ == 0) {
        if (!(in.qsk > 0.0)) {
            EingabeFehler("mate anker", "qsk", "(Mantelreibung) muss positiv sein", kModul);
        }
        if (!(in.d_vk > 0.0)) {
            EingabeFehler("mate anker", "d_vk",
                          "(Durchmesser des Verpresskörpers) muss positiv sein", kModul);
        }
    } else if (!(in.qsk1 > 0.0)) {
        EingabeFehler("mate anker", "qsk1", "(Widerstand des Ankers) muss positiv sein", kModul);
    }
}

int C1ZirfCalc::SchichtBis(double y) const {
    for (int i = 0; i < iLetzteSchicht; ++i) {
        if (Schicht[i].yu >= y) {
            return i;
        }
    }
    return iLetzteSchicht;
}

void C1ZirfCalc::SetzeGleitfuge() {
    const C1ZirfInput& in = *pInput;
    // Points on the wall lie on its line x = tan(wand_neigung)·depth.
    const double tanWand = std::tan(in.wand_neigung / GradFaktor);
    const double alphaA = in.ankerneigung / GradFaktor;
    xAnkerkopf = tanWand * yAnker;
    yAnkerkopf = yAnker;
    const double z = t - (t - in.wand_hw) * einspannung / kFixityTeiler;
    xFussTGF = tanWand * z;
    yFussTGF = z;

    tafelLichtweite = lvAnker = 0.0;
    if (in.typ == kAnkertafel) {
        // The slab's middle; the line then moves back towards the wall by half the clear
        // distance of the slabs, through which the soil can pass.
        tafelLichtweite = in.ankerabstand - in.ankertafel_b;
        xAnkerpunkt = xAnkerkopf + std::cos(alphaA) * in.ankerlaenge;
        yAnkerpunkt =
            std::tan(alphaA) * (xAnkerpunkt - xAnkerkopf) + yAnkerkopf + in.ankertafel_l / 2.0;
        const double theta = std::atan2(yFussTGF - yAnkerpunkt, xAnkerpunkt - xFussTGF);
        xAnkerpunkt -= tafelLichtweite / 2.0;
        yAnkerpunkt += std::tan(theta) * tafelLichtweite / 2.0;
    } else {
        // The middle of the grouted length.
        lvAnker = in.lv;
        // Positive: the check of the input keeps the grouted length within the anchor.
        const double s = in.ankerlaenge - in.ankerspitze - lvAnker / 2.0;
        xAnkerpunkt = s * std::cos(alphaA) + xAnkerkopf;
        yAnkerpunkt = s * std::sin(alphaA) + yAnkerkopf;
    }
    if (!(xAnkerpunkt > xFussTGF)) {
        EingabeFehler("geom", "ankerlaenge",
                      "ist zu kurz: der Ankerpunkt der tiefen Gleitfuge liegt nicht hinter der "
                      "Wand",
                      kModul);
    }
    // An anchor whose end lies deeper than the foot (a long or a deep one) has the line
    // falling from the foot to it: the same block, its line inclined the other way. Below
    // the soil there is no block.
    if (!(yAnkerpunkt < ModellUnten())) {
        EingabeFehler(
            "geom", "ankerneigung",
            "führt den Ankerpunkt der tiefen Gleitfuge (y = " + lastmeldung::Wert(yAnkerpunkt) +
                " m) unter die Unterkante des Bodens (y = " + lastmeldung::Wert(ModellUnten()) +
                " m)",
            kModul);
    }
    thetaTGF = std::atan2(yFussTGF - yAnkerpunkt, xAnkerpunkt - xFussTGF);
    xErsatzwand = xAnkerpunkt;
    yErsatzwandOben =
        yGelaende - (xAnkerpunkt - xGelaende) * std::tan(in.gela_neigung / GradFaktor);
    if (!(yAnkerpunkt > yErsatzwandOben)) {
        EingabeFehler("geom", "ankerneigung",
                      "führt den Ankerpunkt der tiefen Gleitfuge über das Gelände "
                      "(geom gela_neigung)",
                      kModul);
    }
    iSchichtFuss = SchichtBis(t);
    iSchichtAnkerpunkt = SchichtBis(yAnkerpunkt);
    iSchichtFussTGF = SchichtBis(yFussTGF);
    TracePrintf("\nTGF: Fuss x %6.3f  y %6.3f  Ankerpunkt x %6.3f  y %6.3f  theta %6.2f", xFussTGF,
                yFussTGF, xAnkerpunkt, yAnkerpunkt, thetaTGF * GradFaktor);
}

std::vector<Punkt> C1ZirfCalc::KoerperTGF(double xl, double yl, double xr, double yr,
                                          bool anDerWand) const {
    const C1ZirfInput& in = *pInput;
    const double tanBeta = std::tan(in.gela_neigung / GradFaktor);
    const auto gelaende = [&](double x) { return yGelaende - (x - xGelaende) * tanBeta; };
    Punkt obenLinks{xl, gelaende(xl)};
    Punkt untenLinks{xl, yl};
    if (anDerWand) {
        // The segment at the wall reaches the wall's back, x = tan(wand_neigung)·y, from the
        // ground down to the foot of the line: a wall leaning over the soil carries the soil
        // on its back, one leaning away from it none in front of it.
        const double tanWand = std::tan(in.wand_neigung / GradFaktor);
        const double nenner = 1.0 + tanWand * tanBeta;
        if (!(nenner > kMinNenner)) {
            EingabeFehler("geom", "wand_neigung",
                          "trifft das Gelände (geom gela_neigung) nicht unterhalb des Wandkopfs",
                          kModul);
        }
        const double y = (yGelaende + xGelaende * tanBeta) / nenner;
        obenLinks = {tanWand * y, y};
        untenLinks = {tanWand * yl, yl};
    }
    return {obenLinks, {xr, gelaende(xr)}, {xr, yr}, untenLinks};
}

double C1ZirfCalc::GewichtTGF(const std::vector<Punkt>& koerper) {
    // The soil of the body, cut into one piece per layer; the first layer with weight
    // reaches up to the terrain.
    double yTiefste = 0.0;
    for (const Punkt& p : koerper) {
        yTiefste = std::max(yTiefste, p.y);
    }
    double G = 0.0;
    for (int n = iErsteSchicht; n <= iLetzteSchicht && Schicht[n].yo < yTiefste; ++n) {
        const C1Schicht& s = Schicht[n];
        std::vector<Punkt> stueck = gleitkoerper::Schneide(koerper, s.yu, false);
        if (n != iErsteSchicht) {
            stueck = gleitkoerper::Schneide(stueck, s.yo, true);
        }
        if (stueck.size() < 3) {
            continue;
        }
        polygon.SetAnzahl(0);
        for (std::size_t k = 0; k < stueck.size(); ++k) {
            polygon.AddPunkt(stueck[k].x, stueck[k].y);
            TracePrintf("\nk %d   u %6.3f   v %6.3f", static_cast<int>(k), stueck[k].x,
                        stueck[k].y);
        }
        polygon.CalcFlaeche();
        const double A = std::fabs(polygon.GetFlaeche());
        // The unit weight with which the earth pressure on the wall takes the layer: below
        // the water level behind the wall the soil under buoyancy.
        const double gamma = s.gammaEff;
        TracePrintf("\nA %6.3f  gamma %6.3f  G %6.1f", A, gamma, A * gamma);
        G += A * gamma;
    }
    // The pore water below that level belongs to the body's weight (γ' + γw there), as the
    // water pressure on all its faces (WasserTGF) belongs to its forces: together they are
    // the buoyancy that γ' alone would take.
    const double A = gleitkoerper::Flaeche(gleitkoerper::Schneide(koerper, tgh, true));
    TracePrintf("\nA %6.3f  Porenwasser G %6.1f", A, A * GammaWasser);
    return G + A * GammaWasser;
}

void C1ZirfCalc::WasserTGF(int k, const std::vector<Punkt>& koerper, bool anDerWand) {
    // The faces of the body in the order of its outline: ground, the vertical at its upper
    // end (the substitute wall or a cut), the slip line, and the wall or a cut.
    const auto kraft = [&](std::size_t a) {
        return gleitkoerper::AufFlaeche(koerper.at(a), koerper.at((a + 1) % koerper.size()), tgh,
                                        GammaWasser);
    };
    const gleitkoerper::Wasserkraft gelaende = kraft(0);
    const gleitkoerper::Wasserkraft oben = kraft(1);
    const gleitkoerper::Wasserkraft gleitfuge = kraft(2);
    const gleitkoerper::Wasserkraft unten = kraft(3);
    WasserGelaende[k] = gelaende.normal;
    WasserGleitfuge[k] = gleitfuge.normal;
    if (k == 0) {
        WasserErsatzwand = oben.normal;
    }
    if (anDerWand) {
        WasserWand = unten.h;
        WasserWandV = unten.v;
    } else {
        WasserTrennfuge[k] = unten.h;
    }
    WasserH[k] = gelaende.h + oben.h + gleitfuge.h + unten.h;
    WasserV[k] = gelaende.v + oben.v + gleitfuge.v + unten.v;
    TracePrintf("\nTGF: Abschnitt %d  Wasser Gelaende %6.1f  oben %6.1f  Gleitfuge %6.1f  "
                "unten %6.1f  H %7.1f  V %7.1f",
                k + 1, gelaende.normal, oben.normal, gleitfuge.normal, unten.normal, WasserH[k],
                WasserV[k]);
}

double C1ZirfCalc::BermeGewichtTGF(double xl, double xr) const {
    const C1ZirfInput& in = *pInput;
    if (in.mitberme != 1) {
        return 0.0;
    }
    // The berm's thickness grows from 0 at its toe to berme_dicke where its slope meets its
    // top and stays there: its area from the toe to x.
    const double d = in.berme_dicke;
    const double rampe = std::max(xBermeFuss - xBerme, 0.0);
    const auto flaeche = [&](double x) {
        if (x <= xBerme) {
            return 0.0;
        }
        if (x < xBerme + rampe) {
            return d * (x - xBerme) * (x - xBerme) / (2.0 * rampe);
        }
        return d * rampe / 2.0 + d * (x - xBerme - rampe);
    };
    return (flaeche(xr) - flaeche(xl)) * in.berme_gamma;
}

double C1ZirfCalc::BlockAufTGF(int j, double xl, double xr) const {
    const C1ZirfInput::SBlocklast& b = pInput->blocklast.at(static_cast<std::size_t>(j));
    return std::max(std::min(xr, b.x + b.b) - std::max(xl, b.x), 0.0);
}

bool C1ZirfCalc::LinieAufTGF(int j, double xl, double xr) const {
    const C1ZirfInput::SLinienlast& l = pInput->linienlast.at(static_cast<std::size_t>(j));
    return l.x >= xl && l.x < xr;
}

double C1ZirfCalc::LastenTGF(int zeile, double xl, double xr) const {
    const C1ZirfInput& in = *pInput;
    double summe = lastAktiv[zeile] * (xr - xl);
    if (zeile == 0) {
        return summe; // the soil's own row carries no bounded load
    }
    // A bounded load belongs to the row of its own load case.
    for (int j = 0; j < in.nBlocklast; ++j) {
        const C1ZirfInput::SBlocklast& b = in.blocklast.at(static_cast<std::size_t>(j));
        if (b.lf == zeile) {
            summe += BlockAufTGF(j, xl, xr) * b.v;
        }
    }
    for (int j = 0; j < in.nLinienlast; ++j) {
        const C1ZirfInput::SLinienlast& l = in.linienlast.at(static_cast<std::size_t>(j));
        if (l.lf == zeile && LinieAufTGF(j, xl, xr)) {
            summe += l.v;
        }
    }
    return summe;
}

void C1ZirfCalc::CalcAbschnitteTGF(const KombiFaktoren& f) {
    nAbschnitte = 0;
    for (Abschnitte* a :
         {&GBoden, &GStaendig, &GVeraenderlich, &Kohaesion, &phiAbschnitt, &xAbschnitt, &yAbschnitt,
          &dAG, &dAQ, &ETrennfugeG, &ETrennfugeQ, &WasserGleitfuge, &WasserTrennfuge,
          &WasserGelaende, &WasserH, &WasserV}) {
        a->Clear();
    }
    WasserWand = WasserWandV = WasserErsatzwand = sumWasserH = 0.0;
    const double tanTheta = std::tan(thetaTGF);
    // The boundaries the line crosses between its ends where the soil changes (friction
    // angle or cohesion), in the order the line meets them from the anchor point, and its
    // foot: the ends of the segments.
    const double yOben = std::min(yAnkerpunkt, yFussTGF);
    const double yUnten = std::max(yAnkerpunkt, yFussTGF);
    std::vector<double> enden;
    for (int i = 0; i < iLetzteSchicht; ++i) {
        const C1Schicht& s = Schicht[i];
        const C1Schicht& darunter = Schicht[i + 1];
        if (s.yu > yOben + kMinHoehe && s.yu < yUnten - kMinHoehe &&
            (darunter.phi != s.phi || darunter.coh != s.coh)) {
            enden.push_back(s.yu);
        }
    }
    if (yFussTGF < yAnkerpunkt) {
        std::reverse(enden.begin(), enden.end());
    }
    enden.push_back(yFussTGF);
    // From the anchor point along the line to its foot; dy is the line's rise over the
    // segment toward the anchor (negative where the line falls toward it).
    double x = xAnkerpunkt;
    double y = yAnkerpunkt;
    for (std::size_t j = 0; j < enden.size(); ++j) {
        const bool amFuss = j + 1 == enden.size();
        const double dy = enden[j] - y;
        const double dx = tanTheta != 0.0 ? dy / tanTheta : x - xFussTGF;
        const C1Schicht& s = Schicht[SchichtBis(y + dy / 2.0)];
        const int k = nAbschnitte;
        Kohaesion[k] = dy * s.coh;
        phiAbschnitt[k] = s.phi;
        xAbschnitt[k] = x - dx;
        yAbschnitt[k] = y + dy;
        const std::vector<Punkt> koerper = KoerperTGF(x - dx, y + dy, x, y, amFuss);
        GBoden[k] = GewichtTGF(koerper) + BermeGewichtTGF(x - dx, x);
        WasserTGF(k, koerper, amFuss);
        sumWasserH += WasserH[k];
        GStaendig[k] = GVeraenderlich[k] = GBoden[k];
        // The loads on the segment: permanent ones in the permanent set, and every load of
        // the combination in the variable set where it acts unfavourably (phi below the
        // slip line's rise).
        const bool ungunstig = s.phi / GradFaktor < thetaTGF;
        for (int r = 0; r < nLastfaelle; ++r) {
            if (!(f.F(r) > 0.0)) {
                continue;
            }
            const double last = LastenTGF(r, x - dx, x);
            if (std::max(1, r) == 1) {
                GStaendig[k] += last;
            }
            if (ungunstig) {
                GVeraenderlich[k] += last;
            }
        }
        x -= dx;
        y += dy;
        ++nAbschnitte;
    }
}

int C1ZirfCalc::CalcTiefeGleitfuge() {
    const C1ZirfInput& in = *pInput;
    PruefeEingabeTGF();
    nLastfaelle = in.iLetzterLastfall + 2;
    // The check is made for the load state of the greatest anchor force: its factors weigh
    // the loads on the slip body and on the substitute wall.
    const KombiFaktoren bisher = kombiFaktoren;
    const KombiFaktoren f =
        massgebend.AK < zustaende.size()
            ? FaktorenVon(KombinationVon(massgebend.AK), zustaende[massgebend.AK])
            : KombiFaktoren::Parse(in.kombi.at(static_cast<std::size_t>(iMassgebend)).regel);
    kombiFaktoren = f;
    SetzeGleitfuge();
    HinweisWasserVorn();
    CalcAbschnitteTGF(f);
    CalcWandseiteTGF(f);
    CalcAvorhTGF();

    // The substitute anchor wall through the upper end of the line.
    E1hG = E1hQ = E1vG = E1vQ = 0.0;
    status = ClearErgebnisseTGF();
    status = CalcBeiwerteTGF();
    status = CalcErddruckAktivTGF(0);
    if (in.mitberme == 1) {
        status = CalcBermeTGF();
    }
    status = CalcKombiTGF(f);
    CalcTrennfugenTGF(f);
    kombiFaktoren = bisher;
    TracePrintf("\nTGF: Wand EhG %7.1f  EvG %7.1f  EhQ %7.1f  EvQ %7.1f  Ersatzwand E1hG %7.1f  "
                "E1hQ %7.1f",
                sumEhG, sumEvG, sumEhQ, sumEvQ, E1hG, E1hQ);
    status = CalcTGFKraefte();
    CalcAmoeglTGF();
    return CalcAnkerkraft();
}

void C1ZirfCalc::HinweisWasserVorn() const {
    const C1ZirfInput& in = *pInput;
    // The body takes its pore water hydrostatic from the level behind the wall. Where the
    // water in front stands higher and reaches the slip line's foot, the flow round the foot
    // raises the pore pressure behind the wall above that: the body's water is underrated.
    if (!(in.tgv < in.tgh && in.tgv < yFussTGF)) {
        return;
    }
    Hinweis("Tiefe Gleitfuge: der Wasserspiegel vor der Wand (tgv = " + lastmeldung::Wert(in.tgv) +
            " m) steht höher als hinter ihr (tgh = " + lastmeldung::Wert(in.tgh) +
            " m). Der Gleitkörper rechnet mit dem Porenwasser hydrostatisch vom Spiegel hinter "
            "der Wand; die Umströmung des Fußes hebt es dort an, so dass der Nachweis nicht auf "
            "der sicheren Seite liegt: er braucht die Porenwasserdrücke einer "
            "Strömungsberechnung.");
}

bool C1ZirfCalc::LastImTGF(int art, int j) {
    const C1ZirfInput& in = *pInput;
    if (in.mitanker == 0 || in.anker != 1 || iterationDivergiert || nAbschnitte == 0) {
        return false; // no deep slip line was checked
    }
    // The slip body reaches from the foot of the line up to the anchor point; the
    // substitute wall there takes what lies in its own zone.
    const double xl = xAbschnitt[nAbschnitte - 1];
    const double xr = xAnkerpunkt;
    const C1ErddruckLauf lauf = LaufTGF();
    if (art == C1ZirfInput::kArtBlocklast) {
        const C1ZirfInput::SBlocklast& b = in.blocklast.at(static_cast<std::size_t>(j));
        return (b.v != 0.0 && BlockAufTGF(j, xl, xr) > 0.0) ||
               (BlockZone(lauf, j).lage == Lastlage::Wirkt && (b.v > 0.0 || b.h > 0.0));
    }
    const C1ZirfInput::SLinienlast& l = in.linienlast.at(static_cast<std::size_t>(j));
    return (l.v != 0.0 && LinieAufTGF(j, xl, xr)) ||
           (LinienZone(lauf, j).lage == Lastlage::Wirkt && (l.v > 0.0 || l.h > 0.0));
}
