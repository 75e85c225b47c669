/*
 * Keeps a list of banners and a queue of full-screen ads, filled by the ad services through the
 * presenter calls, and draws them from a renderer overlay. BeginFrame stores the time, finds the
 * renderer, holds or releases the sound and lets Escape or a tap close the front ad; Draw then
 * reads the same lists. Closing takes the ad off the queue before its callback runs. Layout is in
 * points, turned into output pixels by Scale, and text textures and fitted font sizes are kept
 * between frames.
 */
#include "ads/TestAdOverlay.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/LocalAdServer.h"

namespace ads {
namespace {

// Above the UI, below the store's review dialog.
constexpr int kOverlayOrder = 900;
// Also stands in for the output size as long as no renderer has been found.
constexpr float kReferenceWidth = 1280.f;
constexpr float kReferenceHeight = 720.f;
constexpr engine::Color kInk{0.13f, 0.15f, 0.2f, 1};
constexpr engine::Color kPaper{0.98f, 0.98f, 0.96f, 1};
constexpr engine::Color kEdge{0.55f, 0.58f, 0.62f, 1};
constexpr engine::Color kBadge{1.f, 0.8f, 0.16f, 1};
constexpr engine::Color kScreen{0.07f, 0.09f, 0.13f, 1};
constexpr engine::Color kMuted{0.75f, 0.78f, 0.83f, 1};

// The right and bottom edges are outside, so a point on the border of two adjoining rectangles
// belongs to one of them.
bool Inside(const SDL_FRect& r, engine::Vec2 p) {
    return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h;
}

// The four bars lie inside the rectangle, so the frame does not enlarge it. They overlap at the
// corners, which shows only with a translucent colour.
void Frame(engine::Renderer& renderer, const SDL_FRect& r, float width, engine::Color color) {
    renderer.FillRect({r.x, r.y, r.w, width}, color);
    renderer.FillRect({r.x, r.y + r.h - width, r.w, width}, color);
    renderer.FillRect({r.x, r.y, width, r.h}, color);
    renderer.FillRect({r.x + r.w - width, r.y, width, r.h}, color);
}

std::string FormatName(const sdk::ads::FullScreenAd& ad) {
    if (ad.slot.network == sdk::ads::AdNetwork::Second)
        return ad.rewarded ? "Rewarded video" : "Video";
    return ad.rewarded ? "Rewarded video" : "Interstitial";
}

std::string Label(const sdk::ads::AdSlot& slot) {
    const char* kind = slot.network == sdk::ads::AdNetwork::Second ? "placement " : "";
    return std::string(sdk::ads::ToString(slot.network)) + "  \xC2\xB7  " + kind + slot.unit;
}

}  // namespace

TestAdOverlay::TestAdOverlay(engine::Engine& engine) : engine_(engine) {}

TestAdOverlay::~TestAdOverlay() = default;

TestAdOverlay& TestAdOverlay::Install(engine::Engine& engine, sdk::ads::AdServerConfig config) {
    auto overlay = std::make_unique<TestAdOverlay>(engine);
    // Taken before the unique_ptr is moved away. Moving the pointer leaves the object where it is,
    // so both this reference and the services' pointer stay good.
    TestAdOverlay& shown = *overlay;
    // The services first: their events of a frame are in before the overlay reads its input.
    engine.AddSystem(std::make_unique<sdk::ads::AdServices>(
        std::make_unique<sdk::ads::LocalAdServer>(std::move(config)), &shown));
    engine.AddSystem(std::move(overlay));
    return shown;
}

// --- the presenter ----------------------------------------------------------------------------

void TestAdOverlay::ShowBanner(const sdk::ads::BannerOnScreen& banner) {
    // A banner shown again under the same id is replaced in place, so it keeps its turn in the
    // drawing order and is not drawn twice.
    const auto same = std::find_if(banners_.begin(), banners_.end(),
                                   [&](const auto& b) { return b.id == banner.id; });
    if (same != banners_.end())
        *same = banner;
    else
        banners_.push_back(banner);
}

void TestAdOverlay::RemoveBanner(std::uint64_t id) {
    std::erase_if(banners_, [id](const auto& b) { return b.id == id; });
}

void TestAdOverlay::OpenFullScreen(const sdk::ads::FullScreenAd& ad, std::function<void()> closed) {
    // One ad covers the screen at a time; a second waits for the first to close.
    fullScreen_.push_back({ad, std::move(closed)});
}

SDL_Point TestAdOverlay::Output() const {
    return renderer_
               ? renderer_->OutputSize()
               : SDL_Point{static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight)};
}

