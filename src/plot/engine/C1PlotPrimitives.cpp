/*
 * Draws the plot's basic shapes (lines, arcs, pies, ellipses, polygons, rectangles, frames, bands,
 * arrows and library bitmaps) in integer world coordinates. Most primitives first grow the drawn
 * box through Extend. When bHook is set, they then send the shape to the CAD hook in caller units
 * with y negated. When Drawing() holds, they convert it to device coordinates and draw it on pDC.
 * The D variants only map doubles to world integers through ToWorld and delegate. Composite shapes
 * push pens and brushes and must pop each one after drawing, so the caller's selection is back in
 * place when they return.
 */
#include "plot/engine/C1Plot.h"

#include "plot/engine/CadHook.h"
#include "plot/engine/PlotGeometrie.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

constexpr double kArrowShare = 0.2;
constexpr double kShaftShare = 0.4;
// The sine of 60 degrees. With the 0.5 used for the cosine, it places ellipse points at 60, 120,
// 240 and 300 degrees.
constexpr double kSqrt075 = 0.8660254037844386;

// Only spaces are removed, so a tab stays. An empty or all-blank name gives an empty string.
std::string WithoutLeadingBlanks(const std::string& name) {
    const std::size_t first = name.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : name.substr(first);
}

} // namespace

// While drawing, the current point is kept in device units; otherwise it is kept in world units.
// It always returns 1.
int C1Plot::MoveTo(int x, int y) {
    if (bHook) {
        CadHookMoveTo(Caller(x), -Caller(y));
    }
    if (Drawing()) {
        const C1Punkt d = ToDevice(C1Punkt{x, y});
        pDC->MoveTo(d.x, d.y);
        iCurX = d.x;
        iCurY = d.y;
    } else {
        iCurX = x;
        iCurY = y;
    }
    return 1;
}

int C1Plot::LineTo(int x, int y) {
    // The box grows even when nothing is drawn, so a pass without a device still measures the
    // plot. The hook gets the segment only when a pen is selected, in that pen's colour and solid
    // flag.
    Extend(x, y);
    if (bHook && HasPen()) {
        CadHookLineTo(Caller(x), -Caller(y), PenCadColour(), pPen->GetSolid());
    }
    if (Drawing()) {
        const C1Punkt d = ToDevice(C1Punkt{x, y});
        pDC->LineTo(d.x, d.y);
        iCurX = d.x;
        iCurY = d.y;
    } else {
        iCurX = x;
        iCurY = y;
    }
    return 1;
}

int C1Plot::MoveToD(double x, double y) {
    const C1Punkt p = ToWorld(x, y);
    return MoveTo(p.x, p.y);
}

int C1Plot::LineToD(double x, double y) {
    const C1Punkt p = ToWorld(x, y);
    return LineTo(p.x, p.y);
}

// A dot is drawn as a one-unit diagonal from (x,y) to (x+1,y+1), so it also extends the box.
int C1Plot::PlotDot(int x, int y) {
    MoveTo(x, y);
    return LineTo(x + 1, y + 1);
}

int C1Plot::PlotLine(int x1, int y1, int x2, int y2, int width, unsigned colourIndex,
                     COLORREF colour) {
    // A width of zero or less becomes 1. The pen is popped after the segment so the caller's pen
    // is back in place.
    SelectPen(width <= 0 ? 1 : width, colourIndex, colour, 1);
    MoveTo(x1, y1);
    LineTo(x2, y2);
    PopPen();
    return 1;
}

// Width above 0 draws only a circle outline, through Arc with equal start and end points. Width 0
// draws a filled ellipse. A negative width draws nothing but still pushes and pops. The size is
// halved with truncation, so size 5 gives h = 2 and a circle 4 wide.
int C1Plot::PlotPoint(int x, int y, int size, int width, unsigned colourIndex, COLORREF colour) {
    SelectPen(width, colourIndex, colour, 1);
    SelectBrush(colourIndex, colour, nullptr);
    const int h = size / 2;
    if (width > 0) {
        Arc(x - h, y - h, x + h, y + h, x + h, y + h, x + h, y + h);
    } else if (width == 0) {
        // With colour index 0 the flag is 1, and Ellipse then fills the hook's polygon with the
        // pen colour.
        Ellipse(x - h, y - h, x + h, y + h, colourIndex == 0 ? 1 : 0);
    }
    PopPen();
    PopBrush();
    return 1;
}

