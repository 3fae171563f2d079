#pragma once

#include <vector>

// The body of one segment of the deep slip line, in the plane of the wall: x toward the
// retained soil, y the depth. Its outline, the parts of it between two depths, and the
// pore water on its faces.
namespace gleitkoerper {

struct Punkt {
    double x;
    double y;
};

// The part of a convex outline below (unterhalb) or above the horizontal at depth grenze.
std::vector<Punkt> Schneide(const std::vector<Punkt>& p, double grenze, bool unterhalb);

// Area of an outline, whichever way it runs.
double Flaeche(const std::vector<Punkt>& p);

// The pore water's force on one face: its horizontal part (toward the retained soil), its
// vertical part (upward) and its resultant, normal to the face.
struct Wasserkraft {
    double h = 0.0;
    double v = 0.0;
    double normal = 0.0;
};

// The force of the pore water, hydrostatic from the level at depth spiegel (gammaW per metre
// below it, none above), on the straight face from a to b of a body that lies on the
// right-hand side of the face as drawn (y downward): an outline running from the top left
// to the top right, down and back along the bottom has the body inside.
Wasserkraft AufFlaeche(Punkt a, Punkt b, double spiegel, double gammaW);

} // namespace gleitkoerper