// The geometric mean of the width and height ratios: 1920x1080 gives sqrt(1.5 * 1.5) = 1.5, and
// 2560x720 gives sqrt(2 * 1), about 1.41.
float TestAdOverlay::Scale() const {
    const SDL_Point size = Output();
    return std::sqrt(size.x / kReferenceWidth * (size.y / kReferenceHeight));
}

// The size is resolved in points and then scaled up. On 1920x1080 the scale is 1.5, so the size is
// asked about a 1280x720 screen, and an answer of 320x50 points becomes 480x75 pixels.
sdk::ads::AdPixels TestAdOverlay::BannerPixels(const sdk::ads::AdSize& size) const {
    const SDL_Point output = Output();
    const float s = Scale();
    const int w = size.WidthOn(static_cast<int>(output.x / s));
    const int h = size.HeightOn(static_cast<int>(output.y / s));
    return {static_cast<int>(std::lround(w * s)), static_cast<int>(std::lround(h * s))};
}

SDL_FRect TestAdOverlay::BannerRect(const sdk::ads::BannerOnScreen& banner) const {
    using P = sdk::ads::AdPosition;
    const SDL_Point output = Output();
    const sdk::ads::AdPixels pixels = BannerPixels(banner.size);
    const auto w = static_cast<float>(pixels.width), h = static_cast<float>(pixels.height);
    const auto width = static_cast<float>(output.x), height = static_cast<float>(output.y);
    const float left = 0.f, centre = (width - w) / 2, right = width - w;
    const float top = 0.f, middle = (height - h) / 2, bottom = height - h;
    switch (banner.position) {
        case P::Top:
            return {centre, top, w, h};
        case P::Bottom:
            return {centre, bottom, w, h};
        case P::TopLeft:
            return {left, top, w, h};
        case P::TopRight:
            return {right, top, w, h};
        case P::BottomLeft:
            return {left, bottom, w, h};
        case P::BottomRight:
            return {right, bottom, w, h};
        // Leaves the switch for the centred return below, which also catches a value outside the
        // enum.
        case P::Center:
            break;
    }
    return {centre, middle, w, h};
}

// Has a value exactly while an ad is queued; DrawFullScreen relies on that. At 1280x720 the button
// is 64 pixels square with its left edge at 1280 - 24 - 64 = 1192 and its top at 24.
std::optional<SDL_FRect> TestAdOverlay::CloseButton() const {
    if (fullScreen_.empty())
        return std::nullopt;
    const float s = Scale();
    const float size = 64 * s, margin = 24 * s;
    return SDL_FRect{Output().x - margin - size, margin, size, size};
}

// Empty for an unknown path as well as when no ad is up. At 1280x720 the close path gives (1224,
// 56).
std::optional<engine::Vec2> TestAdOverlay::Locate(std::string_view path) const {
    const auto close = CloseButton();
    if (path != kClosePath || !close)
        return std::nullopt;
    return engine::Vec2{close->x + close->w / 2, close->y + close->h / 2};
}

// --- the frame --------------------------------------------------------------------------------

