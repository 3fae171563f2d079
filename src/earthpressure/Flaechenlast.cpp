#include "earthpressure/Flaechenlast.h"

namespace {

// The sum of the surcharges of case k whose value `nimm` takes.
template <class Nimm>
double Summe(const C1Flaechenlasten& lasten, int n, const C1FlaechenLastfaelle& lastfaelle, int k,
             Nimm nimm) {
    const std::size_t pos = static_cast<std::size_t>(k - 1);
    const int lf = pos < lastfaelle.size() ? lastfaelle[pos] : 0;
    double p = 0.0;
    for (int s = 0; s < n; ++s) {
        const auto& last = lasten.at(static_cast<std::size_t>(s));
        if (last.lf == lf && nimm(last.v)) {
            p += last.v;
        }
    }
    return p;
}

} // namespace

double FlaechenlastIntensitaet(const C1Flaechenlasten& lasten, int n,
                               const C1FlaechenLastfaelle& lastfaelle, int k) {
    return Summe(lasten, n, lastfaelle, k, [](double) { return true; });
}

double FlaechenlastEntlastung(const C1Flaechenlasten& lasten, int n,
                              const C1FlaechenLastfaelle& lastfaelle, int k) {
    return Summe(lasten, n, lastfaelle, k, [](double v) { return v < 0.0; });
}
