#pragma once
// F2 shows how long frames take, over everything at the middle of the top edge: the frames'
// work in milliseconds and the frames per second, both over about the last half second,
// refreshed a few times a second so it can be read, and who draws them ("gpu" or "software").
#include <memory>
#include <string>

#include "app/KeyToggledOverlay.h"
#include "engine/core/System.h"
#include "engine/ui/FontLibrary.h"

namespace engine {
class Engine;
class Renderer;
class Texture;
}  // namespace engine

namespace app {

class FrameTimeOverlay final : public engine::System {
  public:
    FrameTimeOverlay();
    void BeginFrame(engine::Engine& engine) override;
    bool Shown() const { return toggle_.Shown(); }
    // What the readout says now; empty until it is first drawn.
    const std::string& Reading() const { return reading_; }

  private:
    void Draw(engine::Engine& engine, engine::Renderer& renderer);

    KeyToggledOverlay toggle_;
    engine::FontLibrary fonts_;
    std::string reading_;
    std::shared_ptr<engine::Texture> text_;
    double shownAt_ = 0.0;  // real time the text was made at
};

}  // namespace app
