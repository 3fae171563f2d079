// Slip line and friction line from the wall foot, and the earth pressure of block loads
// and line loads, spread between the depths where lines from the load reach the wall.
#include "model/C1ZirfCalc.h"

#include "base/Trace.h"
#include "model/C1ZirfInput.h"
#include "platform/C1Exception.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Below this tangent a line from the foot never reaches the surface.
constexpr double kMinTan = 1e-9;
// The input gives positions to the millimetre: a line load's point this close to the wall
// line lies on it (m).
constexpr double kAufWandlinie = 0.001;
// A line load's point on the wall line or nearer to it than this presses on the soil from
// this far behind it (m): the thinnest triangle of the load just behind the wall that the
// beam and the iteration take alike (a figure a millimetre high they no longer do); its
// resultant lies within 1 cm·(2·tan phi + tan theta)/3 of the load's depth.
constexpr double kSpreizungAbWand = 0.01;

std::string Grad(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The line would run level or downwards and never reach the ground surface. Its angle
// follows from the layer's friction angle, wall friction and the wall's inclination.
[[noreturn]] void LinienFehler(const C1Schicht& s, const char* linie, double winkel) {
    throw C1Exception("Bodenschicht \"" + s.bez + "\" (bode gruppe): " + linie +
                          " steigt nicht zur Geländeoberfläche an (Winkel " + Grad(winkel) +
                          "° gegen die Waagerechte, aus phi = " + Grad(s.phi) +
                          "°, delta = " + Grad(s.delta) +
                          "° und der Neigung der Wand geom wand_neigung = " + Grad(s.alphaGrad) +
                          "°); die Lasten im Einflussbereich "
                          "der Wand können nicht verteilt werden.",
                      "C1ZirfCalc");
}

} // namespace

// --- Slip line and friction line ------------------------------------------------------------

int C1ZirfCalc::CalcGleitlinie() {
    const C1ErddruckLauf l = Lauf();
    return CalcLinieLauf(l, l.satz.thetaA, l.satz.xGleit, l.satz.yGleit, l.xGleitEnde, l.yGleitEnde,
                         &C1ZirfCalc::LinienlastImBoden, "die Gleitlinie");
}

int C1ZirfCalc::CalcReibungslinie() {
    const C1ErddruckLauf l = Lauf();
    return CalcLinieLauf(l, &C1Schicht::phi, l.satz.xReib, l.satz.yReib, l.xReibEnde, l.yReibEnde,
                         &C1ZirfCalc::BlocklastImBoden, "die Reibungslinie");
}

int C1ZirfCalc::CalcGleitlinieTGF() {
    const C1ErddruckLauf l = LaufTGF();
    return CalcLinieLauf(l, l.satz.thetaA, l.satz.xGleit, l.satz.yGleit, l.xGleitEnde, l.yGleitEnde,
                         &C1ZirfCalc::LinienlastImBoden, "die Gleitlinie");
}

int C1ZirfCalc::CalcReibungslinieTGF() {
    const C1ErddruckLauf l = LaufTGF();
    return CalcLinieLauf(l, &C1Schicht::phi, l.satz.xReib, l.satz.yReib, l.xReibEnde, l.yReibEnde,
                         &C1ZirfCalc::BlocklastImBoden, "die Reibungslinie");
}

bool C1ZirfCalc::LinienlastImBoden() const {
    return pInput->nLinienlast > 0;
}

bool C1ZirfCalc::BlocklastImBoden() const {
    return pInput->nBlocklast > 0;
}