void TestAdOverlay::BeginFrame(engine::Engine& engine) {
    // Kept for Draw, which subtracts an ad's openedAt from it; the two must come from the same
    // clock for the countdown to be right.
    now_ = engine.GetTime().realtimeSinceStartup;
    // Asked for each frame until there is one, so the renderer may join the engine after this
    // overlay.
    if (!renderer_)
        renderer_ = engine.GetSystem<engine::Renderer>();
    // Registered once; without the test on overlay_ each frame would add another drawing callback.
    if (renderer_ && !overlay_)
        overlay_ = renderer_->AddOverlay(kOverlayOrder, [this](engine::Renderer& r) { Draw(r); });
    // Must come before the early return, since the sound is released in a frame where the queue is
    // already empty.
    HoldSound(engine);
    if (fullScreen_.empty())
        return;
    if (auto* input = engine.GetSystem<engine::Input>()) {
        HandleInput(*input);
        // Nothing beneath the ad hears this frame's keys and taps, the closing one included.
        input->SwallowFrame();
    }
}

void TestAdOverlay::HoldSound(engine::Engine& engine) {
    auto* audio = engine.GetSystem<engine::Audio>();
    if (!audio)
        return;
    // Sound that was already paused when the ad opened is not marked as held, so closing the ad
    // does not start it. While another ad waits in the queue the sound stays held from one to the
    // next.
    if (!fullScreen_.empty() && !audio->Paused()) {
        audio->Pause();
        holdingSound_ = true;
    } else if (fullScreen_.empty() && holdingSound_) {
        audio->Resume();
        holdingSound_ = false;
    }
}

// Closes at most one ad per frame: each path returns after CloseTop, so one press or tap cannot
// also dismiss the ad queued behind it.
void TestAdOverlay::HandleInput(const engine::Input& input) {
    if (input.GetKeyDown(engine::Key::Escape)) {
        CloseTop();
        return;
    }
    const auto close = CloseButton();
    for (const engine::Touch& touch : input.Touches()) {
        // Only a touch that begins on the button counts; a finger already down when the ad opened
        // does not close it by moving or lifting there.
        if (touch.phase == engine::TouchPhase::Began && close && Inside(*close, touch.position)) {
            CloseTop();
            return;
        }
    }
}

// Needs a non-empty queue, which BeginFrame has checked before it passes the input on.
void TestAdOverlay::CloseTop() {
    // Moved out and popped before the callback, which may open another ad or ask FullScreenUp and
    // must find this one gone.
    Shown shown = std::move(fullScreen_.front());
    fullScreen_.pop_front();
    // A countdown leaves a texture for each second it showed, so the cache is emptied with the ad.
    // Banner texts are made again at their next draw.
    texts_.clear();
    engine::Log::Line("Test ad closed: ", Label(shown.ad.slot));
    if (shown.closed)
        shown.closed();
}

// --- drawing ----------------------------------------------------------------------------------

void TestAdOverlay::Draw(engine::Renderer& renderer) {
    // Banners come first so that a full-screen ad covers them; of the queued ads only the front
    // one is drawn.
    for (const auto& banner : banners_)
        DrawBanner(renderer, banner);
    if (!fullScreen_.empty())
        DrawFullScreen(renderer, fullScreen_.front());
}

void TestAdOverlay::DrawBadge(engine::Renderer& renderer, float x, float y, float s) {
    const SDL_FRect badge{x, y, 74 * s, 24 * s};
    renderer.FillRect(badge, kBadge);
    DrawText(renderer, "Test Ad", static_cast<int>(15 * s), true,
             {badge.x + badge.w / 2, badge.y + 3 * s}, kInk, true);
}

