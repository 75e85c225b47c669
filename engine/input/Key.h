#pragma once

namespace engine {

// The keys input reads, from the keyboard and from game controllers through their bindings.
enum class Key {
    Left,
    Right,
    Up,
    Down,
    Space,
    P,
    Escape,
    F11,
    Return,
    LeftAlt,
    RightAlt,
    F3,
    F2,
    Tab,
    Shift,  // either shift key
    Z,
    Y,
    T,
    Delete,  // or Backspace
    Count
};

}  // namespace engine
