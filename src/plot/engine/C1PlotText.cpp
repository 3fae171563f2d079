/*
 * Measures and places text in world coordinates. GetTextExtent takes a text's size from the CAD
 * hook's width when hooked, or from font advances when drawing. PlotText draws at an anchor and
 * grows the box by the rotated text's four corners. PlotTextAligned moves a text down past boxes
 * kept in earlier TextBox slots. PlotTextLine lays a label along a line, trying bands further from
 * it until TextRects reports no overlap. PlotTextAt turns a point and an angle into a line for
 * PlotTextLine. Fonts selected here are popped before returning.
 */
#include "plot/engine/C1Plot.h"

#include "plot/engine/CadHook.h"
#include "plot/engine/PlotGeometrie.h"
#include "plot/engine/TextReinigung.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounded values of pi for degree and radian conversion. kPiText serves PlotText and PlotTextLine;
// kPiTextAt serves only PlotTextAt's font angle.
constexpr double kPiText = 3.14159;
constexpr double kPiTextAt = 3.1415;
// kBandShare is the step from one label band to the next as a share of text height, so h = 100
// gives bands 90 deep. It is also the height PlotTextAligned reserves per text.
constexpr double kBandShare = 0.9;
constexpr double kHookHeightShare = 0.9;

// The box around the four corners of a text.
C1Box Huelle(C1Punkt a, C1Punkt b, C1Punkt c, C1Punkt d) {
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
            std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})};
}
// The hook gets the text at 0.8 of the font height, with its anchor moved 0.64 font heights across
// the baseline direction.
constexpr double kHookTextShare = 0.8;
constexpr double kHookTextShift = 0.64;
constexpr double kTextAtStretch = 1.02;
// Number of bands PlotTextLine tries with collision 1, and the number of downward steps
// PlotTextAligned tries past each earlier box.
constexpr int kShiftTries = 9;
constexpr int kAlignTries = 200;
// Values of the align argument shared by the placing methods.
constexpr int kAlignCentre = 0;
constexpr int kAlignLeft = 1;
constexpr int kAlignRight = 2;

} // namespace

TextFont C1Plot::MeasureFont() const {
    TextFont font;
    if (HasFont()) {
        // The cell height is at least 1; without a font, the TextFont defaults are used.
        font.cellHeight = std::max(1, pFont->GetHeight());
        font.bold = pFont->GetBold() != 0;
    }
    return font;
}

// Returns 0 for empty text and 1 otherwise. With the hook and a font, the size comes from the hook
// at origin (0,0). Without the hook and without drawing, rect is left as passed. When drawing,
// rect keeps its left/top and gets right/bottom from the summed advances and the text height.
int C1Plot::GetTextExtent(const std::string& text, C1Box& rect, int format) {
    (void)format; // measured unrotated on one line; the alignment does not change the size
    if (text.empty()) {
        return 0;
    }
    const std::string trimmed = WithoutBlanksAround(text);
    if (bHook && HasFont()) {
        // The font height is converted to hook units as PlotText does, then reduced to 90%.
        const double h = pFont->GetHeight() / dScale * 1e-4 * kHookHeightShare;
        const double width = CadHookTextWidth(trimmed, h);
        rect = {0, 0, WorldInt(width * kWorldPerUnit), WorldInt(h * kWorldPerUnit)};
        return 1;
    }
    if (!Drawing()) {
        return 1;
    }
    if (trimmed.empty()) {
        // Blanks only: nothing to measure.
        rect.right = rect.left;
        rect.bottom = rect.top;
        return 1;
    }
    const TextFont font = MeasureFont();
    const C1Box device = ToDevice(rect);
    // Summed wide: a long text at a large height may not fit an int.
    const double width = TextAdvanceSum(trimmed, font);
    const double right = device.left + width;
    const double bottom = static_cast<double>(device.top) + TextHeight(font);
    // Device values are divided by dScale to bring them back to world units.
    rect = {WorldInt(device.left / dScale), WorldInt(device.top / dScale), WorldInt(right / dScale),
            WorldInt(bottom / dScale)};
    return 1;
}