// The hook gets a circle: its centre is the middle of the box, and its radius comes from the box's
// width only. The angles use cy minus the point's y, so upward counts positive. With centre (0,0),
// start (10,0) gives 0 and (0,-10) gives pi/2.
int C1Plot::Arc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) {
    Extend(x1, y1);
    Extend(x2, y2);
    if (bHook && HasPen()) {
        const int cx = (x1 + x2) / 2;
        const int cy = (y1 + y2) / 2;
        const double start = std::atan2(static_cast<double>(cy) - ys, static_cast<double>(xs) - cx);
        const double end = std::atan2(static_cast<double>(cy) - ye, static_cast<double>(xe) - cx);
        CadHookArc(Caller(cx), -Caller(cy), Caller((x2 - x1) / 2), start, end, PenCadColour(),
                   GetCurrentGdiIndex(1));
    }
    if (Drawing()) {
        const C1Box b = ToDevice(C1Box{x1, y1, x2, y2});
        pDC->Arc({b.left, b.top, b.right, b.bottom}, {ToDevice(xs), ToDevice(ys)},
                 {ToDevice(xe), ToDevice(ye)});
    }
    return 1;
}

int C1Plot::ArcD(double x1, double y1, double x2, double y2, double xs, double ys, double xe,
                 double ye) {
    const C1Punkt a = ToWorld(x1, y1);
    const C1Punkt b = ToWorld(x2, y2);
    const C1Punkt s = ToWorld(xs, ys);
    const C1Punkt e = ToWorld(xe, ye);
    return Arc(a.x, a.y, b.x, b.y, s.x, s.y, e.x, e.y);
}

// Unlike Arc, nothing is sent to the hook; only the box and the device see the pie.
int C1Plot::Pie(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) {
    Extend(x1, y1);
    Extend(x2, y2);
    if (Drawing()) {
        const C1Box b = ToDevice(C1Box{x1, y1, x2, y2});
        pDC->Pie({b.left, b.top, b.right, b.bottom}, {ToDevice(xs), ToDevice(ys)},
                 {ToDevice(xe), ToDevice(ye)});
    }
    return 1;
}

int C1Plot::PieD(double x1, double y1, double x2, double y2, double xs, double ys, double xe,
                 double ye) {
    const C1Punkt a = ToWorld(x1, y1);
    const C1Punkt b = ToWorld(x2, y2);
    const C1Punkt s = ToWorld(xs, ys);
    const C1Punkt e = ToWorld(xe, ye);
    return Pie(a.x, a.y, b.x, b.y, s.x, s.y, e.x, e.y);
}

// Sends a polygon filled in the brush colour, then its outline as a closed run of lines. The index
// wraps at size, so 4 points give lines to 1, 2, 3 and back to 0. It needs at least one point,
// because front() is read.
void C1Plot::HookPolygon(const std::vector<C1Punkt>& points) {
    std::vector<double> xs;
    std::vector<double> ys;
    for (const C1Punkt& p : points) {
        xs.push_back(Caller(p.x));
        ys.push_back(-Caller(p.y));
    }
    CadHookPolygon(static_cast<int>(points.size()), xs.data(), ys.data(), BrushCadColour());
    CadHookMoveTo(xs.front(), ys.front());
    for (std::size_t i = 1; i <= xs.size(); ++i) {
        CadHookLineTo(xs[i % xs.size()], ys[i % xs.size()], iCadPenColour, 1);
    }
}

