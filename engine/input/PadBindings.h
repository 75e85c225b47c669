#pragma once
// Which controls of a game controller hold which key. The program brings its own layout; with
// none, controllers hold no key. Triggers and stick directions count as held past a threshold.
#include <vector>

#include "engine/input/Key.h"

namespace engine {

enum class PadControl {
    LeftTrigger,
    RightTrigger,
    StickLeft,
    StickRight,
    StickUp,
    StickDown,
    DpadLeft,
    DpadRight,
    DpadUp,
    DpadDown,
    A,
    B,
    X,
    Y,
    Back,
    Start,
};

struct PadBinding {
    PadControl control;
    Key key;
};

using PadBindings = std::vector<PadBinding>;

}  // namespace engine