int C1Plot::GetTextExtentD(const std::string& text, double left, double top, double right,
                           double bottom, C1Box& rect, int format) {
    const C1Punkt a = ToWorld(left, top);
    const C1Punkt b = ToWorld(right, bottom);
    rect = {a.x, a.y, b.x, b.y};
    return GetTextExtent(text, rect, format);
}

// Measures at the given height in a box starting at 0, so right minus left is the width. The font
// is popped afterwards.
int C1Plot::GetTextWidth(const std::string& text, int height) {
    SelectFont(height, 0.0, 0, 0);
    C1Box rect{0, 0, 1000, 1000};
    GetTextExtent(text, rect, 0);
    PopFont();
    return rect.right - rect.left;
}

bool C1Plot::PlotText(int x, int y, const std::string& text) {
    if (text.empty()) {
        return false;
    }
    // The font's angle in degrees becomes radians. Without a font, the text is upright.
    const double a = HasFont() ? pFont->GetAngle() * kPiText / 180.0 : 0.0;
    C1Box rect{0, 0, 0, 0};
    GetTextExtent(text, rect, 0);
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    const double s = std::sin(a);
    const double c = std::cos(a);
    // Corners of the rotated text box, with x,y as the first. At angle 0 they are (x,y+h),
    // (x+w,y+h) and (x+w,y), so the box spans from x,y by w and h.
    const C1Punkt k2{WorldInt(x + h * s), WorldInt(y + h * c)};
    const C1Punkt k3{WorldInt(k2.x + w * c), WorldInt(k2.y - w * s)};
    const C1Punkt k4{WorldInt(x + w * c), WorldInt(y - w * s)};
    Extend(x, y);
    Extend(k2.x, k2.y);
    Extend(k3.x, k3.y);
    Extend(k4.x, k4.y);
    // The text is drawn as it was measured: without the blanks around it.
    const std::string drawn = WithoutBlanksAround(text);
    // A text of blanks only still grows the box and still returns true.
    if (drawn.empty()) {
        return true;
    }
    if (bHook && HasFont()) {
        const double fh = pFont->GetHeight() / dScale * 1e-4;
        CadHookText(Caller(x) + kHookTextShift * fh * s, -Caller(y) - kHookTextShift * fh * c, a,
                    kHookTextShare * fh, iCadTextColour, drawn);
    }
    if (Drawing()) {
        pDC->TextOut(ToDevice(x), ToDevice(y), drawn);
    }
    return true;
}

bool C1Plot::PlotTextD(double x, double y, const std::string& text) {
    // World value = (coordinate - origin) * kWorldPerUnit, rounded.
    return PlotText(WorldInt(x * kWorldPerUnit - dOriginX * kWorldPerUnit),
                    WorldInt(y * kWorldPerUnit - dOriginY * kWorldPerUnit), text);
}

