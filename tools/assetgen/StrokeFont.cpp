/*
 * Turns a string into centre lines for a pen, and measures the width the stroked result will take.
 * buildText walks the characters and gives each a fresh Pen at the current x; drawGlyph issues
 * strokes in grid units, the Pen scales them into the shared Path, and the returned glyph width
 * moves x on. layout and width both go through buildText, so they agree on spacing and reject the
 * same characters, provided the caller passes the same capHeight and weight to both.
 */
#include "tools/assetgen/StrokeFont.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

// Glyph coordinates below have y = 0 at the top of a capital and y = 6 on the baseline, so
// changing this number rescales the letters without redrawing them.
constexpr float kGridHeight = 6.0f;

// Builds one glyph's strokes in grid units, offset and scaled into the text path.
class Pen {
  public:
    // Holds the path by reference, so the path must outlive the pen. originX is already in path
    // units, while unit is the size of one grid step.
    Pen(Path& path, float originX, float unit) : path_(path), originX_(originX), unit_(unit) {}

    Pen& move(float x, float y) {
        path_.moveTo(at(x, y));
        return *this;
    }
    Pen& line(float x, float y) {
        path_.lineTo(at(x, y));
        return *this;
    }
    Pen& quad(float cx, float cy, float x, float y) {
        path_.quadTo(at(cx, cy), at(x, y));
        return *this;
    }
    // Arc in degrees; 0 points right, 90 down.
    Pen& arc(float cx, float cy, float rx, float ry, float fromDeg, float toDeg) {
        // The arc carries on from the strokes before it, so glyphs choose angles that start where
        // the last line ended: in 'B', centre (1.9, 1.5) with radius 1.5 at -90 degrees is (1.9,
        // 0).
        path_.arc(at(cx, cy), {rx * unit_, ry * unit_}, degrees(fromDeg), degrees(toDeg));
        return *this;
    }
    Pen& ring(float cx, float cy, float rx, float ry) {
        // Ends any open stroke first, or the upper ring of '8' would be joined to the lower one by
        // a line.
        path_.endContour();
        arc(cx, cy, rx, ry, 0.0f, 360.0f);
        path_.close();
        return *this;
    }

  private:
    // Only x is offset: all glyphs share the same top and baseline.
    Vec2 at(float x, float y) const { return {originX_ + x * unit_, y * unit_}; }
    Path& path_;
    float originX_;
    float unit_;
};

