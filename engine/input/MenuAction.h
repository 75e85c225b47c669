#pragma once

namespace engine {

// What a player does in a menu, from the keyboard and from every game controller alike,
// whatever the program binds for play: arrows, the d-pad or the left stick move; Tab (with
// Shift, back) steps on; Return, Space or A chooses; Escape, a phone's back button, B or Back
// goes back.
enum class MenuAction { Up, Down, Left, Right, Next, Previous, Accept, Back, Count };

}  // namespace engine
