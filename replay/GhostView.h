#pragma once
// What the level's HUD shows of the ghost being raced, put here by the race each frame: whether
// there is one, the gap to it in seconds (positive while the player is behind) and how far along
// the level it is.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Color.h"

namespace replay {

struct GhostView {
    bool racing = false;
    double gapSeconds = 0.0;
    float x = 0.f;  // the ghost vehicle's world x

    static GhostView& Current() {
        static GhostView view;
        return view;
    }

    // "+1.20" behind, "-0.42" ahead, "0.00" level: to the hundredth the run clock counts.
    static std::string GapText(double seconds) {
        const long hundredths = std::lround(seconds * 100.0);
        if (hundredths == 0)
            return "0.00";
        char out[32];
        std::snprintf(out, sizeof out, "%c%ld.%02ld", hundredths > 0 ? '+' : '-',
                      std::labs(hundredths) / 100, std::labs(hundredths) % 100);
        return out;
    }
    // Green ahead, red behind, white level.
    static engine::Color GapColor(double seconds) {
        const long hundredths = std::lround(seconds * 100.0);
        return hundredths < 0   ? engine::Color{0.45f, 0.9f, 0.45f, 1.f}
               : hundredths > 0 ? engine::Color{1.f, 0.45f, 0.4f, 1.f}
                                : engine::Color{1.f, 1.f, 1.f, 1.f};
    }
};

}  // namespace replay