void TestAdOverlay::DrawBanner(engine::Renderer& renderer, const sdk::ads::BannerOnScreen& banner) {
    const SDL_FRect r = BannerRect(banner);
    const float s = Scale();
    renderer.FillRect(r, kPaper);
    Frame(renderer, r, std::max(1.f, s), kEdge);
    // Over 120 points high is a box, otherwise a strip: at scale 1.5 the limit is 180 pixels, so a
    // 90-point banner (135) is a strip and a 250-point one (375) a box.
    const bool box = r.h > 120 * s;
    const float pad = 8 * s;
    if (!box) {
        // A strip: the badge at the left, what it is and its unit beside it.
        DrawBadge(renderer, r.x + pad, r.y + (r.h - 24 * s) / 2, s);
        // The badge is 74 points wide, so 84 leaves a gap of 10 between it and the text.
        const float textX = r.x + pad + 84 * s;
        const float line = r.h / 2;
        DrawText(renderer, FormatLine(sdk::ads::ToString(banner.slot.format)),
                 static_cast<int>(14 * s), true, {textX, r.y + line - 17 * s}, kInk);
        // What is left up to the right padding. A 320-point strip at x = 0 and scale 1 has its
        // text at 92 and 320 - 8 - 92 = 220 pixels of room.
        const float room = r.x + r.w - pad - textX;
        DrawText(renderer, banner.slot.unit, FitPixels(banner.slot.unit, 12 * s, room), false,
                 {textX, r.y + line + 1 * s}, kInk.WithAlpha(0.75f));
        return;
    }
    DrawBadge(renderer, r.x + pad, r.y + pad, s);
    // y moves down by the height each line really took, 0 if it could not be drawn. The gaps of 6
    // and 14 points are not added to y, so each is counted from the summed heights and has to grow
    // line by line.
    float y = r.y + r.h * 0.3f;
    y += DrawText(renderer, "Test ad", static_cast<int>(30 * s), true, {r.x + r.w / 2, y}, kInk,
                  true);
    y += DrawText(renderer, FormatLine(sdk::ads::ToString(banner.slot.format)),
                  static_cast<int>(15 * s), false, {r.x + r.w / 2, y + 6 * s}, kInk, true);
    DrawText(renderer, banner.slot.unit, FitPixels(banner.slot.unit, 13 * s, r.w - 2 * pad), false,
             {r.x + r.w / 2, y + 14 * s}, kInk.WithAlpha(0.75f), true);
}

void TestAdOverlay::DrawFullScreen(engine::Renderer& renderer, const Shown& shown) {
    const SDL_Point size = Output();
    const float s = Scale();
    const auto w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    renderer.FillRect({0, 0, w, h}, kScreen);
    DrawBadge(renderer, 24 * s, 24 * s + 20 * s, s);

    const sdk::ads::FullScreenAd& ad = shown.ad;
    float y = h * 0.28f;
    // Same scheme as in a banner box: the offsets 10, 24, 80 and 110 are all measured from the
    // summed text heights, not from the line before.
    y += DrawText(renderer, "Test ad", static_cast<int>(64 * s), true, {w / 2, y},
                  engine::Color::White(), true);
    y += DrawText(renderer, FormatName(ad), static_cast<int>(30 * s), false, {w / 2, y + 10 * s},
                  kBadge, true);
    y += DrawText(renderer, Label(ad.slot), static_cast<int>(22 * s), false, {w / 2, y + 24 * s},
                  kMuted, true);

    std::string status = "Close the ad to go back to the game";
    // An ad without a video length keeps the plain closing text and gets no progress bar; the test
    // also keeps the division below from dividing by zero.
    if (ad.videoSeconds > 0.0) {
        // Clamped so that the bar stays within its track once the video is over, however long the
        // ad is left open.
        const double played = std::clamp(now_ - ad.openedAt, 0.0, ad.videoSeconds);
        const double left = ad.videoSeconds - played;
        // Rounded up, so 17.6 s left reads 18 and 0 appears only at the end. The small subtraction
        // keeps a rounding error such as 5.0000001 from reading 6.
        const auto seconds = static_cast<int>(std::ceil(left - 1e-6));
        if (seconds > 0)
            status =
                (ad.rewarded ? "Reward in " : "Video ends in ") + std::to_string(seconds) + " s";
        else
            status = ad.rewarded ? "Reward earned: close the ad" : "Video finished";
        const SDL_FRect bar{w * 0.25f, y + 80 * s, w * 0.5f, 10 * s};
        renderer.FillRect(bar, kMuted.WithAlpha(0.3f));
        renderer.FillRect(
            {bar.x, bar.y, bar.w * static_cast<float>(played / ad.videoSeconds), bar.h}, kBadge);
    }
    DrawText(renderer, status, static_cast<int>(28 * s), true, {w / 2, y + 110 * s},
             engine::Color::White(), true);

    // Dereferenced without a test because Draw comes here only while an ad is queued.
    const SDL_FRect close = *CloseButton();
    renderer.FillRect(close, engine::Color::White().WithAlpha(0.92f));
    DrawText(renderer, "\xE2\x9C\x95", static_cast<int>(38 * s), true,
             {close.x + close.w / 2, close.y + 6 * s}, kInk, true);
}

