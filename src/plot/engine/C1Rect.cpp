/*
 * Tests four-cornered shapes for overlap and point containment. FromQuad and FromBox scale each
 * input corner by 0.01 through ToKoordinate, store the corners in order and cache the four edges,
 * so those factories (or Reset) must run before any test. Overlaps rejects shapes with repeated
 * corners, accepts matching corner sets and otherwise runs a separating-axis test on 64-bit
 * projections. ContainsPoint checks nearness to an edge first and then counts ray crossings;
 * ContainsPointPoly hands the corners to CGPolygon.
 */
#include "plot/engine/C1Rect.h"

#include "base/Numerik.h"
#include "geometry/CGPolygon.h"
#include "platform/Koordinate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

constexpr double kToRectUnits = 0.01;

C1Punkt Scaled(C1Punkt p) {
    return {ToKoordinate(p.x * kToRectUnits, "C1Rect"), ToKoordinate(p.y * kToRectUnits, "C1Rect")};
}

// Projections of the four corners onto the normal of the edge a -> b.
void Project(const C1Punkt* quad, C1Punkt a, C1Punkt b, std::int64_t& lo, std::int64_t& hi) {
    // The normal is the edge direction turned by a right angle. The products are taken in 64 bits,
    // so corner coordinates multiplied together stay in range.
    const std::int64_t nx = static_cast<std::int64_t>(b.y) - a.y;
    const std::int64_t ny = static_cast<std::int64_t>(a.x) - b.x;
    lo = hi = quad[0].x * nx + quad[0].y * ny;
    for (int k = 1; k < 4; ++k) {
        const std::int64_t v = quad[k].x * nx + quad[k].y * ny;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
}

// Separating axes: two convex polygons share no area exactly when the projections on
// the normal of some edge of either do not overlap (touching counts as apart).
bool Separated(const C1Punkt* a, const C1Punkt* b) {
    for (const C1Punkt* quad : {a, b}) {
        for (int k = 0; k < 4; ++k) {
            const C1Punkt from = quad[k];
            // The mask wraps the last corner back to the first: 3 & 3 is 3 and (3 + 1) & 3 is 0.
            const C1Punkt to = quad[(k + 1) & 3];
            // A zero-length edge has a zero normal, so every projection is 0 and aHi <= bLo would
            // wrongly report the shapes as apart.
            if (from == to) {
                continue;
            }
            std::int64_t aLo = 0;
            std::int64_t aHi = 0;
            std::int64_t bLo = 0;
            std::int64_t bHi = 0;
            Project(a, from, to, aLo, aHi);
            Project(b, from, to, bLo, bHi);
            // With <=, shapes that only share an edge or a corner count as separated.
            if (aHi <= bLo || bHi <= aLo) {
                return true;
            }
        }
    }
    return false;
}

double DistanceToSegment(double px, double py, C1Punkt a, C1Punkt b) {
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double len2 = dx * dx + dy * dy;
    // t is the foot of the perpendicular along the segment. A zero-length segment takes t = 0,
    // which measures the distance to a.
    double t = len2 > 0.0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

} // namespace

C1Rect::C1Rect() = default;

C1Rect C1Rect::FromQuad(C1Punkt q1, C1Punkt q2, C1Punkt q3, C1Punkt q4) {
    C1Rect r;
    r.P[0] = Scaled(q1);
    r.P[1] = Scaled(q2);
    r.P[2] = Scaled(q3);
    r.P[3] = Scaled(q4);
    r.BuildEdges();
    return r;
}

C1Rect C1Rect::FromBox(int left, int top, int right, int bottom) {
    // The corners run around the box: top-left, top-right, bottom-right, bottom-left. Adjacent
    // corners then form its four sides.
    return FromQuad({left, top}, {right, top}, {right, bottom}, {left, bottom});
}

void C1Rect::BuildEdges() {
    for (int k = 0; k < 4; ++k) {
        Edge[k] = C1RectEdge(P[k], P[(k + 1) & 3]);
    }
}

void C1Rect::Reset() {
    // The points at the origin and their edges, made once: a page resets a hundred
    // rectangles.
    static const C1Rect kNull = [] {
        C1Rect r;
        for (C1Punkt& p : r.P) {
            p = {};
        }
        r.BuildEdges();
        return r;
    }();
    std::copy(std::begin(kNull.P), std::end(kNull.P), std::begin(P));
    std::copy(std::begin(kNull.Edge), std::end(kNull.Edge), std::begin(Edge));
}

// Any two equal corners, adjacent or not, make the shape degenerate.
int C1Rect::IsDegenerate() const {
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            if (P[i] == P[j]) {
                return 1;
            }
        }
    }
    return 0;
}

// Each corner of this shape must lie within less than 1 of some corner of other in both axes.
// Corner order is ignored, and several corners may match the same corner of other.
int C1Rect::IsSameQuad(const C1Rect& other) const {
    for (const C1Punkt& p : P) {
        const bool found =
            std::any_of(std::begin(other.P), std::end(other.P), [&](const C1Punkt& q) {
                return std::abs(p.x - q.x) < 1 && std::abs(p.y - q.y) < 1;
            });
        if (!found) {
            return 0;
        }
    }
    return 1;
}

int C1Rect::Overlaps(const C1Rect& other) const {
    // A degenerate shape never overlaps anything, even an identical one.
    if (IsDegenerate() || other.IsDegenerate()) {
        return 0;
    }
    if (IsSameQuad(other)) {
        return 1;
    }
    return Separated(P, other.P) ? 0 : 1;
}

int C1Rect::ContainsPoint(int x, int y, int includeBoundary) const {
    // The boundary tolerance grows with the largest corner x given by MaxAbsDouble.
    const double tol =
        dTol * std::fabs(MaxAbsDouble(4, static_cast<double>(P[0].x), static_cast<double>(P[1].x),
                                      static_cast<double>(P[2].x), static_cast<double>(P[3].x)));
    for (int k = 0; k < 4; ++k) {
        if (DistanceToSegment(x, y, P[k], P[(k + 1) & 3]) <= tol) {
            // A point on an edge is decided by includeBoundary alone and never reaches the
            // crossing count.
            return includeBoundary ? 1 : 0;
        }
    }
    // Crossings of a ray to the right of the point.
    bool inside = false;
    for (int k = 0; k < 4; ++k) {
        const C1Punkt a = P[k];
        const C1Punkt b = P[(k + 1) & 3];
        // The strict > keeps a horizontal edge out of this branch, so the division below never
        // divides by zero. A corner lying on the ray is also counted only once. Example: for
        // square (0,0),(10,0),(10,10),(0,10) and point (5,5), the edge at x = 10 toggles inside,
        // but the edge at x = 0 does not because 5 < 0 fails, so the answer is 1.
        if ((a.y > y) != (b.y > y)) {
            const double xCross = a.x + (static_cast<double>(y) - a.y) *
                                            (static_cast<double>(b.x) - a.x) /
                                            (static_cast<double>(b.y) - a.y);
            if (x < xCross) {
                inside = !inside;
            }
        }
    }
    return inside ? 1 : 0;
}

int C1Rect::ContainsPointPoly(int x, int y) const {
    // Each corner becomes a CGPoint with z = 0.
    std::vector<CGPoint> corners;
    for (const C1Punkt& p : P) {
        corners.emplace_back(p.x, p.y, 0.0);
    }
    return CGPolygon(corners).IsInside(CGPoint(x, y, 0.0));
}
