#pragma once
#include "engine/input/PadBindings.h"

namespace app {

// The game's controls on a game controller: right trigger gas (Right), left trigger brake
// (Left), stick or d-pad up or left lean back (Up), down or right lean forward (Down), A jump
// (Space), Start the screenshot key (P), Back or B back and pause (Escape).
engine::PadBindings ControllerLayout();

}  // namespace app
