// Compaction earth pressure: two figures of straight segments over depth, from the
// device data and the first soil layer with weight, and their share in every layer.
#include "model/C1ZirfCalc.h"

#include "model/C1ZirfInput.h"
#include "platform/C1Exception.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double kPi = 3.141592654;
// Device 0 is the vibrating plate; every other device is a roller.
constexpr int kPlatte = 0;
// The vibrating roller adds its centrifugal force to its weight.
constexpr int kVibrationswalze = 1;
// `nwstand` from this value on takes the earth pressure at rest.
constexpr int kNwstandRuhedruck = 2;

std::string Zahl(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The ordinate of a figure of straight segments through the points (tiefe[k],
// ordinate[k]), k = 0 ... n - 1, at depth z; 0 above the first and below the last point.
double Ordinate(const double* tiefe, const double* ordinate, int n, double z) {
    if (z <= tiefe[0]) {
        return 0.0;
    }
    for (int k = 1; k < n; ++k) {
        if (z <= tiefe[k]) {
            return ordinate[k - 1] +
                   (ordinate[k] - ordinate[k - 1]) * (z - tiefe[k - 1]) / (tiefe[k] - tiefe[k - 1]);
        }
    }
    return 0.0;
}

} // namespace

void C1ZirfCalc::ClearVerdichtung() {
    Verdichtung.Clear();
}

int C1ZirfCalc::CalcVerdichtung() {
    const C1ZirfInput& in = *pInput;
    const auto& boden = in.schicht.at(static_cast<std::size_t>(iErsteSchicht));
    const double phi = boden.phi;
    const double gamma = boden.gamma;
    const double k0 = 1.0 - std::sin(phi / GradFaktor);
    const double yG = yGelaende;
    // Depths below the ground: the figures start at the ground surface, not at the head.
    verdTiefe = {};
    verdOrdinate = {};
    verdTiefe2 = {};
    verdOrdinate2 = {};
    // Every ordinate grows with the soil's weight: without it there is no figure.
    if (!(gamma > 0.0)) {
        throw C1Exception("Bodenschicht \"" + boden.bez +
                              "\" (bode gruppe): der Verdichtungserddruck braucht eine Wichte "
                              "gamma größer als 0.",
                          "C1ZirfCalc::CalcVerdichtung");
    }
    // For K0 = 1 (phi = 0) figure 2 has no extent.
    mitVerdichtung2 = k0 < 1.0;
    if (in.geraet == kPlatte) {
        const double kp = beiwerte.CalcKpghCoulomb(0.0, in.gela_neigung, 0.0, phi);
        const double ka = beiwerte.CalcKagh(0.0, in.gela_neigung, boden.delta, phi);
        const double z1 = 0.4 * in.bp;
        const double z2 = 1.3 * in.bp;
        verdTiefe = {yG, yG + z1, yG + z2, yG + 2.6 * in.bp};
        verdOrdinate = {0.0, z1 * gamma * (kp - ka), z1 * gamma * kp - z2 * gamma * ka, 0.0};
        if (mitVerdichtung2) {
            verdTiefe2 = {yG, yG + z1, yG + z1 * kp / k0};
            verdOrdinate2 = {0.0, z1 * gamma * (kp - k0), 0.0};
        }
    } else {
        verdKraft =
            in.geraet == kVibrationswalze ? (in.zk > 0.0 ? in.eg + in.zk : 2.0 * in.eg) : in.eg;
        if (mitVerdichtung2) {
            verdZkrit = std::sqrt(2.0 * verdKraft * k0 * k0 / (gamma * kPi * (1.0 - k0 * k0)));
            verdTiefe2 = {yG, yG + verdZkrit, yG + verdZkrit / (k0 * k0)};
            verdOrdinate2 = {0.0, verdZkrit * gamma * (1.0 / k0 - k0), 0.0};
        }
    }
    PruefeVerdichtungsfigur(boden.bez, phi);
    return 1;
}

void C1ZirfCalc::PruefeVerdichtungsfigur(const std::string& boden, double phi) const {
    // The figure's peak: the plate's active figure may fall off below its second point.
    const double spitze =
        VerdichtungRuhefigur() ? verdOrdinate2[1] : std::max(verdOrdinate[1], verdOrdinate[2]);
    if (spitze > 0.0) {
        return;
    }
    // A soil without friction (K0 = 1, Kp = Ka) keeps no pressure from compaction beyond
    // what it has anyway; taking the switch would report compaction that acts on nothing.
    throw C1Exception(
        "Eingabe steu/bome: mit dem Verdichtungsgerät geraet = " + std::to_string(pInput->geraet) +
            " und dem Erddruckansatz nwstand = " + std::to_string(pInput->nwstand) +
            " gibt es keinen Verdichtungserddruck: die Bodenschicht \"" + boden +
            "\" (bode gruppe) hat mit phi = " + Zahl(phi) +
            "° keine Reibung, in der die Verdichtung einen Druck über den "
            "Ruhedruck hinaus hinterlassen könnte. Ohne Verdichtung (mitverd 0) "
            "rechnen.",
        "C1ZirfCalc::CalcVerdichtung");
}

bool C1ZirfCalc::VerdichtungRuhefigur() const {
    return pInput->geraet != kPlatte || pInput->nwstand >= kNwstandRuhedruck;
}

C1Verdichtungsfigur C1ZirfCalc::WirksameVerdichtung(int i) const {
    const C1VerdichtungSchicht& v = Verdichtung[i];
    if (VerdichtungRuhefigur()) {
        return {v.eoV2, v.euV2, v.EV2, v.yV2};
    }
    return {v.eoV1, v.euV1, v.EV1, v.yV1};
}

int C1ZirfCalc::CalcVerdichtungSchichten() {
    for (int i = 0; i <= iLetzteSchicht; ++i) {
        C1VerdichtungSchicht& v = Verdichtung[i];
        const C1VerdichtungSchicht* vorher = i == 0 ? nullptr : &Verdichtung[i - 1];
        const double z = Schicht[i].yu;
        const double zo = i == 0 ? yGelaende : Schicht[i - 1].yu;
        // One figure's ordinates at the layer's top and bottom and its resultant there.
        const auto figur = [&](const double* tiefe, const double* ordinate, int n, double& eo,
                               double& eu, double& kraft, double& y, double euVorher) {
            eu = Ordinate(tiefe, ordinate, n, z);
            eo = euVorher;
            trapez.CalcViereckPunkte(0.0, zo, eo, zo, 0.0, z, eu, z);
            kraft = trapez.GetFlaeche();
            y = trapez.GetSchwerpunktY();
        };
        if (pInput->geraet == kPlatte) {
            figur(verdTiefe.data(), verdOrdinate.data(), 4, v.eoV1, v.euV1, v.EV1, v.yV1,
                  vorher ? vorher->euV1 : 0.0);
        }
        if (mitVerdichtung2) {
            figur(verdTiefe2.data(), verdOrdinate2.data(), 3, v.eoV2, v.euV2, v.EV2, v.yV2,
                  vorher ? vorher->euV2 : 0.0);
        }
    }
    return 1;
}
