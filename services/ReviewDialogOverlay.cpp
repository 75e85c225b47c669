/*
 * Draws a modal rating dialog over the game and reports its closing to whoever asked for it. Show
 * queues a callback and adds a renderer overlay, which calls Draw; BeginFrame reads taps and
 * Escape while the overlay exists; Close removes it, records the rating and runs the queued
 * callbacks. Drawing and hit testing both take their rectangles from Layout::For, so what is seen
 * is what can be tapped.
 */
#include "services/ReviewDialogOverlay.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace services {
namespace {
// Above the UI and test ads: the store's dialog covers the whole game.
constexpr int kOverlayOrder = 1000;
constexpr engine::Color kInk{0.15f, 0.15f, 0.2f, 1};

// The left and top edges count as inside, the right and bottom ones don't: a box at x 10 with
// width 5 holds 10 but not 15.
bool Inside(const SDL_FRect& r, engine::Vec2 p) {
    return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h;
}

// Builds the star as a fan of ten triangles round a centre vertex, with rim points alternating
// between the outer and the inner radius.
void DrawStar(engine::Renderer& renderer, const SDL_FRect& box, engine::Color color) {
    const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    const float outer = std::min(box.w, box.h) / 2, inner = outer * 0.45f;
    std::vector<SDL_Vertex> v{{{cx, cy}, engine::ToSdlColor(color), {0, 0}}};
    for (int k = 0; k < 10; ++k) {
        // Starts at minus a quarter turn, which points up because y grows downwards, and advances
        // 36 degrees a step; even steps are tips, odd ones notches.
        const float angle = -std::numbers::pi_v<float> / 2 + k * std::numbers::pi_v<float> / 5;
        const float radius = k % 2 == 0 ? outer : inner;
        v.push_back({{cx + radius * std::cos(angle), cy + radius * std::sin(angle)},
                     engine::ToSdlColor(color),
                     {0, 0}});
    }
    std::vector<int> indices;
    // Vertex 0 is the centre and 1 to 10 the rim. The modulo closes the fan: k = 9 gives 0, 9, 10
    // and k = 10 gives 0, 10, 1.
    for (int k = 1; k <= 10; ++k)
        indices.insert(indices.end(), {0, k, k % 10 + 1});
    renderer.DrawGeometry(nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                          static_cast<int>(indices.size()));
}
}  // namespace

// Depends on the output size alone. At 1280 by 720 the panel is 520 by 300 at (380, 210) and the
// button sits at (550, 440), 22 pixels above the panel's bottom edge. A 64-pixel star has a gap of
// 16, so stars start 80 apart.
ReviewDialogOverlay::Layout ReviewDialogOverlay::Layout::For(int width, int height) {
    Layout l;
    const float w = std::min(520.f, width * 0.9f), h = std::min(300.f, height * 0.9f);
    l.panel = {(width - w) / 2, (height - h) / 2, w, h};
    const float star = std::min(64.f, w / (kStars + 2));
    const float gap = star / 4;
    const float rowWidth = kStars * star + (kStars - 1) * gap;
    for (int k = 0; k < kStars; ++k)
        l.stars[k] = {l.panel.x + (w - rowWidth) / 2 + k * (star + gap), l.panel.y + h * 0.42f,
                      star, star};
    l.button = {l.panel.x + (w - 180) / 2, l.panel.y + h - 70, 180, 48};
    return l;
}

ReviewDialogOverlay::ReviewDialogOverlay(engine::Engine& engine) : engine_(engine) {}

ReviewDialogOverlay::~ReviewDialogOverlay() = default;

ReviewDialogOverlay& ReviewDialogOverlay::Install(engine::Engine& engine) {
    auto dialog = std::make_unique<ReviewDialogOverlay>(engine);
    // Taken before the move, which hands over ownership but leaves the object where it is. The
    // review backend receives a bare pointer to it, so the engine must keep the dialog while the
    // service can use it.
    ReviewDialogOverlay& shown = *dialog;
    engine.AddSystem(std::move(dialog));
    engine.AddSystem(
        std::make_unique<sdk::ReviewService>(std::make_unique<sdk::LocalReviewBackend>(&shown)));
    return shown;
}

void ReviewDialogOverlay::Show(std::function<void()> closed) {
    // Queued before the check for an open overlay: a second Show joins the dialog already up, and
    // one closing answers both callers.
    closed_.push_back(std::move(closed));
    if (overlay_)
        return;
    renderer_ = engine_.GetSystem<engine::Renderer>();
    if (!renderer_) {
        engine::Log::Line("Review dialog: no window to show it in");
        // Without a renderer the dialog counts as dismissed at once, so the callback runs before
        // Show returns and the caller isn't left waiting.
        Close(0);
        return;
    }
    overlay_ = renderer_->AddOverlay(kOverlayOrder, [this](engine::Renderer& r) { Draw(r); });
}

