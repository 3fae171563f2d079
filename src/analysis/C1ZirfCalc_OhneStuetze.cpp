// A load state of the anchored wall that its support cannot hold: a ground anchor would have
// to push, a strut to pull. The state is one the wall must carry (a subset of a
// combination's variable loads), so it is designed as the wall stands in it, without the
// support: clamped in the ground as the wall without anchor, its foot found by Blum. Its
// total depth and its design line enter the wall's; where it cannot stand so either, no
// design of the wall can be made.

#include "model/C1ZirfCalc.h"

#include "analysis/Einbindung.h"
#include "base/Trace.h"
#include "model/C1ZirfInput.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace {

// A passive share or a support force below 0 by more than this is one the wall cannot have.
constexpr double kGueltig = 1e-9;
constexpr double kToleranz = 0.001; // m, the depth iteration of the wall without anchor
// Each tenth of the embedment below He is added at least (it only decides for t < He).
constexpr double kZuschlagMindestens = 0.1;
constexpr double kTiefeToleranz = 1e-6;
constexpr int kDivergiert = 2;
constexpr int kBemessung = 0;

template <class... Werte> std::string Text(const char* format, Werte... werte) {
    std::array<char, 320> text{};
    std::snprintf(text.data(), text.size(), format, werte...);
    return text.data();
}

} // namespace

const C1ZirfCalc::OhneStuetze* C1ZirfCalc::OhneStuetzeVon(std::size_t z) const {
    for (const OhneStuetze& e : ohneStuetze) {
        if (e.zustand == z) {
            return &e;
        }
    }
    return nullptr;
}

std::vector<std::size_t> C1ZirfCalc::ZustaendeOhneHaltDerStuetze() const {
    std::vector<std::size_t> z;
    for (std::size_t k = 0; k < zustaende.size() && k < ankerkraftZustand.size(); ++k) {
        const bool passivZieht = k < anteilPassivNoetig.size() && anteilPassivNoetig[k] < -kGueltig;
        if (!ZustandGueltig(k) && !passivZieht && ankerkraftZustand[k] < -kGueltig &&
            OhneStuetzeVon(k) == nullptr) {
            z.push_back(k);
        }
    }
    return z;
}

namespace {

std::string StuetzeGrund(bool steife, double ankerkraft) {
    return Text("%s (Ad = %.2f kN/m)",
                steife ? "die Steife müsste ziehen" : "der Anker müsste drücken", ankerkraft);
}

} // namespace

int C1ZirfCalc::RechneOhneStuetze(std::size_t z) {
    const C1ZirfInput& in = *pInput;
    OhneStuetze e;
    e.zustand = z;
    e.ankerkraft = ankerkraftZustand.at(z);
    const std::string name = "Lastzustand " + ZustandText(z) + ": ";
    const std::string grund = StuetzeGrund(in.MitSteife(), e.ankerkraft);
    const auto scheitert = [&](std::vector<std::string> zeilen) {
        stuetzeInaktiv = false;
        divergenzGruende = std::move(zeilen);
        Divergenz d;
        d.art = Divergenzart::ohneStuetze;
        d.zustand = z;
        d.zustaende = 1;
        d.t = t;
        divergenz = d;
        TracePrintf("\nohne Stütze: Zustand %zu steht nicht", z);
        return kDivergiert;
    };
    // The earth pressure as computed: its redistribution presumes the support.
    for (std::size_t i = 0; i < aktivVorUmlagerung.size(); ++i) {
        ErgAktiv[IndexAktiv(0, static_cast<int>(i))] = aktivVorUmlagerung[i];
    }
    stuetzeInaktiv = true;
    einspannArt = 0;
    einspannung = 0.0;
    zweiterLauf = 0;
    Zielverdrehung = 0.0;
    AK = 0.0;
    SetBeiwerteIteration();
    nLastfaelle = in.iLetzterLastfall + 2;
    TracePrintf("\nohne Stütze: Zustand %zu", z);
    std::size_t massgebend = z;
    if (IteriereZustaende({z}, in.wand_hw, kToleranz, true, massgebend) == kDivergiert) {
        BeschreibeDivergenz();
        std::vector<std::string> zeilen{name + grund +
                                        "; ohne ihn kann die Wand in diesem Zustand nicht stehen:"};
        zeilen.insert(zeilen.end(), divergenzGruende.begin(), divergenzGruende.end());
        return scheitert(zeilen);
    }
    const double He = Schicht[iSchichtUnten].yo;
    const double t0 = t - He;
    e.t = t;
    e.deltaT = std::max(einbindung::kZuschlag * t0, kZuschlagMindestens * t0);
    e.tGes = t + e.deltaT;
    if (in.berart == kBemessung) {
        e.tGes = einbindung::AufRundungsschritt(e.tGes, in.rundung);
    } else if (e.tGes > in.einbindetiefe + kTiefeToleranz) {
        return scheitert({name + grund +
                          Text("; ohne ihn braucht die Wand t_ges = %.2f m, mehr "
                               "als die gegebene Einbindetiefe %.2f m",
                               e.tGes, in.einbindetiefe)});
    }
    iZustand = static_cast<int>(z);
    tGes = e.tGes;
    deltaTZuschlag = e.deltaT;
    status = CalcKombi(2);
    status = CalcSchnittgroessen();
    const double noetig = anteilPassivNoetig.at(z);
    if (noetig < -kGueltig) {
        return scheitert({name + grund +
                          Text("; ohne ihn müsste der Erdwiderstand ziehen (erforderlicher "
                               "Anteil %.3f)",
                               noetig)});
    }
    e.anteilPassiv = anteilPassivZustand.at(z);
    e.linie = bemessungsSchar.Zustand(z);
    e.balken = std::make_shared<
        std::pair<std::shared_ptr<const C1Traeger>, std::shared_ptr<const C1Traeger>>>(
        bemessungsBalken, passivBalken);
    e.vertikal = vertikalZustaende.at(z);
    e.vertikal.AK = 0.0;
    TracePrintf("\nohne Stütze: Zustand %zu  t %6.4f  tGes %6.4f", z, e.t, e.tGes);
    stuetzeInaktiv = false;
    ohneStuetze.push_back(std::move(e));
    return 1;
}

int C1ZirfCalc::BemesseOhneStuetze(const std::vector<std::size_t>& neu) {
    for (const std::size_t z : neu) {
        if (RechneOhneStuetze(z) == kDivergiert) {
            return kDivergiert;
        }
    }
    ohneTiefe.resize(zustaende.size(), false);
    for (const OhneStuetze& e : ohneStuetze) {
        ohneTiefe.at(e.zustand) = true;
    }
    if (AlleZustaende().empty()) {
        return KeinZustandBrauchtStuetze();
    }
    return CalcEinbindetiefeAnker(pInput->einspannung);
}

std::vector<std::string> C1ZirfCalc::ZustaendeOhneStuetzeText() const {
    std::vector<std::string> texte;
    for (const OhneStuetze& e : ohneStuetze) {
        texte.push_back("Lastzustand " + ZustandText(e.zustand) + ": " +
                        StuetzeGrund(pInput->MitSteife(), e.ankerkraft) +
                        Text("; ohne ihn gerechnet wie die Wand ohne Anker: t = %.2f m, Δt = "
                             "%.2f m, t_ges = %.2f m",
                             e.t, e.deltaT, e.tGes));
    }
    return texte;
}