// Draws the glyph for c (already upper case) and returns its width in grid units, or a negative
// value if the font has no such glyph.
float drawGlyph(char c, Pen& p) {
    // Widths run between centre lines and leave out the pen. Zero is a real width, used by
    // single-stem glyphs such as 'I' and '!', which is why a missing glyph has to be negative.
    switch (c) {
        case ' ':
            return 1.6f;
        case 'A':
            p.move(0, 6).line(2.2f, 0).line(4.4f, 6).move(0.9f, 4.1f).line(3.5f, 4.1f);
            return 4.4f;
        case 'B':
            p.move(0, 3).line(0, 0).line(1.9f, 0).arc(1.9f, 1.5f, 1.6f, 1.5f, -90, 90).line(0, 3);
            p.move(0, 3).line(2.1f, 3).arc(2.1f, 4.5f, 1.7f, 1.5f, -90, 90).line(0, 6).line(0, 3);
            return 3.8f;
        case 'C':
            // Falling angles run over the top, down the left and along the bottom, leaving the
            // right side open.
            p.arc(2.2f, 3, 2.2f, 3, -48, -312);
            return 3.9f;
        case 'D':
            p.move(0, 0).line(1.2f, 0).arc(1.2f, 3, 2.8f, 3, -90, 90).line(0, 6).line(0, 0);
            return 4.0f;
        case 'E':
            p.move(3.3f, 0).line(0, 0).line(0, 6).line(3.3f, 6).move(0, 3).line(2.7f, 3);
            return 3.3f;
        case 'F':
            p.move(3.3f, 0).line(0, 0).line(0, 6).move(0, 3).line(2.7f, 3);
            return 3.3f;
        case 'G':
            p.arc(2.2f, 3, 2.2f, 3, -48, -360).line(2.4f, 3);
            return 4.4f;
        case 'H':
            p.move(0, 0).line(0, 6).move(4, 0).line(4, 6).move(0, 3).line(4, 3);
            return 4.0f;
        case 'I':
            p.move(0, 0).line(0, 6);
            return 0.0f;
        case 'J':
            p.move(3.2f, 0).line(3.2f, 4.4f).arc(1.6f, 4.4f, 1.6f, 1.6f, 0, 180);
            return 3.2f;
        case 'K':
            p.move(0, 0).line(0, 6).move(3.6f, 0).line(0.1f, 3.5f).move(1.3f, 2.5f).line(3.8f, 6);
            return 3.8f;
        case 'L':
            p.move(0, 0).line(0, 6).line(3.1f, 6);
            return 3.1f;
        case 'M':
            p.move(0, 6).line(0, 0).line(2.5f, 3.8f).line(5, 0).line(5, 6);
            return 5.0f;
        case 'N':
            p.move(0, 6).line(0, 0).line(4, 6).line(4, 0);
            return 4.0f;
        case 'O':
            p.ring(2.3f, 3, 2.3f, 3);
            return 4.6f;
        case 'P':
            p.move(0, 6)
                .line(0, 0)
                .line(2.1f, 0)
                .arc(2.1f, 1.7f, 1.7f, 1.7f, -90, 90)
                .line(0, 3.4f);
            return 3.8f;
        case 'Q':
            // The tail goes slightly below the baseline and past the returned width.
            p.ring(2.3f, 3, 2.3f, 3).move(2.9f, 4.5f).line(4.7f, 6.3f);
            return 4.6f;
        case 'R':
            p.move(0, 6)
                .line(0, 0)
                .line(2.1f, 0)
                .arc(2.1f, 1.7f, 1.7f, 1.7f, -90, 90)
                .line(0, 3.4f);
            p.move(1.9f, 3.4f).line(3.9f, 6);
            return 3.9f;
        case 'S':
            // The first arc ends at -270 degrees and the second starts at -90, both at (1.9, 3);
            // the change of direction there makes the double bend.
            p.arc(1.9f, 1.5f, 1.8f, 1.5f, -25, -270).arc(1.9f, 4.5f, 1.9f, 1.5f, -90, 155);
            return 3.8f;
        case 'T':
            p.move(0, 0).line(4, 0).move(2, 0).line(2, 6);
            return 4.0f;
        case 'U':
            // Going from 180 down to 0 passes through 90, the bottom, so the bowl hangs below the
            // stems.
            p.move(0, 0).line(0, 4).arc(2, 4, 2, 2, 180, 0).line(4, 0);
            return 4.0f;
        case 'V':
            p.move(0, 0).line(2.2f, 6).line(4.4f, 0);
            return 4.4f;
        case 'W':
            p.move(0, 0).line(1.4f, 6).line(3, 1.8f).line(4.6f, 6).line(6, 0);
            return 6.0f;
        case 'X':
            p.move(0, 0).line(4, 6).move(4, 0).line(0, 6);
            return 4.0f;
        case 'Y':
            p.move(0, 0).line(2.1f, 3.2f).line(4.2f, 0).move(2.1f, 3.2f).line(2.1f, 6);
            return 4.2f;
        case 'Z':
            p.move(0, 0).line(3.8f, 0).line(0, 6).line(3.8f, 6);
            return 3.8f;
        case '0':
            p.ring(1.9f, 3, 1.9f, 3);
            return 3.8f;
        case '1':
            p.move(0, 1.2f).line(1.6f, 0).line(1.6f, 6);
            return 1.6f;
        case '2':
            p.arc(1.9f, 1.8f, 1.9f, 1.8f, -165, 25).line(0, 6).line(3.8f, 6);
            return 3.8f;
        case '3':
            p.arc(1.8f, 1.5f, 1.7f, 1.5f, -160, 90).arc(1.8f, 4.5f, 1.9f, 1.5f, -90, 160);
            return 3.7f;
        case '4':
            p.move(3, 6).line(3, 0).line(0, 4.2f).line(4, 4.2f);
            return 4.0f;
        case '5':
            // The arc starts near (0.42, 2.76), so a short link joins it to the stem's end at
            // (0.2, 2.7).
            p.move(3.5f, 0).line(0.5f, 0).line(0.2f, 2.7f).arc(1.8f, 4.1f, 1.95f, 1.9f, -135, 150);
            return 3.8f;
        case '6':
            // The tail ends at (0, 4.1), the leftmost point of the ring, so the two strokes merge
            // smoothly.
            p.ring(1.9f, 4.1f, 1.9f, 1.9f).move(3.2f, 0.2f).quad(0.2f, 0.6f, 0.0f, 4.1f);
            return 3.8f;
        case '7':
            p.move(0, 0).line(3.6f, 0).line(1.2f, 6);
            return 3.6f;
        case '8':
            p.ring(1.9f, 1.5f, 1.6f, 1.5f).ring(1.9f, 4.5f, 1.9f, 1.5f);
            return 3.8f;
        case '9':
            p.ring(1.9f, 1.9f, 1.9f, 1.9f).move(3.8f, 1.9f).quad(3.6f, 5.4f, 0.6f, 5.8f);
            return 3.8f;
        case '.':
            // A zero-length line becomes a dot only when stroked with a round cap; strokeOutline
            // draws nothing for it with LineCap::Butt.
            p.move(0, 6).line(0, 6);
            return 0.0f;
        case '!':
            p.move(0, 0).line(0, 3.8f).move(0, 6).line(0, 6);
            return 0.0f;
        case '-':
            p.move(0, 3.4f).line(2.4f, 3.4f);
            return 2.4f;
        case '+':
            p.move(0, 3).line(3.6f, 3).move(1.8f, 1.2f).line(1.8f, 4.8f);
            return 3.6f;
        case ':':
            p.move(0, 2).line(0, 2).move(0, 5.6f).line(0, 5.6f);
            return 0.0f;
        default:
            return -1.0f;
    }
}

