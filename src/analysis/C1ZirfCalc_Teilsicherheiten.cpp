// The partial factors of the run's design situation: those the iterations take, and which
// of the document's factors any calculation of the run reads.

#include "model/C1ZirfCalc.h"

#include "model/C1ZirfInput.h"

namespace {

// `nwstand` 1: increased active earth pressure, partly at rest.
constexpr int kNwstandErhoeht = 1;
constexpr double kProzent = 100.0;

} // namespace

double C1ZirfCalc::AnteilGammaG() const {
    return pInput->nwstand == kNwstandErhoeht ? pInput->erhstand / kProzent : 1.0;
}

void C1ZirfCalc::SetBeiwerteIteration() {
    const int s = pInput->lastfall;
    if (s >= 1 && s <= C1ZirfInput::Teilsicherheitsbeiwerte::kAnzahlSituationen) {
        using T = C1ZirfInput::Teilsicherheitsbeiwerte;
        gammaQ = pInput->teilsicherheit.Get(T::gamma_q, s);
        gammaE0g = pInput->teilsicherheit.Get(T::gamma_e0g, s);
        gep = pInput->teilsicherheit.Get(T::gep, s);
    }
    gammaG = GammaGDerSituation();
}

double C1ZirfCalc::GammaGDerSituation() const {
    using T = C1ZirfInput::Teilsicherheitsbeiwerte;
    const int s = pInput->lastfall;
    if (s < 1 || s > T::kAnzahlSituationen) {
        return gammaG;
    }
    const double g = pInput->teilsicherheit.Get(T::gamma_g, s);
    if (pInput->nwstand != kNwstandErhoeht) {
        return g;
    }
    const double p = AnteilGammaG();
    return p * g + (1.0 - p) * pInput->teilsicherheit.Get(T::gamma_e0g, s);
}

std::vector<std::string> C1ZirfCalc::GammaGWirktAuf(double tFuss) const {
    std::vector<std::string> was;
    if (MitAnker()) {
        was.emplace_back("Lastfall 1");
    }
    if (WasserueberdruckBis(tFuss) && WasserDruecktZurBaugrube()) {
        was.emplace_back("Wasserüberdruck");
    }
    if (pInput->mitverd == 1) {
        was.emplace_back("Verdichtungserddruck");
    }
    return was;
}

bool C1ZirfCalc::TeilsicherheitVerwendet(int art, int situation, double tFuss) const {
    using T = C1ZirfInput::Teilsicherheitsbeiwerte;
    if (situation != pInput->lastfall) {
        return false;
    }
    // The variable load cases take the factors of their rules; gamma_a, ggr and ggl no
    // calculation reads.
    switch (art) {
    case T::gamma_g:
        return GammaGAngesetzt(tFuss) && AnteilGammaG() > 0.0;
    case T::gamma_e0g:
        return GammaGAngesetzt(tFuss) && AnteilGammaG() < 1.0;
    case T::gep:
        return true;
    default:
        return false;
    }
}
