#pragma once
// The local review backend's rating dialog, drawn over everything in the window: a title, five
// stars and a "Not now" button. A tap on a star rates, a tap on the button, outside the panel
// or the Escape key dismisses; either way the dialog closes and reports it. While it is open
// nothing else hears keys or taps. Add it right after the input system, before the UI system;
// without a renderer a dialog closes as soon as it is shown.
#include <SDL2/SDL_rect.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/System.h"
#include "engine/core/Vec2.h"
#include "engine/ui/FontLibrary.h"
#include "sdk/ReviewBackends.h"

namespace engine {
class Engine;
class Input;
class Renderer;
class Texture;
}  // namespace engine

namespace services {

class ReviewDialogOverlay final : public engine::System, public sdk::ReviewDialog {
  public:
    static constexpr int kStars = 5;

    // Where everything sits for an output of the given size, in output pixels.
    struct Layout {
        SDL_FRect panel;
        std::array<SDL_FRect, kStars> stars;
        SDL_FRect button;
        static Layout For(int width, int height);
    };

    explicit ReviewDialogOverlay(engine::Engine& engine);
    // Adds the dialog and a review service on the local backend that shows it.
    static ReviewDialogOverlay& Install(engine::Engine& engine);
    ~ReviewDialogOverlay() override;

    void Show(std::function<void()> closed) override;
    bool IsOpen() const { return overlay_.has_value(); }
    // The stars of the last rating; 0 when the last dialog was dismissed.
    int LastRating() const { return lastRating_; }

    void BeginFrame(engine::Engine& engine) override;

  private:
    void HandleInput(const engine::Input& input);
    void Draw(engine::Renderer& renderer);
    void DrawText(engine::Renderer& renderer, std::shared_ptr<engine::Texture>& cache,
                  const char* text, int pixels, bool bold, engine::Vec2 centre,
                  engine::Color color);
    void Close(int stars);

    engine::Engine& engine_;
    engine::Renderer* renderer_ = nullptr;
    engine::FontLibrary fonts_;
    std::optional<int> overlay_;
    std::vector<std::function<void()>> closed_;
    int lastRating_ = 0;
    std::shared_ptr<engine::Texture> title_, hint_, button_;
};

}  // namespace services
