#pragma once
// What a component implements to hear pointers (the mouse and every finger) on its UI element:
//
//   class GasPedal : public engine::Component, public engine::PointerHandler { ... };
//
// A pointer goes to the element it went down on: that element gets the up (and the click, when
// the pointer is still over it) wherever the pointer is lifted, so leaving a held control does
// not let go of it. Events reach every enabled handler on the object nearest to the hit
// graphic, itself or upward, that has one.
#include "engine/core/Vec2.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;  // the touch id; 0 is the mouse
    Vec2 position;      // output pixels, origin top-left, y down
    Vec2 delta;         // movement since the last frame, in output pixels
};

class PointerHandler {
  public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    // Up over the element it went down on.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

  protected:
    ~PointerHandler() = default;
};

}  // namespace engine