void ReviewDialogOverlay::BeginFrame(engine::Engine& engine) {
    if (!overlay_)
        return;
    auto* input = engine.GetSystem<engine::Input>();
    if (!input)
        return;
    // Must come before SwallowFrame, or the dialog would lose the input it is meant to read.
    HandleInput(*input);
    // The dialog is modal: nothing under it hears this frame's keys and taps, the closing one
    // included.
    input->SwallowFrame();
}

void ReviewDialogOverlay::HandleInput(const engine::Input& input) {
    if (input.GetKeyDown(engine::Key::Escape)) {
        Close(0);
        return;
    }
    // Measured again at each call, so taps still match the picture after a resize. renderer_ is
    // set here, since BeginFrame gets this far only with an overlay.
    const SDL_Point size = renderer_->OutputSize();
    const Layout layout = Layout::For(size.x, size.y);
    for (const engine::Touch& touch : input.Touches()) {
        // Counts new touches only, so a finger already down when the dialog opened doesn't close
        // it.
        if (touch.phase != engine::TouchPhase::Began)
            continue;
        for (int k = 0; k < kStars; ++k) {
            if (Inside(layout.stars[k], touch.position)) {
                // Ratings start at 1 because Close takes 0 as a dismissal. The return keeps a
                // second touch in the same frame from closing again.
                Close(k + 1);
                return;
            }
        }
        // A tap on the panel's bare area matches neither test and leaves the dialog open.
        if (Inside(layout.button, touch.position) || !Inside(layout.panel, touch.position)) {
            Close(0);
            return;
        }
    }
}

void ReviewDialogOverlay::Close(int stars) {
    lastRating_ = stars;
    // There is no overlay to remove when Show closes for want of a renderer.
    if (overlay_ && renderer_)
        renderer_->RemoveOverlay(*overlay_);
    overlay_.reset();
    if (stars > 0)
        engine::Log::Line("Review dialog: rated ", stars, " of ", kStars);
    else
        engine::Log::Line("Review dialog: dismissed");
    // The list is emptied and the overlay reset before the callbacks run, because one of them may
    // call Show again. That adds to closed_, which would upset a loop over it, and opens a fresh
    // dialog.
    auto closed = std::move(closed_);
    closed_.clear();
    for (auto& done : closed)
        done();
}

// Paints from back to front: the shade over the game, the panel, then the texts, stars and button
// on top.
void ReviewDialogOverlay::Draw(engine::Renderer& renderer) {
    const SDL_Point size = renderer.OutputSize();
    const Layout l = Layout::For(size.x, size.y);
    renderer.FillRect({0, 0, static_cast<float>(size.x), static_cast<float>(size.y)},
                      {0, 0, 0, 0.55f});
    renderer.FillRect(l.panel, {0.97f, 0.97f, 0.97f, 1});
    const std::string title = "Enjoying " + engine_.Project().title + "?";
    DrawText(renderer, title_, title.c_str(), 28, true,
             {l.panel.x + l.panel.w / 2, l.panel.y + l.panel.h * 0.16f}, kInk);
    DrawText(renderer, hint_, "Tap a star to rate it on the store.", 18, false,
             {l.panel.x + l.panel.w / 2, l.panel.y + l.panel.h * 0.30f}, kInk);
    for (const SDL_FRect& star : l.stars)
        DrawStar(renderer, star, {1.f, 0.76f, 0.1f, 1});
    renderer.FillRect(l.button, {0.2f, 0.45f, 0.85f, 1});
    DrawText(renderer, button_, "Not now", 20, true,
             {l.button.x + l.button.w / 2, l.button.y + l.button.h / 2}, engine::Color::White());
}

// Renders the text on the first successful call and reuses that texture afterwards, ignoring later
// values of `text`, `pixels` and `bold`. Each cache must therefore belong to one fixed text. The
// glyphs are made white and the colour is given at drawing time.
void ReviewDialogOverlay::DrawText(engine::Renderer& renderer,
                                   std::shared_ptr<engine::Texture>& cache, const char* text,
                                   int pixels, bool bold, engine::Vec2 centre,
                                   engine::Color color) {
    if (!cache) {
        TTF_Font* font = fonts_.Get(pixels, bold);
        SDL_Surface* surface =
            font ? TTF_RenderUTF8_Blended(font, text, {255, 255, 255, 255}) : nullptr;
        // A missing font or failed rendering leaves the cache empty, so the next frame tries
        // again; meanwhile the dialog works without this text.
        if (!surface)
            return;
        cache = renderer.CreateTexture(surface);
        SDL_FreeSurface(surface);
        if (!cache)
            return;
    }
    const auto w = static_cast<float>(cache->Width()), h = static_cast<float>(cache->Height());
    // Turns the centre into a top-left corner: a 200 by 30 text centred on (640, 258) is drawn at
    // (540, 243).
    renderer.DrawTexture(*cache, nullptr, {centre.x - w / 2, centre.y - h / 2, w, h}, color);
}

}  // namespace services