int C1ZirfCalc::CalcLinieLauf(const C1ErddruckLauf& lauf, double C1Schicht::*winkel,
                              double C1Schicht::*xPunkt, double C1Schicht::*yPunkt,
                              double C1ZirfCalc::*xEnde, double C1ZirfCalc::*yEnde,
                              bool (C1ZirfCalc::*benoetigt)() const, const char* name) {
    const C1ZirfInput& in = *pInput;
    const int f = iErsteSchicht;
    double px = lauf.xStart;
    double py = lauf.yStart;
    double tanPsi = 0.0;
    for (int i = std::max(lauf.schichtStart, f); i >= f; --i) {
        C1Schicht& s = Schicht[i];
        const double psi = LinienWinkel(i, winkel);
        tanPsi = std::tan(psi / GradFaktor);
        if (!(tanPsi > kMinTan)) {
            if ((this->*benoetigt)()) {
                LinienFehler(s, name, psi);
            }
            // Nothing uses the line: leave it where it is.
            return 1;
        }
        if (i == f) {
            break;
        }
        C1Schicht& darueber = Schicht[i - 1];
        px += (py - darueber.yWand) / tanPsi;
        py = darueber.yWand;
        darueber.*xPunkt = px;
        darueber.*yPunkt = py;
    }
    // The line from the top of the first layer with weight up to the ground surface.
    const double tanBeta = std::tan(in.gela_neigung / GradFaktor);
    C1Gerade linie, boden;
    linie.SetSteigungPunkt(-tanPsi, px, py);
    boden.SetSteigungPunkt(-tanBeta, xGelaende, yGelaende);
    double ex = px + (py - yGelaende) / tanPsi;
    double ey = yGelaende;
    if (schnittpunkt.Calc(linie.GetA(), linie.GetB(), linie.GetC(), boden.GetA(), boden.GetB(),
                          boden.GetC()) == 1) {
        ex = schnittpunkt.GetX();
        ey = schnittpunkt.GetY();
    }
    if (in.mitberme == 1 && xBerme < ex) {
        // The line goes on through the berm to its slope or its top.
        C1Gerade boeschung;
        boeschung.SetSteigungPunkt(-std::tan(in.berme_neigung / GradFaktor), xBerme, yBerme);
        if (schnittpunkt.Calc(linie.GetA(), linie.GetB(), linie.GetC(), boeschung.GetA(),
                              boeschung.GetB(), boeschung.GetC()) == 1) {
            ex = schnittpunkt.GetX();
            ey = schnittpunkt.GetY();
            if (xBermeFuss < ex) {
                C1Gerade oben;
                oben.SetSteigungPunkt(-tanBeta, xBermeFuss, yBermeFuss);
                if (schnittpunkt.Calc(linie.GetA(), linie.GetB(), linie.GetC(), oben.GetA(),
                                      oben.GetB(), oben.GetC()) == 1) {
                    ex = schnittpunkt.GetX();
                    ey = schnittpunkt.GetY();
                }
            }
        }
    }
    this->*xEnde = ex;
    this->*yEnde = ey;
    return 1;
}

double C1ZirfCalc::LinieX(const C1ErddruckLauf& lauf, double C1Schicht::*winkel,
                          double C1Schicht::*xPunkt, double C1Schicht::*yPunkt, int i,
                          double y) const {
    const C1Schicht& s = Schicht[i];
    const double tanPsi = std::tan(LinienWinkel(i, winkel) / GradFaktor);
    if (i >= lauf.schichtStart) {
        return lauf.xStart + (lauf.yStart - y) / tanPsi;
    }
    return s.*xPunkt + (s.*yPunkt - y) / tanPsi;
}

double C1ZirfCalc::LinienWinkel(int i, double C1Schicht::*winkel) const {
    // The extension layer below the model bottom has no soil of its own; lines through it
    // keep the angle of the last soil above it.
    if (i == iLetzteSchicht && i > 0 && Schicht[i].gammaEff == 0.0) {
        return Schicht[i - 1].*winkel;
    }
    return Schicht[i].*winkel;
}

// --- Spreading of bounded loads -------------------------------------------------------------

double C1ZirfCalc::CalcSpreizTiefe(const C1ErddruckLauf& lauf, double x0, double y0,
                                   double C1Schicht::*winkel, bool reibung, double toleranz) {
    double px = x0;
    double py = y0;
    double z = y0;
    for (int i = iErsteSchicht; i <= iLetzteSchicht; ++i) {
        const C1Schicht& s = Schicht[i];
        if (s.yWand <= py) {
            continue;
        }
        const double oben = YOben(i);
        const double tanPsi = std::tan(LinienWinkel(i, winkel) / GradFaktor);
        // The substitute wall is the vertical x = xErsatzwand.
        double a = 1.0, b = 0.0, c = -lauf.xErsatzwand;
        if (!lauf.ersatzwand) {
            WandGerade(i, a, b, c);
        }
        gerade.SetSteigungPunkt(-tanPsi, px, py);
        // A line parallel to the wall segment passes the layer without meeting it.
        const bool trifft =
            schnittpunkt.Calc(gerade.GetA(), gerade.GetB(), gerade.GetC(), a, b, c) == 1;
        const double yStern = trifft ? schnittpunkt.GetY() : s.yWand + 1.0 + toleranz;
        // The last layer reaches on without end.
        const bool drin = oben <= yStern && (yStern <= s.yWand + toleranz || i == iLetzteSchicht);
        if (reibung && yStern < oben) {
            // The line meets the wall above the soil (a point above the ground near the
            // wall): the spread begins where the soil does. The wall is one straight line,
            // so no deeper layer meets it lower.
            return oben;
        }
        if (!reibung || drin) {
            z = yStern;
        }
        if (drin || !(tanPsi > kMinTan)) {
            return z;
        }
        px -= (s.yWand - py) / tanPsi;
        py = s.yWand;
    }
    return z;
}

