#include "earthpressure/Flaechenlast.h"

namespace {

// The sum of the surcharges of load case lf whose value `nimm` takes.
template <class Nimm> double Summe(const C1Flaechenlasten& lasten, int n, int lf, Nimm nimm) {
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

double FlaechenlastIntensitaet(const C1Flaechenlasten& lasten, int n, int lf) {
    return Summe(lasten, n, lf, [](double) { return true; });
}

double FlaechenlastEntlastung(const C1Flaechenlasten& lasten, int n, int lf) {
    return Summe(lasten, n, lf, [](double v) { return v < 0.0; });
}
