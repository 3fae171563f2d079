// What a diverged embedment iteration lacked, in the words the run says it: the load state
// it diverged in and why no depth holds the wall there.

#include "model/C1ZirfCalc.h"

#include "analysis/Einbindung.h"
#include "base/Trace.h"
#include "model/C1ZirfInput.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// How far the model's soil reaches below the last input layer (m), and the tolerance of a
// depth that lies there.
constexpr double kModellZuschlag = 10.0;
constexpr double kGleich = 1e-6;

// One line of a message, formatted.
template <class... Werte> std::string Text(const char* format, Werte... werte) {
    std::array<char, 320> text{};
    std::snprintf(text.data(), text.size(), format, werte...);
    return text.data();
}

} // namespace

int C1ZirfCalc::Divergiert(const Divergenz& d) {
    divergenz = d;
    TracePrintf("\nIteration divergiert: Art %d, Zustand %zu, t %6.4f", static_cast<int>(d.art),
                d.zustand, d.t);
    return 2;
}

std::string C1ZirfCalc::ZehnMeterUnterDenSchichten() const {
    // The model's soil reaches 10 m below the last input layer, deeper only for compaction.
    double schichten = 0.0;
    for (int k = 0; k < pInput->nSchicht; ++k) {
        schichten += pInput->schicht.at(static_cast<std::size_t>(k)).sd;
    }
    return std::fabs(yModellUnten - schichten - kModellZuschlag) < kGleich
               ? " (10 m unter der letzten Bodenschicht)"
               : std::string();
}

void C1ZirfCalc::BeschreibeDivergenz() {
    // Said where it was found.
    if (divergenz.art == Divergenzart::ohneStuetze) {
        return;
    }
    divergenzGruende.clear();
    const Divergenz& d = divergenz;
    if (d.art == Divergenzart::keinZustand) {
        divergenzGruende.emplace_back("In keinem Lastzustand kann die Wand stehen:");
        for (const std::string& zustand : UngueltigeZustaende()) {
            divergenzGruende.push_back(zustand);
        }
        return;
    }
    const std::string name = d.zustand < zustaende.size() ? ZustandText(d.zustand) : "LK ?";
    // Of several states the one the last trial depth found furthest from holding; where all
    // held, the one closest to failing.
    const std::string zustand = d.zustaende > 1 && d.art == Divergenzart::erdwiderstandZieht
                                    ? "Jeder Lastzustand, auch " + name
                                    : "Lastzustand " + name;
    const double He = Schicht[iSchichtUnten].yo;
    switch (d.art) {
    case Divergenzart::erdwiderstandZieht:
        divergenzGruende.push_back(
            zustand + Text(": der Erdwiderstand müsste ziehen (die Einwirkungen drücken die "
                           "Wand unter der Aushubsohle in jeder Tiefe bis t = %.2f m zum "
                           "Erdreich hin)",
                           d.t));
        break;
    case Divergenzart::erdwiderstandReicht:
        if (He >= yModellUnten) {
            divergenzGruende.push_back(
                zustand + Text(": vor der Wand liegt kein Boden, der Erdwiderstand leistet "
                               "(der Boden endet bei %.2f m, über der Aushubsohle bei %.2f m)",
                               yModellUnten, He));
            break;
        }
        divergenzGruende.push_back(
            zustand +
            Text(": der Erdwiderstand hält die Wand in keiner Tiefe bis t = %.2f m", d.t) +
            (d.ausnutzung > 0.0
                 ? Text(" (kleinste Ausnutzung %.2f bei t = %.2f m)", d.ausnutzung, d.tAusnutzung)
                 : std::string()));
        if (d.t > yModellUnten) {
            divergenzGruende.push_back(
                Text("Der Boden endet bei %.2f m%s, über der Tiefe, die die Wand bräuchte.",
                     yModellUnten, ZehnMeterUnterDenSchichten().c_str()));
        }
        break;
    case Divergenzart::zuVieleSchritte:
        divergenzGruende.push_back(
            zustand + Text(": in %d Schritten keine Einbindetiefe gefunden (zuletzt t = %.2f m)",
                           einbindung::kMaxVersuche, d.t));
        break;
    case Divergenzart::keine:
    case Divergenzart::keinZustand:
    case Divergenzart::ohneStuetze:
        break;
    }
}
