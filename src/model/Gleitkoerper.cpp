#include "model/Gleitkoerper.h"

#include "model/Shoelace.h"

#include <algorithm>
#include <cmath>

namespace gleitkoerper {

std::vector<Punkt> Schneide(const std::vector<Punkt>& p, double grenze, bool unterhalb) {
    const auto innen = [&](const Punkt& q) { return unterhalb ? q.y >= grenze : q.y <= grenze; };
    std::vector<Punkt> r;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const Punkt& a = p[k];
        const Punkt& b = p[(k + 1) % p.size()];
        if (innen(a)) {
            r.push_back(a);
        }
        if (innen(a) != innen(b)) {
            const double s = (grenze - a.y) / (b.y - a.y);
            r.push_back({a.x + s * (b.x - a.x), grenze});
        }
    }
    return r;
}

double Flaeche(const std::vector<Punkt>& p) {
    std::vector<double> x;
    std::vector<double> y;
    for (const Punkt& q : p) {
        x.push_back(q.x);
        y.push_back(q.y);
    }
    return std::fabs(CalcShoelace(x, y).flaeche);
}

Wasserkraft AufFlaeche(Punkt a, Punkt b, double spiegel, double gammaW) {
    // The pressure grows linearly along the face below the level: its mean over the face
    // is that of the part below, weighted by the share of the face it covers.
    const double ha = a.y - spiegel;
    const double hb = b.y - spiegel;
    double mittel = 0.0;
    if (ha >= 0.0 && hb >= 0.0) {
        mittel = (ha + hb) / 2.0;
    } else if (ha > 0.0 || hb > 0.0) {
        const double tief = std::max(ha, hb);
        mittel = tief * tief / (2.0 * (tief - std::min(ha, hb)));
    }
    const double u = gammaW * mittel;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // The inward normal of the face times its length: (-dy, -dx) with the vertical upward.
    return {-u * dy, -u * dx, u * std::hypot(dx, dy)};
}

} // namespace gleitkoerper
