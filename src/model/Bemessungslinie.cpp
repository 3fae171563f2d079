/*
 * Builds design lines for the wall's load states from two solved beams: the retained side's load
 * cases weighted per state, plus the passive side's load cases weighted by one share per state. A
 * single state (Bemessung) asks both beams directly through Summe. A whole set of states (Schar)
 * asks each beam once per place in Einzelwerte, then combines those values per state in
 * ZustandsWert. States computed on a system of their own replace their values afterwards. Extremes
 * along the beam come from the ends and from the places where the shear changes sign.
 */
#include "model/Bemessungslinie.h"

#include "beam/C1Traeger.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wand {

namespace {

// The shear is scanned for its changes of sign in this many parts of the embedded wall,
// each change closed by halving the part this many times.
constexpr int kAbschnitte = 40;
// After at most this many halvings a sign change is returned. The loop stops earlier once the
// midpoint equals one of the ends.
constexpr int kHalbierungen = 50;

// The quantities a design line sums: each gives, for a solved beam, the value of a load
// case Lf of it. The place on the beam is found once for all the load cases.
auto MomentBei(double x) {
    // The outer lambda finds the beam position once; the inner one captures the beam by reference,
    // so it must not outlive the beam.
    return [x](const C1Traeger& tr) {
        return [&tr, s = tr.StelleBei(x)](int Lf) { return tr.GetMx(s, Lf); };
    };
}

auto QuerkraftBei(double x) {
    return [x](const C1Traeger& tr) {
        return [&tr, s = tr.StelleBei(x)](int Lf) { return tr.GetQx(s, Lf); };
    };
}

// The shear at the end of span `feld`.
auto EndQuerkraftVon(int feld) {
    return [feld](const C1Traeger& tr) {
        return [&tr, feld](int Lf) {
            // The span is looked up anew for each load case, and the shear is evaluated at x =
            // span length, the span's end.
            const C1Feld& f = tr.GetFeld(feld);
            // qx reads the start shear only.
            return f.qx(Lf, f.GetQ0(Lf, 1), 0.0, f.GetL());
        };
    };
}

auto AuflagerkraftVon(int k) {
    return [k](const C1Traeger& tr) {
        return [&tr, k](int Lf) { return tr.GetAuflagerkraft(Lf, k); };
    };
}

} // namespace

// koeff[i] weights load case i + 1. Example: koeff {1.35, 0, 1.5}, faktorPassiv 0.5, nPassiv 2
// gives 1.35·a(1) + 1.5·a(3) + 0.5·(p(1) + p(2)). With every factor 0 the retained beam is never
// dereferenced, and with nPassiv 0 the passive one never is.
template <class Wert> double Bemessung::Summe(Wert wert) const {
    double v = 0.0;
    // Each side is asked only where it counts: the retained side where a component has a
    // factor, the passive side where it has load cases.
    if (std::any_of(koeff.begin(), koeff.end(), [](double k) { return k != 0.0; })) {
        const auto a = wert(*aktiv);
        for (std::size_t i = 0; i < koeff.size(); ++i) {
            if (koeff[i] != 0.0) {
                v += koeff[i] * a(static_cast<int>(i) + 1);
            }
        }
    }
    if (nPassiv > 0) {
        const auto p = wert(*passiv);
        for (int j = 1; j <= nPassiv; ++j) {
            v += faktorPassiv * p(j);
        }
    }
    return v;
}

// The factors are stored flat, state after state. nKomponenten is taken from the first row, so
// every row must have that length, or later states' offsets shift. Empty k gives no components.
Schar::Schar(std::shared_ptr<const C1Traeger> aktivSeite,
             std::shared_ptr<const C1Traeger> passivSeite, int nPassivLf,
             const std::vector<std::vector<double>>& k, std::vector<double> anteile)
    : aktiv(std::move(aktivSeite)), passiv(std::move(passivSeite)), nPassiv(nPassivLf),
      nKomponenten(k.empty() ? 0 : k.front().size()), anteil(std::move(anteile)) {
    koeff.reserve(k.size() * nKomponenten);
    for (const std::vector<double>& z : k) {
        koeff.insert(koeff.end(), z.begin(), z.end());
    }
}