double C1ZirfCalc::MittlererKeil(double C1Schicht::*keil, double z1, double z2) const {
    double summe = 0.0;
    double summeDy = 0.0;
    for (int i = iErsteSchicht; i <= iLetzteSchicht; ++i) {
        const double unten =
            i == iLetzteSchicht ? std::max(Schicht[i].yWand, z2) : Schicht[i].yWand;
        const double dy = std::min(unten, z2) - std::max(YOben(i), z1);
        if (dy > 0.0) {
            summe += dy * Schicht[i].*keil;
            summeDy += dy;
        }
    }
    return summeDy > 0.0 ? summe / summeDy : 1.0;
}

void C1ZirfCalc::LeereLast(C1ErgebnisLast* oben, C1ErgebnisLast* unten, C1SpreizungLast* spreizung,
                           int jj) {
    for (int i = 0; i <= iLetzteSchicht; ++i) {
        const int k = IndexLast(jj, i);
        if (oben != nullptr) {
            (*oben)[k] = C1SchichtErgebnis{};
        }
        if (unten != nullptr) {
            (*unten)[k] = C1SchichtErgebnis{};
        }
        (*spreizung)[k] = C1Spreizung{};
    }
}

int C1ZirfCalc::LastSchicht(double y) const {
    // Before the layers are built (no soil yet) no layer holds a depth.
    for (int i = std::max(iErsteSchicht, 0); i <= iLetzteSchicht && iErsteSchicht >= 0; ++i) {
        if (y < Schicht[i].yWand) {
            return i;
        }
    }
    return -1;
}

void C1ZirfCalc::SetzeSpreizung(C1Spreizung& sp, double von, double bis, double eo, double eu,
                                double tanA) {
    sp.von = von;
    sp.bis = bis;
    sp.eo = eo;
    sp.eu = eu;
    trapez.CalcTrapez(von, bis, eo, eu);
    sp.E = trapez.GetE();
    sp.yE = trapez.GetYE();
    sp.eov = eo * tanA;
    sp.euv = eu * tanA;
    sp.Ev = sp.E * tanA;
}

// The horizontal force's triangle, eh at z1 falling to 0 at zEnde, in every layer it
// reaches (not cut at the foot).
void C1ZirfCalc::SpreizeHorizontal(const C1ErddruckLauf& lauf, C1SpreizungLast& tabelle, int jj,
                                   double z1, double zEnde, double eh, const char* traceName) {
    const double hoehe = zEnde - z1;
    for (int i = iErsteSchicht; i <= iLetzteSchicht; ++i) {
        const C1Schicht& s = Schicht[i];
        if (!(z1 < s.yWand && YOben(i) < zEnde)) {
            continue;
        }
        const double von = std::max(YOben(i), z1);
        const double eo = (zEnde - von) * eh / hoehe;
        const double bis = zEnde < s.yWand ? zEnde : s.yWand;
        const double eu = zEnde < s.yWand ? 0.0 : (zEnde - s.yWand) * eh / hoehe;
        const int k = IndexLast(jj, i);
        C1Spreizung& sp = tabelle[k];
        SetzeSpreizung(sp, von, bis, eo, eu, s.*lauf.satz.tanA);
        if (lauf.trace && traceName != nullptr) {
            TracePrintf("\n%s: jj %2d abt %6.2f  bist %6.2f  eoh %6.2f  euh %6.2f  eov %6.2f  "
                        "euv %6.2f",
                        traceName, k, sp.von, sp.bis, sp.eo, sp.eu, sp.eov, sp.euv);
        }
    }
}

// --- Block loads -----------------------------------------------------------------------------