// The hook gets an eight-point approximation of the ellipse at 0, 60, 90, 120, 180, 240, 270 and
// 300 degrees. A box 200 wide and 120 high gives a = 100, b = 60, ha = 50 and hb = 52 after
// rounding.
int C1Plot::Ellipse(int x1, int y1, int x2, int y2, int flag) {
    Extend(x1, y1);
    Extend(x2, y2);
    if (bHook && HasBrush()) {
        const int cx = (x1 + x2) / 2;
        const int cy = (y1 + y2) / 2;
        const double a = (x2 - x1) / 2.0;
        const double b = (y2 - y1) / 2.0;
        const double ha = a / 2.0;
        const double hb = b * kSqrt075;
        const std::vector<C1Punkt> octagon = {
            {WorldInt(cx + a), cy}, {WorldInt(cx + ha), WorldInt(cy - hb)},
            {cx, WorldInt(cy - b)}, {WorldInt(cx - ha), WorldInt(cy - hb)},
            {WorldInt(cx - a), cy}, {WorldInt(cx - ha), WorldInt(cy + hb)},
            {cx, WorldInt(cy + b)}, {WorldInt(cx + ha), WorldInt(cy + hb)},
        };
        std::vector<double> xs;
        std::vector<double> ys;
        for (const C1Punkt& p : octagon) {
            xs.push_back(Caller(p.x));
            ys.push_back(-Caller(p.y));
        }
        // A non-zero flag fills the approximation with the pen colour instead of the brush colour.
        CadHookPolygon(8, xs.data(), ys.data(), flag ? iCadPenColour : BrushCadColour());
        CadHookMoveTo(xs[0], ys[0]);
        for (std::size_t i = 1; i <= 8; ++i) {
            CadHookLineTo(xs[i % 8], ys[i % 8], iCadPenColour, 1);
        }
    }
    if (Drawing()) {
        const C1Box b = ToDevice(C1Box{x1, y1, x2, y2});
        pDC->Ellipse({b.left, b.top, b.right, b.bottom});
    }
    return 1;
}

int C1Plot::EllipseD(double x1, double y1, double x2, double y2, int flag) {
    const C1Punkt a = ToWorld(x1, y1);
    const C1Punkt b = ToWorld(x2, y2);
    return Ellipse(a.x, a.y, b.x, b.y, flag);
}

// Returns 0 for a null array or n < 1. Otherwise the box of all points is found first, so two
// Extend calls cover every vertex.
int C1Plot::PlotPolygon(const C1Punkt* points, int n) {
    if (points == nullptr || n < 1) {
        return 0;
    }
    const std::span<const C1Punkt> world(points, static_cast<std::size_t>(n));
    // The page's box takes the polygon's own: its two corners.
    C1Box box{world[0].x, world[0].y, world[0].x, world[0].y};
    for (const C1Punkt& p : world) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    }
    Extend(box.left, box.top);
    Extend(box.right, box.bottom);
    if (bHook && HasBrush()) {
        HookPolygon({world.begin(), world.end()});
    }
    if (Drawing()) {
        std::vector<EmfPoint> device;
        device.reserve(world.size());
        for (const C1Punkt& p : world) {
            device.push_back({ToDevice(p.x), ToDevice(p.y)});
        }
        // The plain underlay is drawn first, so the patterned polygon lies on top of it.
        if (HasBrush() && pBrush->GetPattern() != nullptr) {
            // LibreOffice leaves out a polygon filled with a pattern, its outline too:
            // a solid underlay in the pattern's colour carries both there.
            SelectBrush(static_cast<unsigned>(-1), pBrush->GetColour(), nullptr);
            pDC->Polygon(device);
            PopBrush();
        }
        pDC->Polygon(device);
    }
    return 1;
}

// Converts each double point separately and hands the same count to PlotPolygon.
int C1Plot::PlotPolygonD(const C1DPoint* points, int n) {
    if (points == nullptr || n < 1) {
        return 0;
    }
    std::vector<C1Punkt> world;
    world.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        world.push_back(ToWorld(points[i].x, points[i].y));
    }
    return PlotPolygon(world.data(), n);
}

int C1Plot::PlotRectangle(int x1, int y1, int x2, int y2) {
    Extend(x1, y1);
    Extend(x2, y2);
    if (bHook && HasBrush()) {
        HookPolygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
    }
    if (Drawing()) {
        const C1Box b = ToDevice(C1Box{x1, y1, x2, y2});
        pDC->Rectangle({b.left, b.top, b.right, b.bottom});
    }
    return 1;
}