// The returned line holds raw pointers to this Schar's beams and is valid only while they are
// kept. Its versatz stays 0. anteil.at throws for a state beyond the count.
Bemessung Schar::Zustand(std::size_t z) const {
    for (const Eigen& e : eigene) {
        if (e.zustand == z) {
            return e.linie;
        }
    }
    const auto von = koeff.begin() + static_cast<std::ptrdiff_t>(z * nKomponenten);
    return {aktiv.get(), passiv.get(), nPassiv, anteil.at(z),
            std::vector<double>(von, von + static_cast<std::ptrdiff_t>(nKomponenten))};
}

// Example: a state row {1.0, 1.5}, component values {10, 4}, share 0.5 and passive sum 6 give 10 +
// 6 + 3 = 19.
double Schar::ZustandsWert(std::size_t z, const std::vector<double>& komponente, double p) const {
    const double* k = koeff.data() + z * nKomponenten;
    double v = 0.0;
    for (std::size_t c = 0; c < nKomponenten; ++c) {
        v += k[c] * komponente[c];
    }
    return v + anteil[z] * p;
}

// The passive load cases are summed unweighted here; each state applies its own share later in
// ZustandsWert.
template <class Wert> Schar::Werte Schar::Einzelwerte(Wert wert) const {
    Werte e{std::vector<double>(nKomponenten), 0.0};
    if (nKomponenten > 0) {
        const auto a = wert(*aktiv);
        for (std::size_t c = 0; c < nKomponenten; ++c) {
            e.komponente[c] = a(static_cast<int>(c) + 1);
        }
    }
    if (nPassiv > 0) {
        const auto p = wert(*passiv);
        for (int j = 1; j <= nPassiv; ++j) {
            e.passiv += p(j);
        }
    }
    return e;
}

template <class Wert> std::vector<double> Schar::Alle(Wert wert) const {
    const auto [komponente, p] = Einzelwerte(wert);
    std::vector<double> werte(anteil.size());
    for (std::size_t z = 0; z < werte.size(); ++z) {
        werte[z] = ZustandsWert(z, komponente, p);
    }
    return werte;
}

// inFamilie is sized to the state count on the first call, and at() throws for a state beyond it.
// Only the states listed in zustand are marked. GrenzenAus skips marked states in its single-state
// scan and takes the family's bounds instead.
void Schar::SetzeFamilie(const std::vector<std::size_t>& zustand, std::size_t basis,
                         const std::vector<std::size_t>& einzeln) {
    if (inFamilie.empty()) {
        inFamilie.assign(anteil.size(), false);
    }
    for (const std::size_t z : zustand) {
        inFamilie.at(z) = true;
    }
    familien.push_back({zustand, basis, einzeln});
}

void Schar::SetzeGueltig(std::vector<bool> g) {
    gueltig = std::move(g);
}

void Schar::SetzeEigenesSystem(std::size_t z, Bemessung linie, std::shared_ptr<const void> halter) {
    eigene.push_back({z, std::move(linie), std::move(halter)});
}

bool Schar::HatEigenesSystem(std::size_t z) const {
    return std::any_of(eigene.begin(), eigene.end(),
                       [z](const Eigen& e) { return e.zustand == z; });
}

// States are matched by index; at() throws if a state lies beyond the vector.
template <class Wert> void Schar::Eigene(std::vector<double>& werte, Wert wert) const {
    for (const Eigen& e : eigene) {
        werte.at(e.zustand) = wert(e.linie);
    }
}

std::vector<std::pair<std::size_t, double>> Schar::EigeneWerte(bool moment, double x) const {
    std::vector<std::pair<std::size_t, double>> w;
    for (const Eigen& e : eigene) {
        w.emplace_back(e.zustand, moment ? e.linie.M(x) : e.linie.Q(x));
    }
    return w;
}

