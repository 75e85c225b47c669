#pragma once
// An overlay that a key shows and hides again (the debug views): on each press of the key it
// is added to the renderer, or taken away.
#include <functional>
#include <optional>

#include "engine/input/Input.h"

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace app {

class KeyToggledOverlay {
  public:
    KeyToggledOverlay(engine::Key key, int order) : key_(key), order_(order) {}

    // Call once a frame, after input has read the frame's keys. True when it was just shown.
    bool Update(engine::Engine& engine, const std::function<void(engine::Renderer&)>& draw);
    bool Shown() const { return overlay_.has_value(); }

  private:
    engine::Key key_;
    int order_;
    std::optional<int> overlay_;
};

}  // namespace app