int TestAdOverlay::FitPixels(std::string_view text, float pixels, float width) {
    // Smaller steps until the line fits; the smallest still reads on a 720-line screen.
    constexpr int kSmallest = 7;
    // Keyed by whole pixels, with the caller's text as a view; an owning copy is made only when
    // the answer is new.
    const std::tuple<int, int, std::string_view> key{static_cast<int>(pixels),
                                                     static_cast<int>(width), text};
    if (const auto found = fitted_.find(key); found != fitted_.end())
        return found->second;
    const std::string line(text);
    int size = static_cast<int>(pixels);
    // Measured in the regular weight, which is how the callers draw the fitted line. The smallest
    // size is taken unmeasured, and a starting size at or below it is returned as it is.
    for (; size > kSmallest; --size) {
        int w = 0;
        TTF_Font* font = fonts_.Get(size, false);
        // A missing font or a failed measurement also ends the search, leaving the size reached so
        // far.
        if (!font || TTF_SizeUTF8(font, line.c_str(), &w, nullptr) != 0 || w <= width)
            break;
    }
    fitted_.emplace(std::tuple{std::get<0>(key), std::get<1>(key), line}, size);
    return size;
}

// The view points into formatLine_ and holds only until the next call, so it must be used at once,
// as the DrawText calls do.
std::string_view TestAdOverlay::FormatLine(std::string_view format) {
    formatLine_.assign("AdMob ");
    formatLine_.append(format);
    return formatLine_;
}

float TestAdOverlay::DrawText(engine::Renderer& renderer, std::string_view text, int pixels,
                              bool bold, engine::Vec2 at, engine::Color color, bool centred) {
    if (text.empty() || pixels <= 0)
        return 0.f;
    // Colour is not part of the key: the text is rendered in white and tinted when drawn, so one
    // texture serves every colour.
    const std::tuple<int, bool, std::string_view> key{pixels, bold, text};
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        // SDL_ttf reads up to a terminating zero, which a string_view does not promise, hence the
        // copy.
        const std::string line(text);
        TTF_Font* font = fonts_.Get(pixels, bold);
        SDL_Surface* surface =
            font ? TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}) : nullptr;
        // Failures are not remembered: nothing enters the cache, so the next frame tries again,
        // and the caller gets a height of 0.
        if (!surface)
            return 0.f;
        std::shared_ptr<engine::Texture> made = renderer.CreateTexture(surface);
        // The surface is released here whether or not a texture came of it, ahead of the return on
        // failure.
        SDL_FreeSurface(surface);
        if (!made)
            return 0.f;
        found = texts_.emplace(std::tuple{pixels, bold, line}, std::move(made)).first;
    }
    const engine::Texture* texture = found->second.get();
    const auto tw = static_cast<float>(texture->Width()),
               th = static_cast<float>(texture->Height());
    // With centring only x shifts, by half the texture's width; y is the top edge in both cases.
    renderer.DrawTexture(*texture, nullptr, {centred ? at.x - tw / 2 : at.x, at.y, tw, th}, color);
    return th;
}

}  // namespace ads