// Returns the y used, which may be moved down. It returns y unchanged for empty text and 0 when
// the text lies outside the page margins. Centre moves x left by half the width (w = 200 gives x -
// 100); right moves it by the full width.
int C1Plot::PlotTextAligned(int slot, int x, int y, const std::string& text, int step, int align,
                            double margin) {
    if (text.empty()) {
        return y;
    }
    C1Box rect{0, 0, 0, 0};
    GetTextExtent(text, rect, align);
    const int e = WorldInt(kBandShare * (rect.bottom - rect.top));
    const int w = rect.right - rect.left;
    if (align == kAlignCentre) {
        x -= w / 2;
    } else if (align == kAlignRight) {
        x -= w;
    }
    // With margin 0.1 and iWorldW 1000, the right edge may reach 1100 and the left edge -100.
    if (x + w > (margin + 1.0) * iWorldW || x < -margin * iWorldW) {
        return 0;
    }
    // Only boxes in lower slots are tested. Each step adds k * step / 10 to y, so with step 10 the
    // offsets grow 0, 1, 3, 6 until the box clears.
    if (slot >= 1 && slot <= 99 && step != 0) {
        for (int j = 0; j < slot && j < kTextBoxes; ++j) {
            const C1Box& placed = TextBox.at(static_cast<std::size_t>(j));
            if (placed == C1Box{}) {
                continue;
            }
            for (int k = 0; k <= kAlignTries; ++k) {
                y += k * step / 10;
                if (!RectsIntersect({x, y - e, x + w, y}, placed)) {
                    break;
                }
            }
        }
    }
    PlotText(x, y, text);
    const C1Box box{x, y - e, x + w, y};
    // Slot 99 takes part in the search but is never stored.
    if (slot >= 0 && slot <= 98) {
        TextBox.at(static_cast<std::size_t>(slot)) = box;
    }
    LastTextRect = C1Rect::FromBox(box.left, box.top, box.right, box.bottom);
    return y;
}

// Collision 0 uses one band touching the line and places the text anyway. Collision 1 tries up to
// kShiftTries bands, each 0.9 h further away. Collision 2 gives up with false at the first
// overlap; any other value tries once and places the text anyway. The start m follows align: for a
// centred text with l = 1000, w = 200 and no offset, m = 400.
bool C1Plot::PlotTextLine(int x1, int y1, int x2, int y2, const std::string& rawText, int height,
                          int collision, int align, int bold, int offsetAlong, int offsetAcross) {
    const std::string text = WithoutBlanksAround(rawText);
    if (text.empty()) {
        return false;
    }
    SelectFont(height, LineAngle(x1, y1, x2, y2) * 180.0 / kPiText, bold, 0);
    C1Box rect{0, 0, 0, 0};
    GetTextExtent(text, rect, align);
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    const int l = WorldInt(LineLength(x1, y1, x2, y2));
    int m = 0;
    if (align == kAlignCentre) {
        m = offsetAlong - (w - l) / 2;
    } else if (align == kAlignLeft) {
        m = offsetAlong;
    } else if (align == kAlignRight) {
        m = l - w + offsetAlong;
    }
    // A text longer than its line is pushed half a height further off, in the first band only.
    const double longer = w > l ? -0.5 * h : 0.0;
    const auto band = [&](int i, int& f, int& g) {
        if (collision == 0) {
            f = 0;
            g = -h;
        } else {
            // Band i spans from (i-1) to i steps of 0.9 h. For h = 100 and i = 2, f = -90 and g =
            // -180.
            f = WorldInt((i - 1) * (-kBandShare * h));
            g = WorldInt(i * (-kBandShare * h));
        }
        if (i == 1 && w > l) {
            f = WorldInt(f + longer);
            g = WorldInt(g + longer);
        }
        f -= offsetAcross;
        g -= offsetAcross;
    };
    C1Punkt q1;
    C1Punkt q2;
    C1Punkt q3;
    C1Punkt q4;
    const auto corners = [&](int f, int g) {
        q1 = PointOnLine(x1, y1, x2, y2, m, f);
        q2 = PointOnLine(x1, y1, x2, y2, m, g);
        q3 = PointOnLine(x1, y1, x2, y2, m + w, g);
        q4 = PointOnLine(x1, y1, x2, y2, m + w, f);
    };
    int f = 0;
    int g = 0;
    bool placed = false;
    for (int i = 1; i <= (collision == 1 ? kShiftTries : 1); ++i) {
        band(i, f, g);
        // The text stands from the band's far edge g a whole text height towards the line,
        // beyond the band's near edge: a label one band below another would run into it.
        corners(g + h, g);
        int overlap = 0;
        // With clear space set, the test and the kept box are separate. Otherwise TestAndAdd tests
        // and records the text's own box in one call.
        if (textAbstand > 0) {
            // The text's box is tested; kept is the box with the clear space before and
            // after it, so that a later text never runs into this one end to end (side by
            // side, and at a symbol, texts may touch).
            const int a = textAbstand;
            overlap = TextRects.Ueberlappt(C1Rect::FromQuad(q1, q2, q3, q4)) ||
                              (linienMeiden && sperrlinien.Kreuzt(Huelle(q1, q2, q3, q4)))
                          ? 1
                          : 0;
            if (overlap == 0) {
                TextRects.Freihalten(
                    C1Rect::FromQuad(PointOnLine(x1, y1, x2, y2, m - a, g + h),
                                     PointOnLine(x1, y1, x2, y2, m - a, g),
                                     PointOnLine(x1, y1, x2, y2, m + w + a, g),
                                     PointOnLine(x1, y1, x2, y2, m + w + a, g + h)));
            }
        } else {
            overlap = TextRects.TestAndAdd(q1.x, q1.y, q2.x, q2.y, q3.x, q3.y, q4.x, q4.y, 0);
        }
        if (overlap == 0) {
            placed = true;
            break;
        }
        if (collision == 2) {
            PopFont();
            return false;
        }
        if (collision != 1) {
            placed = true; // placed anyway
            break;
        }
    }
    if (!placed) {
        // Every band collided: the first position, a full text height deep, not added
        // to the placed texts.
        f = WorldInt(longer) - offsetAcross;
        g = WorldInt(-h + longer) - offsetAcross;
        corners(f, g);
    }
    // The text is anchored at q2, the band's far edge at the start m.
    PlotText(q2.x, q2.y, text);
    LastTextRect = C1Rect::FromQuad(q1, q2, q3, q4);
    // The font is popped only after drawing, so PlotText uses the rotated font selected above.
    PopFont();
    return true;
}

