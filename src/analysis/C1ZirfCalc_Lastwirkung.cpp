// Every load of the input acts as the calculation takes it or is named: once the wall is
// built, each block, line or head load that acts on nothing at the built depth, or only
// in part, is named in a warning that says why.

#include "model/C1ZirfCalc.h"

#include "earthpressure/Lastmeldung.h"
#include "model/C1ZirfInput.h"

#include <string>

namespace {

using lastmeldung::Gerundet;
using lastmeldung::Wert;
using Lastlage = C1ZirfCalc::Lastlage;

// A share of h this much smaller than h is h whole (the rounding of its parts).
constexpr double kGanz = 1e-9;

// The checks of the loads at the built depth t of one run.
class Lastwirkung {
public:
    explicit Lastwirkung(C1ZirfCalc& calc) : c(calc), in(*calc.pInput) {}

    void Blocklast(int j, const C1ZirfCalc::Lastzone& z) {
        const C1ZirfInput::SBlocklast& l = in.blocklast.at(static_cast<std::size_t>(j));
        const std::string name = lastmeldung::Name(in, C1ZirfInput::kArtBlocklast, j + 1);
        if (l.v == 0.0 && l.h == 0.0) {
            return; // nothing to act
        }
        if (z.lage != Lastlage::Wirkt) {
            if (!c.LastImTGF(C1ZirfInput::kArtBlocklast, j)) {
                c.Hinweis(
                    name + ": " +
                    Nirgends(z, l.y, "ihre Sohle",
                             "sie liegt mit x = " + Wert(l.x) + " m bis " + Wert(l.x + l.b) +
                                 " m ganz",
                             "sie beginnt mit x = " + Wert(l.x) + " m jenseits der Reibungslinie"));
            }
            return;
        }
        Vorzeichen(name, l.v, "kN/m²", l.h);
        if (l.h > 0.0 && z.hAnteil < l.h * (1.0 - kGanz)) {
            c.Hinweis(name + ": von ihrer Horizontalkraft h = " + Wert(l.h) +
                      " kN/m wirkt nur der Anteil zwischen der Wandlinie (x = " +
                      Gerundet(z.xWand) + " m) und der Reibungslinie (x = " + Gerundet(z.xGrenze) +
                      " m) in ihrer Tiefe y = " + Wert(l.y) + " m, " + Gerundet(z.hAnteil) +
                      " kN/m, auf die Wand; der Rest wirkt auf nichts.");
        }
    }

    void Linienlast(int j, const C1ZirfCalc::Lastzone& z) {
        const C1ZirfInput::SLinienlast& l = in.linienlast.at(static_cast<std::size_t>(j));
        const std::string name = lastmeldung::Name(in, C1ZirfInput::kArtLinienlast, j + 1);
        if (l.v == 0.0 && l.h == 0.0 && l.m == 0.0) {
            return;
        }
        if (z.lage != Lastlage::Wirkt) {
            if (!c.LastImTGF(C1ZirfInput::kArtLinienlast, j)) {
                c.Hinweis(name + ": " +
                          Nirgends(z, l.y, "ihr Punkt",
                                   "ihr Punkt liegt mit x = " + Wert(l.x) + " m",
                                   "ihr Punkt liegt mit x = " + Wert(l.x) +
                                       " m jenseits der Gleitlinie"));
            }
            return;
        }
        Vorzeichen(name, l.v, "kN/m", l.h);
        if (l.m != 0.0) {
            c.Hinweis(name + ": ihr Moment m = " + Wert(l.m) +
                      " kNm/m wirkt auf nichts: im Boden erzeugt es keinen Erddruck; ein Moment, "
                      "das die Wand selbst trägt, wird als Kopflast (last gruppe art 0) "
                      "gegeben.");
        }
    }

    // A head load below the foot.
    void Wandlast(const C1ZirfCalc::Wandlast& w) {
        if (w.y < c.t || (w.v == 0.0 && w.h == 0.0 && w.m == 0.0)) {
            return;
        }
        c.Hinweis(lastmeldung::Name(in, w.art, w.nummer) + ": sie steht mit y = " + Wert(w.y) +
                  " m an der Wand, nicht über ihrem rechnerischen Fuß (t_cal = " + Gerundet(c.t) +
                  " m); sie wirkt auf nichts.");
    }

private:
    // Why a load acts on nothing: below the foot or the soil (its base, or its point,
    // `wo`), in front of the wall line (`vorn` says where it lies), beyond the friction or
    // slip line (`jenseits`).
    std::string Nirgends(const C1ZirfCalc::Lastzone& z, double y, const std::string& wo,
                         const std::string& vorn, const std::string& jenseits) const {
        switch (z.lage) {
        case Lastlage::UnterBoden:
            return wo + " liegt mit y = " + Wert(y) + " m nicht über der Unterkante des Bodens (" +
                   Gerundet(c.ModellUnten()) + " m); sie wirkt auf nichts.";
        case Lastlage::UnterFuss:
            return wo + " liegt mit y = " + Wert(y) +
                   " m nicht über dem rechnerischen Fuß der Wand (t_cal = " + Gerundet(c.t) +
                   " m); sie wirkt auf nichts.";
        case Lastlage::UeberBoden:
            return wo + " liegt mit y = " + Wert(y) +
                   " m so nah an der Wand über dem Gelände, dass die Gleitlinie von ihm die "
                   "Wand über dem Boden erreicht; sie wirkt auf nichts.";
        case Lastlage::VorDerWand:
            return vorn + " vor der Wandlinie (x = " + Gerundet(z.xWand) +
                   " m in ihrer Tiefe y = " + Wert(y) + " m); sie wirkt auf nichts.";
        default:
            return jenseits + ", die ihre Tiefe y = " + Wert(y) +
                   " m bei x = " + Gerundet(z.xGrenze) + " m erreicht; sie wirkt auf nichts.";
        }
    }

    // Earth pressure cannot pull: a vertical load upward or a horizontal force away from
    // the wall would relieve it, and is left out on the safe side.
    void Vorzeichen(const std::string& name, double v, const char* einheitV, double h) const {
        if (v < 0.0) {
            c.Hinweis(name + ": ihre Vertikallast v = " + Wert(v) + " " + einheitV +
                      " zeigt nach oben und würde den Erddruck mindern; Erddruck kann nicht "
                      "ziehen, v wird im Erddruck nicht angesetzt (auf der sicheren Seite).");
        }
        if (h < 0.0) {
            c.Hinweis(name + ": ihre Horizontalkraft h = " + Wert(h) +
                      " kN/m zeigt von der Wand weg und würde sie entlasten; Erddruck kann "
                      "nicht ziehen, h wird nicht angesetzt (auf der sicheren Seite).");
        }
    }

    C1ZirfCalc& c;
    const C1ZirfInput& in;
};

} // namespace

void C1ZirfCalc::PruefeLastwirkung() {
    const C1ZirfInput& in = *pInput;
    Lastwirkung pruefung(*this);
    for (int j = 0; j < in.nBlocklast; ++j) {
        pruefung.Blocklast(j, BlockZone(j));
    }
    for (int j = 0; j < in.nLinienlast; ++j) {
        pruefung.Linienlast(j, LinienZone(j));
    }
    for (const Wandlast& w : wandlasten) {
        pruefung.Wandlast(w);
    }
}