float buildText(std::string_view text, float capHeight, float weight, Path* out) {
    float unit = capHeight / kGridHeight;
    // The pen covers half its weight on each side of a centre line, so adding the full weight
    // leaves 0.9 units clear between letters. For "HI" at capHeight 60 and weight 12, the unit is
    // 10 and the gap 21; x goes from 6 to 67, and the width is 73.
    float gap = weight + unit * 0.9f;
    float x = weight * 0.5f;
    Path scratch;
    // drawGlyph needs somewhere to draw even when only the width is wanted.
    Path& path = out != nullptr ? *out : scratch;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // std::toupper is undefined for negative values other than EOF, which a plain char can
        // hold, hence the cast.
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        Pen pen(path, x, unit);
        float glyphWidth = drawGlyph(c, pen);
        if (glyphWidth < 0.0f) {
            throw std::invalid_argument("the stroke font has no glyph for '" + std::string(1, c) +
                                        "' (position " + std::to_string(i) + " of \"" +
                                        std::string(text) + "\")");
        }
        // Keeps letters apart: one that opens with an arc, such as 'C', would otherwise continue
        // the previous letter's stroke.
        path.endContour();
        x += glyphWidth * unit + (i + 1 < text.size() ? gap : 0.0f);
    }
    // Adds the pen's right half, matching the left half x started with; empty text therefore
    // measures exactly one weight.
    return x + weight * 0.5f;
}

}  // namespace

Path StrokeFont::layout(std::string_view text, float capHeight, float weight) {
    Path path;
    buildText(text, capHeight, weight, &path);
    return path;
}

float StrokeFont::width(std::string_view text, float capHeight, float weight) {
    return buildText(text, capHeight, weight, nullptr);
}

}  // namespace assetgen