int C1ZirfCalc::CalcBlocklast(int jj) {
    return CalcBlocklastLauf(Lauf(), jj);
}

int C1ZirfCalc::CalcBlocklastTGF(int jj) {
    return CalcBlocklastLauf(LaufTGF(), jj);
}

double C1ZirfCalc::ModellUnten() const {
    // The last layer is the extension below the soil of the input.
    return Schicht[std::max(iLetzteSchicht - 1, 0)].yu;
}

C1ZirfCalc::Lastlage C1ZirfCalc::LageUnterGrenze(const C1ErddruckLauf& lauf, double y) const {
    const bool unterBoden = y >= ModellUnten();
    return !lauf.ersatzwand && unterBoden ? Lastlage::UnterBoden : Lastlage::UnterFuss;
}

C1ZirfCalc::Lastzone C1ZirfCalc::BlockZone(const C1ErddruckLauf& lauf, int jj) const {
    const C1ZirfInput::SBlocklast& last = pInput->blocklast.at(static_cast<std::size_t>(jj));
    Lastzone z;
    const double yL = last.y;
    z.schicht = yL < lauf.yLastGrenze ? LastSchicht(yL) : -1;
    if (z.schicht < 0) {
        z.lage = LageUnterGrenze(lauf, yL);
        return z;
    }
    z.xWand = lauf.ersatzwand ? lauf.xErsatzwand : WandX(z.schicht, yL);
    z.xGrenze = LinieX(lauf, &C1Schicht::phi, lauf.satz.xReib, lauf.satz.yReib, z.schicht, yL);
    const double xl = last.x;
    const double xr2 = last.x + last.b;
    if (xl > z.xGrenze) {
        z.lage = Lastlage::Jenseits;
        z.ergebnis = -1;
        return z;
    }
    if (z.xWand <= xl) {
        z.xAnfang = xl;
        z.xEnde = std::min(xr2, z.xGrenze);
        z.hAnteil = last.h * (z.xEnde - z.xAnfang) / last.b;
    } else if (xr2 <= z.xWand) {
        z.lage = Lastlage::VorDerWand;
        return z;
    } else {
        z.vVorn = last.v * (z.xWand - xl);
        z.hVorn = last.h * (z.xWand - xl) / last.b;
        z.hAnteil = last.h - z.hVorn;
        z.xAnfang = z.xWand;
        z.xEnde = std::min(xr2, z.xGrenze);
    }
    // A zone without width: the friction line meets the wall line at the load's depth.
    const bool wirkt = z.xEnde > z.xWand;
    z.lage = wirkt ? Lastlage::Wirkt : Lastlage::Jenseits;
    z.ergebnis = wirkt ? 1 : 0;
    return z;
}

C1ZirfCalc::Lastzone C1ZirfCalc::BlockZone(int jj) {
    return BlockZone(Lauf(), jj);
}