bool C1Plot::PlotTextAt(int x, int y, double angle, const std::string& rawText, int height,
                        int collision, int align, int bold, int offsetAlong, int offsetAcross) {
    const std::string text = WithoutBlanksAround(rawText);
    if (text.empty()) {
        return false;
    }
    // Here the angle is in radians. The font is selected only to measure the text; PlotTextLine
    // selects its own from the line it is given.
    SelectFont(height, angle * 180.0 / kPiTextAt, bold, 0);
    C1Box rect{0, 0, 0, 0};
    GetTextExtent(text, rect, align);
    const int c = WorldInt(kTextAtStretch * (rect.right - rect.left));
    const double ca = std::cos(angle);
    const double sa = std::sin(angle);
    C1Punkt p1;
    C1Punkt p2;
    // The line runs through x,y at the angle, starting there for left, ending there for right, or
    // centred. For angle 0, centre and width 200: c = 204, p1 = (x-102,y), p2 = (x+102,y).
    if (align == kAlignLeft) {
        p1 = {x, y};
        p2 = {WorldInt(x + c * ca), WorldInt(y - c * sa)};
    } else if (align == kAlignRight) {
        p2 = {x, y};
        p1 = {WorldInt(x - c * ca), WorldInt(y + c * sa)};
    } else {
        const int half = c / 2;
        p1 = {WorldInt(x - ca * half), WorldInt(y + sa * half)};
        p2 = {WorldInt(x + ca * half), WorldInt(y - sa * half)};
    }
    // A positive offset lengthens the line at its end; a negative one moves its start. The same
    // offset is then passed on to PlotTextLine.
    if (offsetAlong > 0) {
        p2 = {WorldInt(p2.x + offsetAlong * ca), WorldInt(p2.y - offsetAlong * sa)};
    } else if (offsetAlong < 0) {
        p1 = {WorldInt(p1.x + offsetAlong * ca), WorldInt(p1.y - offsetAlong * sa)};
    }
    PopFont();
    return PlotTextLine(p1.x, p1.y, p2.x, p2.y, text, height, collision, align, bold, offsetAlong,
                        offsetAcross);
}
