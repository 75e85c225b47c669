#pragma once
// The local ad services' screen: every ad drawn over the game as a test ad, labelled with its
// network and ad unit: banners as strips or boxes at their position and size, full-screen ads
// over everything with a close button, videos with a countdown to their end. While a full-screen
// ad is up, keys and taps do not reach the game and the game's sound is held; the close button
// or the Escape key (the phone's back button) closes it. Add it after the input system and the
// ad services, before the UI system.
#include <SDL2/SDL_rect.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/System.h"
#include "engine/core/Vec2.h"
#include "engine/ui/FontLibrary.h"
#include "sdk/ads/AdPresenter.h"
#include "sdk/ads/AdServerConfig.h"

namespace engine {
class Engine;
class Input;
class Renderer;
class Texture;
}  // namespace engine

namespace ads {

class TestAdOverlay final : public engine::System, public sdk::ads::AdPresenter {
  public:
    // What a timeline taps to close the ad that is up: {"click": "Ad/Close"}.
    static constexpr std::string_view kClosePath = "Ad/Close";

    explicit TestAdOverlay(engine::Engine& engine);
    ~TestAdOverlay() override;
    // Adds ad services on a local ad server answering by `config`, drawn by a new overlay.
    static TestAdOverlay& Install(engine::Engine& engine, sdk::ads::AdServerConfig config);

    void ShowBanner(const sdk::ads::BannerOnScreen& banner) override;
    void RemoveBanner(std::uint64_t id) override;
    void OpenFullScreen(const sdk::ads::FullScreenAd& ad, std::function<void()> closed) override;
    sdk::ads::AdPixels BannerPixels(const sdk::ads::AdSize& size) const override;

    bool FullScreenUp() const { return !fullScreen_.empty(); }
    const std::vector<sdk::ads::BannerOnScreen>& Banners() const { return banners_; }
    // Where a banner or the close button is on the output, in pixels.
    SDL_FRect BannerRect(const sdk::ads::BannerOnScreen& banner) const;
    std::optional<SDL_FRect> CloseButton() const;
    // The centre of what a timeline path names (kClosePath), when it is on screen.
    std::optional<engine::Vec2> Locate(std::string_view path) const;

    void BeginFrame(engine::Engine& engine) override;

  private:
    struct Shown {
        sdk::ads::FullScreenAd ad;
        std::function<void()> closed;
    };

    SDL_Point Output() const;
    // Output pixels per ad point: the canvas's scale for a 1280x720 reference.
    float Scale() const;
    void HandleInput(const engine::Input& input);
    void CloseTop();
    void HoldSound(engine::Engine& engine);

    void Draw(engine::Renderer& renderer);
    void DrawBanner(engine::Renderer& renderer, const sdk::ads::BannerOnScreen& banner);
    void DrawFullScreen(engine::Renderer& renderer, const Shown& shown);
    void DrawBadge(engine::Renderer& renderer, float x, float y, float s);
    // The largest font size up to `pixels` at which `text` fits `width` pixels.
    int FitPixels(std::string_view text, float pixels, float width);
    // A line of text drawn from its top-left corner (`centred`: from its top centre); returns
    // its height.
    float DrawText(engine::Renderer& renderer, std::string_view text, int pixels, bool bold,
                   engine::Vec2 at, engine::Color color, bool centred = false);
    // "AdMob banner" and the like, written into one kept string (a banner draws every frame).
    std::string_view FormatLine(std::string_view format);

    engine::Engine& engine_;
    engine::Renderer* renderer_ = nullptr;
    std::optional<int> overlay_;
    engine::FontLibrary fonts_;
    std::vector<sdk::ads::BannerOnScreen> banners_;
    std::deque<Shown> fullScreen_;  // the front one is up
    double now_ = 0.0;
    bool holdingSound_ = false;
    // Orders keys of two numbers and a text, a kept key against one with a view of the text,
    // so that a lookup builds no string.
    struct ViewKeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::forward_as_tuple(std::get<0>(a), std::get<1>(a),
                                         std::string_view(std::get<2>(a))) <
                   std::forward_as_tuple(std::get<0>(b), std::get<1>(b),
                                         std::string_view(std::get<2>(b)));
        }
    };
    // Looked up without building a key: size, bold and the text.
    std::map<std::tuple<int, bool, std::string>, std::shared_ptr<engine::Texture>, ViewKeyLess>
        texts_;
    // FitPixels' answers, by size, width and text.
    std::map<std::tuple<int, int, std::string>, int, ViewKeyLess> fitted_;
    std::string formatLine_;
};

}  // namespace ads