int C1Plot::PlotRectangleD(double x1, double y1, double x2, double y2) {
    const C1Punkt a = ToWorld(x1, y1);
    const C1Punkt b = ToWorld(x2, y2);
    return PlotRectangle(a.x, a.y, b.x, b.y);
}

int C1Plot::PlotFrame(double factor) {
    // Nothing drawn: no box to frame (its placeholders would make a frame of 20 m).
    if (bBoxEmpty) {
        return 1;
    }
    // Each side grows by half of (factor - 1) of the box's size. With factor 1.2 and a box 1000
    // wide, dx = 100, so the frame is 1200 wide.
    const int dx = WorldInt((factor - 1.0) / 2.0 * (iMaxX - iMinX));
    const int dy = WorldInt((factor - 1.0) / 2.0 * (iMaxY - iMinY));
    // A null brush leaves the interior unfilled, so only the black outline shows.
    SelectStockBrush(kStockNullBrush);
    SelectStockPen2(kStockBlackPen);
    PlotRectangle(iMinX - dx, iMinY - dy, iMaxX + dx, iMaxY + dy);
    PopPen();
    PopBrush();
    return 1;
}

int C1Plot::PlotFrameMargins(double left, double bottom, double right, double top) {
    if (bBoxEmpty) {
        return 1;
    }
    // Margins are shares of the larger of the box's size and the world size. With left = 1.1 and w
    // = 2000, the frame reaches 200 units left of iMinX. The top margin moves iMinY and the bottom
    // margin moves iMaxY.
    const int w = std::max(iMaxX - iMinX, iWorldW);
    const int h = std::max(iMaxY - iMinY, iWorldH);
    SelectStockBrush(kStockNullBrush);
    SelectStockPen2(kStockWhitePen);
    PlotRectangle(iMinX - WorldInt((left - 1.0) * w), iMinY - WorldInt((top - 1.0) * h),
                  iMaxX + WorldInt((right - 1.0) * w), iMaxY + WorldInt((bottom - 1.0) * h));
    PopPen();
    PopBrush();
    return 1;
}

// Builds a quadrilateral along the line from (x1,y1) to (x2,y2). Each corner comes from
// PointOnLine at an along-position and an across-position. Type 1 spans b along and c across; type
// 2 swaps them. Negative extents are clamped to 0. The corners are returned in every case, but the
// polygon is drawn only when both extents are positive.
int C1Plot::PlotBand(int x1, int y1, int x2, int y2, int l, int offset, int b, int c, int type,
                     C1Punkt& p1, C1Punkt& p2, C1Punkt& p3, C1Punkt& p4) {
    b = std::max(b, 0);
    c = std::max(c, 0);
    const auto at = [&](int s, int t) { return PointOnLine(x1, y1, x2, y2, s, t); };
    C1Punkt q[4];
    if (type == 1) {
        q[0] = at(l, offset);
        q[1] = at(l, offset - c);
        q[2] = at(l + b, offset - c);
        q[3] = at(l + b, offset);
    } else if (type == 2) {
        q[0] = at(l, offset);
        q[1] = at(l, offset - b);
        q[2] = at(l + c, offset - b);
        q[3] = at(l + c, offset);
    }
    // The outputs take the corners in a different order: p3 is q[3], the far end at the offset,
    // and p4 is q[2], the far end across.
    p1 = q[0];
    p2 = q[1];
    p3 = q[3];
    p4 = q[2];
    if (b > 0 && c > 0) {
        PlotPolygon(q, 4);
    }
    return 1;
}

// The same band as PlotBand, with the two extents given in the opposite order.
int C1Plot::PlotBand2(int x1, int y1, int x2, int y2, int l, int offset, int c, int b, int type,
                      C1Punkt& p1, C1Punkt& p2, C1Punkt& p3, C1Punkt& p4) {
    return PlotBand(x1, y1, x2, y2, l, offset, b, c, type, p1, p2, p3, p4);
}

