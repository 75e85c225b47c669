#pragma once
// The bar over a replay being watched: pause and play, the speed (0.25x to 4x), the run's time
// line to seek along by dragging (or tapping) it, the run clock against the run's time, how the
// run ended once it has, a retry of the level and the way out. Space pauses, the left and right
// arrows seek five seconds, Escape leaves. The replay player puts it in the replay's scene.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace app {

class ReplayPlayer;

class ReplayBar : public engine::Component, public engine::PointerHandler {
  public:
    static constexpr double kSpeeds[] = {0.25, 0.5, 1.0, 2.0, 4.0};
    static constexpr double kKeySeekSeconds = 5.0;

    engine::Weak<engine::Image> playPause;
    std::shared_ptr<engine::Sprite> playSprite;
    std::shared_ptr<engine::Sprite> pauseSprite;
    engine::Weak<engine::Text> speed;
    // The time line: taps and drags on it seek; its fill and handle show where the replay is.
    engine::Weak<engine::RectTransform> track;
    engine::Weak<engine::Image> fill;
    engine::Weak<engine::RectTransform> handle;
    engine::Weak<engine::Text> time;
    engine::Weak<engine::Text> outcome;
    engine::Weak<engine::Object> retry;

    static void Describe(engine::TypeBuilder<ReplayBar>& t);

    void TogglePause();
    void NextSpeed();
    // Back to the level selection (the bike flow's menu).
    void Leave();
    // Drives the replay's level for real, when the player may.
    void Retry();

    // "0.25x", "1x", "4x".
    static std::string SpeedText(double speed);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    ReplayPlayer* Player() const;
    // The step under a pointer at `x` (output pixels) on the time line.
    std::optional<int> StepAt(float x) const;
    void SeekTo(float x);
    void ShowPosition(const ReplayPlayer& player);
    bool MayRetry() const;

    std::optional<int> dragging_;  // the pointer dragging the time line
    float dragX_ = 0.f;
    double lastSeekAt_ = -1.0;  // real time of the last seek while dragging
};

}  // namespace app
