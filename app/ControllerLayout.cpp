/*
 * Builds the table pairing controller controls with keyboard keys. RunGame passes it to the input
 * system's constructor, headless or not.
 */
#include "app/ControllerLayout.h"

namespace app {

engine::PadBindings ControllerLayout() {
    using engine::Key;
    using engine::PadControl;
    // Several controls may share a key, as B and Back both give Escape, but each control is listed
    // once.
    return {
        {PadControl::RightTrigger, Key::Right},
        {PadControl::LeftTrigger, Key::Left},
        {PadControl::StickUp, Key::Up},
        {PadControl::StickLeft, Key::Up},
        {PadControl::DpadUp, Key::Up},
        {PadControl::DpadLeft, Key::Up},
        {PadControl::StickDown, Key::Down},
        {PadControl::StickRight, Key::Down},
        {PadControl::DpadDown, Key::Down},
        {PadControl::DpadRight, Key::Down},
        {PadControl::A, Key::Space},
        {PadControl::Start, Key::P},
        {PadControl::Back, Key::Escape},
        {PadControl::B, Key::Escape},
    };
}

}  // namespace app