// Returns 0 unless b >= 1, type is 1 to 4 and kind is 1 to 3. Kind 1 draws the quad and the white
// quarter-circle, kind 2 only the quarter-circle, and kind 3 only the quad.
int C1Plot::PlotArrow(int x1, int y1, int x2, int y2, int xt, int yt, int b, int type, int kind) {
    if (b < 1 || type < 1 || type > 4 || kind < 1 || kind > 3) {
        return 0;
    }
    const double c = LineAngle(x1, y1, x2, y2);
    // Signs per type; index 0 is never read. The base is the tip moved f along the line, w1 is the
    // base moved s across, and w2 is the tip moved s across. For type 1, b = 10 and a horizontal
    // line, this gives base (xt-10,yt), w1 (xt-10,yt+10) and w2 (xt,yt+10).
    static const int kS[5] = {0, 1, -1, -1, 1};
    static const int kF[5] = {0, -1, -1, 1, 1};
    const int s = kS[type] * b;
    const int f = kF[type] * b;
    const C1Punkt base{WorldInt(xt + f * std::cos(c)), WorldInt(yt + f * std::sin(c))};
    const C1Punkt w1{WorldInt(base.x + s * std::sin(c)), WorldInt(base.y + s * std::cos(c))};
    const C1Punkt w2{WorldInt(xt + s * std::sin(c)), WorldInt(yt + s * std::cos(c))};
    if (kind == 1 || kind == 3) {
        const C1Punkt quad[4] = {{xt, yt}, base, w1, w2};
        PlotPolygon(quad, 4);
    }
    if (kind == 1 || kind == 2) {
        // White fills and outlines what follows: the white pen on the pen stack, the
        // white brush on the brush stack.
        SelectStockPen2(kStockWhitePen);
        SelectStockBrush(kStockWhiteBrush);
        const bool forward = type == 1 || type == 3;
        const C1Punkt from = forward ? w2 : base;
        const C1Punkt to = forward ? base : w2;
        // The pie is centred on w1 with radius b and spans between w2 and base. Its direction
        // depends on the type, so the same corner is swept for each orientation.
        Pie(w1.x - b, w1.y - b, w1.x + b, w1.y + b, from.x, from.y, to.x, to.y);
        MoveTo(base.x, base.y);
        LineTo(w1.x, w1.y);
        LineTo(w2.x, w2.y);
        PopPen();
        PopBrush();
    }
    return 1;
}

// Direction 'A' puts the tip at (x1,y1); any other value puts it at (x2,y2). The head's base comes
// from PointBetween at 0.6 or 0.4. For a horizontal line from (0,0) to (1000,0), l = 200 and base
// = (600,0), so the head is (600,-200), (1000,0), (600,200).
int C1Plot::PlotArrowLine(int x1, int y1, int x2, int y2, char direction, int width, int fillType) {
    SelectPen(width <= 0 ? 1 : width, 0, 0, 1);
    SetROP2(kRop2CopyPen);
    const double length = LineLength(x1, y1, x2, y2);
    const double l = kArrowShare * length;
    const bool back = direction == 'A';
    C1Punkt tip{x2, y2};
    C1Punkt base = PointBetween(x1, y1, x2, y2, 0.6);
    if (back) {
        MoveTo(x2, y2);
        LineTo(x1, y1);
        tip = {x1, y1};
        base = PointBetween(x1, y1, x2, y2, 0.4);
    } else {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }
    // The pen is popped before the head is drawn, so the head's outline uses the caller's pen, not
    // the line's width.
    PopPen();
    // The y difference is reversed so the angle counts upward. Adding l along (sin, cos) then
    // gives the two points across the line.
    const double v = std::atan2(static_cast<double>(y1) - y2, static_cast<double>(x2) - x1);
    const C1Punkt tri[3] = {
        {WorldInt(base.x - l * std::sin(v)), WorldInt(base.y - l * std::cos(v))},
        tip,
        {WorldInt(base.x + l * std::sin(v)), WorldInt(base.y + l * std::cos(v))},
    };
    SelectFillBrush(fillType);
    PlotPolygon(tri, 3);
    PopBrush();
    SetROP2(kRop2CopyPen);
    return 1;
}

