#include "app/InputTimeline.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/DataError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "replay/ReplayMode.h"

namespace app {
namespace {

// Above any id a real finger or the mouse (0) gets.
constexpr int kFirstTouchId = 1000;

constexpr std::array<std::pair<std::string_view, engine::Key>, 9> kKeys = {{
    {"Left", engine::Key::Left},
    {"Right", engine::Key::Right},
    {"Up", engine::Key::Up},
    {"Down", engine::Key::Down},
    {"Space", engine::Key::Space},
    {"P", engine::Key::P},
    {"Escape", engine::Key::Escape},
    {"F3", engine::Key::F3},
    {"F2", engine::Key::F2},
}};

}  // namespace

InputTimeline::InputTimeline(const std::filesystem::path& file, engine::Input& input,
                             Locator locate)
    : fileName_(file.string()), input_(input), locate_(std::move(locate)) {
    const engine::Json data = engine::ReadJsonFile(file, fileName_);
    auto fail = [&](const std::string& where, const std::string& what) {
        throw engine::DataError(fileName_, where, what);
    };
    if (!data.is_object() || !data.contains("events") || !data["events"].is_array())
        fail("", "a timeline is an object with an \"events\" array");
    const engine::Json& list = data["events"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::Json& e = list[i];
        const std::string where = "/events/" + std::to_string(i);
        if (!e.is_object() || !e.contains("at") || !e["at"].is_number() || e["at"] < 0)
            fail(where, "each event needs \"at\", seconds since start (0 or more)");
        Event event;
        event.at = e["at"].get<double>();
        if (e.contains("key")) {
            const auto name = e["key"].is_string() ? e["key"].get<std::string>() : std::string();
            const auto known = std::find_if(kKeys.begin(), kKeys.end(),
                                            [&](const auto& k) { return k.first == name; });
            if (known == kKeys.end())
                fail(where + "/key", "unknown key; use Left, Right, Up, Down, Space, P or Escape");
            if (!e.contains("down") || !e["down"].is_boolean())
                fail(where, "a key event needs \"down\": true or false");
            event.kind = Kind::Key;
            event.key = known->second;
            event.down = e["down"].get<bool>();
        } else {
            constexpr std::array<std::pair<std::string_view, Kind>, 3> kTouches = {
                {{"click", Kind::Click}, {"press", Kind::Press}, {"release", Kind::Release}}};
            const auto kind = std::find_if(kTouches.begin(), kTouches.end(),
                                           [&](const auto& k) { return e.contains(k.first); });
            if (kind == kTouches.end())
                fail(where, "an event needs \"key\", \"click\", \"press\" or \"release\"");
            const engine::Json& path = e[std::string(kind->first)];
            if (!path.is_string() || path.get<std::string>().empty())
                fail(where + "/" + std::string(kind->first), "needs an object path");
            event.kind = kind->second;
            event.path = path.get<std::string>();
        }
        events_.push_back(std::move(event));
    }
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.at < b.at; });
}

void InputTimeline::BeginFrame(engine::Engine& engine) {
    const double now =
        engine.GetTime().realtimeSinceStartup - replay::ReplayMode::unseenRealSeconds;
    for (; next_ < events_.size() && events_[next_].at <= now; ++next_)
        Apply(events_[next_], next_);
}

void InputTimeline::Apply(const Event& event, std::size_t index) {
    if (event.kind == Kind::Key) {
        input_.InjectKey(event.key, event.down);
        return;
    }
    const std::optional<engine::Vec2> at = locate_(event.path);
    if (!at) {
        engine::Log::ErrorLine(fileName_, ": event ", index, " at ", event.at, " s: '", event.path,
                               "' is not on screen; skipped");
        return;
    }
    const int id = TouchIdFor(event.path);
    if (event.kind != Kind::Release)
        input_.InjectTouch(id, *at, engine::TouchPhase::Began);
    if (event.kind != Kind::Press)
        input_.InjectTouch(id, *at, engine::TouchPhase::Ended);
}

int InputTimeline::TouchIdFor(const std::string& path) {
    auto it = std::find(touched_.begin(), touched_.end(), path);
    if (it == touched_.end())
        it = touched_.insert(touched_.end(), path);
    return kFirstTouchId + static_cast<int>(it - touched_.begin());
}

}  // namespace app
