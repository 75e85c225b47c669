#include "app/FrameTimeOverlay.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

// Over the UI and anything drawn over it.
constexpr int kOverlayOrder = 10000;
constexpr double kRefreshSeconds = 0.25;
constexpr int kTextPixels = 18;
constexpr float kMargin = 6.f;

}  // namespace

FrameTimeOverlay::FrameTimeOverlay() : toggle_(engine::Key::F2, kOverlayOrder) {}

void FrameTimeOverlay::BeginFrame(engine::Engine& engine) {
    // Made afresh when shown, so the reading starts from what is happening now.
    if (toggle_.Update(engine, [this, &engine](engine::Renderer& r) { Draw(engine, r); }))
        text_.reset();
}

void FrameTimeOverlay::Draw(engine::Engine& engine, engine::Renderer& renderer) {
    const double now = engine.GetTime().realtimeSinceStartup;
    if (!text_ || now - shownAt_ >= kRefreshSeconds) {
        const engine::FrameTimes& frames = engine.Frames();
        char line[96];
        std::snprintf(line, sizeof line, "%.1f ms  %.0f fps  %s",
                      frames.RecentMs() > 0.0 ? frames.RecentMs() : frames.LastMs(),
                      std::round(frames.FramesPerSecond()), renderer.PainterName());
        reading_ = line;
        shownAt_ = now;
        TTF_Font* font = fonts_.Get(kTextPixels, true);
        SDL_Surface* surface =
            font ? TTF_RenderUTF8_Blended(font, line, {255, 255, 255, 255}) : nullptr;
        text_ = surface ? renderer.CreateTexture(surface) : nullptr;
        if (surface)
            SDL_FreeSurface(surface);
    }
    if (!text_)
        return;
    const auto w = static_cast<float>(text_->Width());
    const auto h = static_cast<float>(text_->Height());
    // At the top edge's middle, above the level's progress bar and clear of the coins and the
    // pause button in the corners.
    const float left = (static_cast<float>(renderer.OutputSize().x) - w) / 2 - kMargin;
    renderer.FillRect({left, 0, w + 2 * kMargin, h + 2 * kMargin}, {0, 0, 0, 0.55f});
    renderer.DrawTexture(*text_, nullptr, {left + kMargin, kMargin, w, h});
}

}  // namespace app