// With no family, no counted state and no own-system value, g stays {0, 0}. States beyond the end
// of gueltig count as valid. Family bounds do not consult gueltig.
Schar::Grenzen Schar::GrenzenAus(const Werte& werte,
                                 const std::vector<std::pair<std::size_t, double>>& eigen) const {
    const std::vector<double>& komponente = werte.komponente;
    const double p = werte.passiv;
    Grenzen g;
    bool gesetzt = false;
    const auto nimm = [&](double hoch, double tief) {
        g.max = gesetzt ? std::max(g.max, hoch) : hoch;
        g.min = gesetzt ? std::min(g.min, tief) : tief;
        gesetzt = true;
    };
    // A family's greatest value takes every variable load case whose share adds to it, its
    // least every one whose share takes from it.
    for (const Familie& f : familien) {
        // Example: basis 10, single cases 13 and 8 give d = 3 and −2, so hoch = 13 and tief = 8.
        const double basis = ZustandsWert(f.basis, komponente, p);
        double hoch = basis;
        double tief = basis;
        for (const std::size_t z : f.einzeln) {
            const double d = ZustandsWert(z, komponente, p) - basis;
            hoch += std::max(d, 0.0);
            tief += std::min(d, 0.0);
        }
        nimm(hoch, tief);
    }
    for (std::size_t z = 0; z < anteil.size(); ++z) {
        // Own-system states are left out here because they enter below with the values of their
        // own line.
        if ((inFamilie.empty() || !inFamilie[z]) && (z >= gueltig.size() || gueltig[z]) &&
            !HatEigenesSystem(z)) {
            const double w = ZustandsWert(z, komponente, p);
            nimm(w, w);
        }
    }
    for (const auto& [z, w] : eigen) {
        if (z >= gueltig.size() || gueltig[z]) {
            nimm(w, w);
        }
    }
    return g;
}

Schar::Grenzen Schar::MGrenzen(double x) const {
    return GrenzenAus(Einzelwerte(MomentBei(x)), EigeneWerte(true, x));
}

Schar::Grenzen Schar::QGrenzen(double x) const {
    return GrenzenAus(Einzelwerte(QuerkraftBei(x)), EigeneWerte(false, x));
}

// One GetMQx per load case yields moment and shear together, halving the beam queries of separate
// MGrenzen and QGrenzen calls.
std::pair<Schar::Grenzen, Schar::Grenzen> Schar::MQGrenzen(double x) const {
    Werte m{std::vector<double>(nKomponenten), 0.0};
    Werte q{std::vector<double>(nKomponenten), 0.0};
    if (nKomponenten > 0) {
        const C1Traeger::Stelle s = aktiv->StelleBei(x);
        for (std::size_t c = 0; c < nKomponenten; ++c) {
            const C1Feld::Schnitt w = aktiv->GetMQx(s, static_cast<int>(c) + 1);
            m.komponente[c] = w.M;
            q.komponente[c] = w.Q;
        }
    }
    if (nPassiv > 0) {
        const C1Traeger::Stelle s = passiv->StelleBei(x);
        for (int j = 1; j <= nPassiv; ++j) {
            const C1Feld::Schnitt w = passiv->GetMQx(s, j);
            m.passiv += w.M;
            q.passiv += w.Q;
        }
    }
    return {GrenzenAus(m, EigeneWerte(true, x)), GrenzenAus(q, EigeneWerte(false, x))};
}

std::vector<double> Schar::M(double x) const {
    std::vector<double> w = Alle(MomentBei(x));
    Eigene(w, [x](const Bemessung& b) { return b.M(x); });
    return w;
}

std::vector<double> Schar::Q(double x) const {
    std::vector<double> w = Alle(QuerkraftBei(x));
    Eigene(w, [x](const Bemessung& b) { return b.Q(x); });
    return w;
}

std::vector<double> Schar::QEnde(int feld) const {
    // Spans are numbered from 1; below that, every state gets 0.
    if (feld < 1) {
        return std::vector<double>(anteil.size(), 0.0);
    }
    std::vector<double> w = Alle(EndQuerkraftVon(feld));
    // Just below the end of the span, where this system's support stands.
    const double x = aktiv->GetXEnd(feld);
    Eigene(w, [x](const Bemessung& b) { return b.Q(x); });
    return w;
}