int C1ZirfCalc::CalcBlocklastLauf(const C1ErddruckLauf& lauf, int jj) {
    const C1ZirfInput::SBlocklast& last = pInput->blocklast.at(static_cast<std::size_t>(jj));
    const C1Beiwertsatz& b = lauf.satz;
    // A load evaluated at this depth keeps nothing of an earlier trial depth.
    LeereLast(lauf.blockOben, lauf.blockUnten, lauf.blockSchicht, jj);
    C1LastRecord& record = (*lauf.blocklast)[jj];
    C1LastRecord& zone = (*lauf.ausbreitung)[jj];
    record = C1LastRecord{};
    zone = C1LastRecord{};

    const Lastzone z = BlockZone(lauf, jj);
    record.schicht = z.schicht;
    record.vVorn = z.vVorn;
    record.hVorn = z.hVorn;
    zone.xAnfang = z.xAnfang;
    zone.xEnde = z.xEnde;
    zone.hAnteil = z.hAnteil;
    if (z.ergebnis != 1) {
        return z.ergebnis;
    }
    const double yL = last.y;
    const double hIn = z.hAnteil;

    // A load that reaches over the wall line spreads from the wall, where its part in the
    // zone begins.
    const double z1 = CalcSpreizTiefe(lauf, zone.xAnfang, yL, &C1Schicht::phi, true, 0.0);
    const double z2 = CalcSpreizTiefe(lauf, zone.xAnfang, yL, b.thetaA, false, 0.0);
    const double z3 = CalcSpreizTiefe(lauf, last.x + last.b, yL, b.thetaA, false, lauf.toleranzZ3);
    if (!(z3 > z1)) {
        return 0;
    }
    const double em =
        last.v > 0.0 ? 2.0 * last.v * last.b * MittlererKeil(b.keilH, z1, z3) / (z3 - z1) : 0.0;
    const double eh = last.h > 0.0 ? 2.0 * hIn / (z3 - z1) : 0.0;

    // The vertical load: 0 at z1, em at z2, 0 at z3.
    const double h12 = z2 - z1;
    const double h23 = z3 - z2;
    for (int i = iErsteSchicht; i <= iLetzteSchicht && em > 0.0; ++i) {
        const C1Schicht& s = Schicht[i];
        const double yTop = YOben(i);
        if (!(z1 < s.yWand && yTop < z3)) {
            continue;
        }
        const double yBot = lauf.blockBisFuss ? std::min(s.yWand, t) : s.yWand;
        if (!(yBot > yTop)) {
            continue;
        }
        const double tanA = s.*b.tanA;
        const int k = IndexLast(jj, i);
        // One part of the figure in this layer, with its trace line.
        const auto schreibe = [&](C1ErgebnisLast& tabelle, const char* name, double von, double bis,
                                  double eo, double eu) {
            C1SchichtErgebnis& e = tabelle[k];
            e.abt = von;
            e.bist = bis;
            e.eoh = eo;
            e.euh = eu;
            SetzeTrapez(e, i, tanA);
            if (lauf.trace) {
                TracePrintf("\n%s: jj %2d abt %6.2f  bist %6.2f  eoh %6.2f  euh %6.2f", name, k,
                            e.abt, e.bist, e.eoh, e.euh);
            }
        };
        double steigendEnde = 0.0;
        if (yTop <= z2 && h12 > 0.0) {
            const double von = std::max(yTop, z1);
            const double eo = (von - z1) * em / h12;
            const double bis = yBot < z2 ? yBot : z2;
            const double eu = yBot < z2 ? (yBot - z1) * em / h12 : em;
            steigendEnde = bis;
            if (eu > eo && bis > von) {
                schreibe(*lauf.blockOben, "EBloW", von, bis, eo, eu);
            }
        }
        if (yBot > z2 && h23 > 0.0) {
            const double von = yTop > z2 ? yTop : z2;
            const double eo = yTop > z2 ? (z3 - yTop) * em / h23 : em;
            const double bis = z3 <= yBot ? z3 : yBot;
            const double eu = z3 <= yBot ? 0.0 : (1.0 - (yBot - z2) / h23) * em;
            const bool schreiben =
                bis > 0.0 && bis > von && (!lauf.fallendUnterSteigend || bis > steigendEnde);
            if (schreiben) {
                schreibe(*lauf.blockUnten, "EBluW", von, bis, eo, eu);
            }
        }
    }
    if (eh > 0.0) {
        SpreizeHorizontal(lauf, *lauf.blockSchicht, jj, z1, z3, eh, nullptr);
    }
    return 1;
}

// --- Line loads ---------------------------------------------------------------------------------

int C1ZirfCalc::CalcLinienlast(int jj) {
    return CalcLinienlastLauf(Lauf(), jj);
}

int C1ZirfCalc::CalcLinienlastTGF(int jj) {
    return CalcLinienlastLauf(LaufTGF(), jj);
}

