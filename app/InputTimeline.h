#pragma once
// Plays a JSON timeline of player actions into the input system, so a run can be scripted
// through the same paths a player's keys and fingers take:
//
//   {"events": [
//     {"at": 0.5, "key": "Right", "down": true},     // a key goes down (or up)
//     {"at": 2.0, "pad": "A", "down": true},         // a game controller's button, trigger
//                                                    // or stick direction (DpadUp, StickLeft,
//                                                    // RightTrigger...) goes down (or up)
//     {"at": 4.0, "click": "Canvas/Pause"},         // a tap on a UI element
//     {"at": 6.0, "press": "Canvas/Controls/Gas"},  // a finger goes down on an element...
//     {"at": 9.0, "release": "Canvas/Controls/Gas"}, // ...and lifts
//     {"at": 12.0, "click": "Ad/Close"}             // the close button of the ad that is up
//   ]}
//
// "at" is in unscaled seconds since start (leaving out a ghost's run played unseen as its level
// loads), so a timeline can press "resume" while the game is paused. Taps and presses land at
// the element's centre as injected touches.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Vec2.h"
#include "engine/input/Input.h"

namespace app {

class InputTimeline final : public engine::System {
  public:
    // Where an object's UI element is, in window pixels; empty when it is not on screen.
    using Locator = std::function<std::optional<engine::Vec2>(std::string_view path)>;

    // Throws engine::DataError naming the file and event on a malformed timeline.
    InputTimeline(const std::filesystem::path& file, engine::Input& input, Locator locate);

    void BeginFrame(engine::Engine& engine) override;

  private:
    enum class Kind { Key, Pad, Click, Press, Release };
    struct Event {
        double at = 0.0;
        Kind kind = Kind::Key;
        engine::Key key = engine::Key::Right;
        engine::PadControl pad = engine::PadControl::A;
        bool down = false;
        std::string path;
    };

    void Apply(const Event& event, std::size_t index);
    int TouchIdFor(const std::string& path);

    std::string fileName_;
    engine::Input& input_;
    Locator locate_;
    std::vector<Event> events_;
    std::size_t next_ = 0;
    std::vector<std::string> touched_;  // element paths seen; touch id = kFirstTouchId + index
};

}  // namespace app