// Own-system states get 0 because they take no force from this system's supports.
std::vector<double> Schar::Auflagerkraft(int k) const {
    std::vector<double> w = Alle(AuflagerkraftVon(k));
    Eigene(w, [](const Bemessung&) { return 0.0; });
    return w;
}

// versatz moves the place onto the line's own beam, whose top is the same wall head.
double Bemessung::M(double x) const {
    return Summe(MomentBei(x - versatz));
}

double Bemessung::Q(double x) const {
    return Summe(QuerkraftBei(x - versatz));
}

double Bemessung::QEnde(int feld) const {
    if (feld < 1) {
        return 0.0;
    }
    return Summe(EndQuerkraftVon(feld));
}

double Bemessung::Auflagerkraft(int k) const {
    return Summe(AuflagerkraftVon(k));
}

// Scans 40 equal parts and bisects each part whose ends differ in sign. Example: von 0, bis 4
// gives parts of 0.1. The test is q > 0, so a shear of exactly 0 counts as negative. At most one
// place is returned per part. A range with bis ≤ von gives an empty result.
std::vector<double> Bemessung::NullstellenQuerkraft(double von, double bis) const {
    std::vector<double> x;
    if (!(bis > von)) {
        return x;
    }
    const double h = (bis - von) / kAbschnitte;
    // A part's start is mostly the end of the part before (where the two roundings of the
    // place agree): its shear is then asked once.
    double bVorher = 0.0;
    double qbVorher = 0.0;
    for (int i = 0; i < kAbschnitte; ++i) {
        double a = von + i * h;
        double b = a + h;
        // a is recomputed as von + i·h, which can round differently from the previous b; the
        // stored shear is reused only when both agree exactly.
        double qa = i > 0 && a == bVorher ? qbVorher : Q(a);
        const double qb = Q(b);
        bVorher = b;
        qbVorher = qb;
        if ((qa > 0.0) == (qb > 0.0)) {
            continue;
        }
        for (int k = 0; k < kHalbierungen; ++k) {
            const double mitte = (a + b) / 2.0;
            if (mitte == a || mitte == b) {
                // Neighbouring numbers: no halving moves the ends any more.
                break;
            }
            const double qm = Q(mitte);
            // The end whose sign matches qa moves, so the change always stays between a and b.
            if ((qm > 0.0) == (qa > 0.0)) {
                a = mitte;
                qa = qm;
            } else {
                b = mitte;
            }
        }
        x.push_back((a + b) / 2.0);
    }
    return x;
}

// The comparison is strict, so von's moment, taken first, wins ties, and so does any earlier
// candidate.
template <class Wertung> Extremum Bemessung::Extrem(double von, double bis, Wertung wertung) const {
    Extremum e{von, M(von)};
    const auto nimm = [&](double x) {
        const double m = M(x);
        if (wertung(m) > wertung(e.M)) {
            e = {x, m};
        }
    };
    if (bis > von) {
        nimm(bis);
    }
    for (const double x : NullstellenQuerkraft(von, bis)) {
        nimm(x);
    }
    return e;
}

Extremum Bemessung::GroesstesMoment(double von, double bis) const {
    return Extrem(von, bis, [](double m) { return std::fabs(m); });
}

// Example: feldMoment 50 gives richtung −1, so the most negative moment is sought. If no moment in
// the range is negative, {von, M(von)} is returned.
Extremum Bemessung::Einspannmoment(double von, double bis, double feldMoment) const {
    if (!(bis > von) || feldMoment == 0.0) {
        return {von, M(von)};
    }
    // The moment against the field's sign, to be made greatest.
    const double richtung = feldMoment > 0.0 ? -1.0 : 1.0;
    const Extremum e = Extrem(von, bis, [richtung](double m) { return richtung * m; });
    if (!(richtung * e.M > 0.0)) {
        return {von, M(von)};
    }
    return e;
}

} // namespace wand
