#pragma once
// A length in metres as the game's error lines write it: one decimal.
#include <cstdio>
#include <string>

namespace game {

inline std::string Metres(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

}  // namespace game