int C1Plot::PlotArrowBlock(int x1, int y1, int x2, int y2, char direction, int width,
                           int fillType) {
    // Same line and head as PlotArrowLine, plus a shaft quad of half-width kShaftShare * l. The
    // shaft runs from the head's base to (x2,y2) for both directions. The pen stays selected until
    // both polygons are drawn.
    SelectPen(width <= 0 ? 1 : width, 0, 0, 1);
    SetROP2(kRop2CopyPen);
    const double length = LineLength(x1, y1, x2, y2);
    const double l = kArrowShare * length;
    const double half = kShaftShare * l;
    const bool back = direction == 'A';
    const C1Punkt tip = back ? C1Punkt{x1, y1} : C1Punkt{x2, y2};
    const C1Punkt base = PointBetween(x1, y1, x2, y2, back ? 0.4 : 0.6);
    if (back) {
        MoveTo(x2, y2);
        LineTo(x1, y1);
    } else {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }
    const double v = std::atan2(static_cast<double>(y1) - y2, static_cast<double>(x2) - x1);
    const double sv = std::sin(v);
    const double cv = std::cos(v);
    const C1Punkt tri[3] = {
        {WorldInt(base.x - l * sv), WorldInt(base.y - l * cv)},
        tip,
        {WorldInt(base.x + l * sv), WorldInt(base.y + l * cv)},
    };
    SelectFillBrush(fillType);
    PlotPolygon(tri, 3);
    const C1Punkt shaft[4] = {
        {WorldInt(base.x - half * sv), WorldInt(base.y - half * cv)},
        {WorldInt(x2 - half * sv), WorldInt(y2 - half * cv)},
        {WorldInt(x2 + half * sv), WorldInt(y2 + half * cv)},
        {WorldInt(base.x + half * sv), WorldInt(base.y + half * cv)},
    };
    PlotPolygon(shaft, 4);
    // The shaft's quad is kept in LastLastRect; the head is not included.
    LastLastRect = C1Rect::FromQuad(shaft[0], shaft[1], shaft[2], shaft[3]);
    PopPen();
    PopBrush();
    SetROP2(kRop2CopyPen);
    return 1;
}

// Returns null for an empty name or when no library is loaded. The name is looked up without its
// leading blanks.
const EmfDib* C1Plot::LoadBitmap(const std::string& name) const {
    if (name.empty() || hPlotLib == nullptr) {
        return nullptr;
    }
    return QEL_PlotLibBitmap(hPlotLib, WithoutLeadingBlanks(name));
}

bool C1Plot::PlotBitmap(const std::string& rawName, int left, int top, int right, int bottom) {
    const std::string name = WithoutLeadingBlanks(rawName);
    if (name.empty()) {
        return false;
    }
    // The hook gets the bottom-left corner with y negated, the width and the height, with rotation
    // 0. This happens before the library lookup, so it gets the name even if the bitmap is
    // missing.
    if (bHook) {
        CadHookBitmap(Caller(left), -Caller(bottom), Caller(right - left), Caller(bottom - top),
                      0.0, name);
    }
    if (Drawing()) {
        const EmfDib* dib = QEL_PlotLibBitmap(hPlotLib, name);
        // A bitmap missing while drawing returns false and leaves LastBitmapRect unchanged.
        if (dib == nullptr) {
            return false;
        }
        const C1Box b = ToDevice(C1Box{left, top, right, bottom});
        pDC->StretchDib({b.left, b.top, b.right, b.bottom}, *dib);
    }
    LastBitmapRect = C1Rect::FromBox(left, top, right, bottom);
    return true;
}

// The bitmap name is the prefix plus n, so n = 3 gives "BITMAP_AUFL3". It returns 1 whether or not
// the bitmap was found.
int C1Plot::PlotAuflager(int n, int left, int top, int right, int bottom) {
    if (n < 1 || hPlotLib == nullptr) {
        return 0;
    }
    PlotBitmap("BITMAP_AUFL" + std::to_string(n), left, top, right, bottom);
    return 1;
}

C1Punkt C1Plot::MapToMetafile(int x, int y, int wx1, int wy1, int wx2, int wy2,
                              int useFactor) const {
    // No metafile is ever named for this mapping: the point maps onto an empty frame.
    (void)x;
    (void)y;
    (void)wx1;
    (void)wy1;
    (void)wx2;
    (void)wy2;
    (void)useFactor;
    return {};
}