C1ZirfCalc::Lastzone C1ZirfCalc::LinienZone(const C1ErddruckLauf& lauf, int jj) const {
    const C1ZirfInput::SLinienlast& last = pInput->linienlast.at(static_cast<std::size_t>(jj));
    Lastzone z;
    const double yL = last.y;
    z.schicht = yL < lauf.yLastGrenze ? LastSchicht(yL) : -1;
    if (z.schicht < 0) {
        z.lage = LageUnterGrenze(lauf, yL);
        return z;
    }
    z.xWand = lauf.ersatzwand ? lauf.xErsatzwand : WandX(z.schicht, yL);
    z.xGrenze = LinieX(lauf, lauf.satz.thetaA, lauf.satz.xGleit, lauf.satz.yGleit, z.schicht, yL);
    if (last.x > z.xGrenze) {
        z.lage = Lastlage::Jenseits;
        z.ergebnis = -1;
        return z;
    }
    z.xAnfang = z.xEnde = last.x;
    z.hAnteil = last.h;
    // A load on the ground at the wall (a crane rail, a stack at the edge) presses on the
    // soil just behind it, as the same load a little further back does: its effect does
    // not jump where the point reaches the wall line. The substitute wall has no soil of
    // its own at its line: a point there lies in front of it.
    const bool vorn =
        lauf.ersatzwand ? last.x <= z.xWand + kAufWandlinie : last.x < z.xWand - kAufWandlinie;
    if (vorn) {
        z.lage = Lastlage::VorDerWand;
        return z;
    }
    z.xAnfang = z.xEnde = std::max(last.x, z.xWand + kSpreizungAbWand);
    const double yBoden = YOben(iErsteSchicht);
    if (!lauf.ersatzwand && yL < yBoden) {
        // Where the line at the slip angle from the point meets the wall line
        // x = tan(alpha)·y: above the soil nothing of the load reaches the wall.
        const double kotTheta =
            1.0 / std::tan(LinienWinkel(iErsteSchicht, lauf.satz.thetaA) / GradFaktor);
        const double tanAlpha = std::tan(pInput->wand_neigung / GradFaktor);
        if ((z.xAnfang + yL * kotTheta) / (tanAlpha + kotTheta) < yBoden) {
            z.lage = Lastlage::UeberBoden;
            return z;
        }
    }
    z.lage = Lastlage::Wirkt;
    z.ergebnis = 1;
    return z;
}

C1ZirfCalc::Lastzone C1ZirfCalc::LinienZone(int jj) {
    return LinienZone(Lauf(), jj);
}

int C1ZirfCalc::CalcLinienlastLauf(const C1ErddruckLauf& lauf, int jj) {
    const C1ZirfInput::SLinienlast& last = pInput->linienlast.at(static_cast<std::size_t>(jj));
    const C1Beiwertsatz& b = lauf.satz;
    LeereLast(lauf.linie, nullptr, lauf.linieSchicht, jj);
    C1LastRecord& zone = (*lauf.ausbreitung)[jj];
    zone = C1LastRecord{};

    const Lastzone z = LinienZone(lauf, jj);
    if (z.ergebnis == -1 || z.schicht < 0) {
        return z.ergebnis;
    }
    zone.schicht = z.schicht;
    zone.xAnfang = z.xAnfang;
    zone.xEnde = z.xEnde;
    zone.hAnteil = z.hAnteil;
    if (z.ergebnis != 1) {
        return z.ergebnis;
    }
    const double yL = last.y;

    const double z1 = CalcSpreizTiefe(lauf, z.xAnfang, yL, &C1Schicht::phi, true, 0.0);
    const double z2 = CalcSpreizTiefe(lauf, z.xAnfang, yL, b.thetaA, false, 0.0);
    if (!(z2 > z1)) {
        return 0;
    }
    const double h12 = z2 - z1;
    const double em = last.v > 0.0 ? 2.0 * last.v * MittlererKeil(b.keilH, z1, z2) / h12 : 0.0;
    const double eh = last.h > 0.0 ? 2.0 * last.h / h12 : 0.0;

    // The vertical force: em at z1 falling to 0 at z2.
    for (int i = iErsteSchicht; i <= iLetzteSchicht && em > 0.0; ++i) {
        const C1Schicht& s = Schicht[i];
        const double yTop = YOben(i);
        if (!(z1 < s.yWand && yTop < z2)) {
            continue;
        }
        const int k = IndexLast(jj, i);
        C1SchichtErgebnis& e = (*lauf.linie)[k];
        e.abt = yTop < z1 ? z1 : yTop;
        e.eoh = yTop < z1 ? em : (1.0 - (yTop - z1) / h12) * em;
        e.bist = s.yWand < z2 ? s.yWand : z2;
        e.euh = s.yWand < z2 ? (1.0 - (s.yWand - z1) / h12) * em : 0.0;
        SetzeTrapez(e, i, s.*b.tanA);
        if (lauf.trace) {
            TracePrintf("\nELW: jj %2d abt %6.2f  bist %6.2f  eoh %6.2f  euh %6.2f  eov %6.2f  "
                        "euv %6.2f",
                        k, e.abt, e.bist, e.eoh, e.euh, e.eov, e.euv);
        }
    }
    if (eh > 0.0) {
        SpreizeHorizontal(lauf, *lauf.linieSchicht, jj, z1, z2, eh, "HLW");
    }
    return 1;
}
