#pragma once

#include <string_view>

#include "tools/assetgen/Path.h"

namespace assetgen {

// The game's own lettering: capitals, digits and a little punctuation drawn as centre lines on a
// grid six units high, meant to be stroked with a round pen for a bold, friendly look.
class StrokeFont {
  public:
    // Centre lines of `text` with capitals `capHeight` tall, the first letter's left edge at x = 0
    // and the baseline at y = capHeight. `weight` is the pen width the caller will stroke with;
    // letters are spaced for it. Lower-case letters are drawn as capitals. Throws
    // std::invalid_argument for a character the font lacks.
    static Path layout(std::string_view text, float capHeight, float weight);
    // Width of the stroked text, pen included.
    static float width(std::string_view text, float capHeight, float weight);
};

}  // namespace assetgen
