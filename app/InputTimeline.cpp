/*
 * Reads a timeline file into a list of events sorted by time and feeds them to the input system as
 * the clock passes them. The constructor checks the whole file, so a malformed event stops the
 * start and not the middle of a run. BeginFrame moves next_ along the list, and Apply turns each
 * due event into an injected key, pad control or touch. Touch events are looked up on the screen
 * only when they are due.
 */
#include "app/InputTimeline.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/DataError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"
#include "replay/ReplayMode.h"

namespace app {
namespace {

// Above any id a real finger or the mouse (0) gets.
constexpr int kFirstTouchId = 1000;

// Names are compared exactly, so "left" is not "Left". They also appear in the error message for
// an unknown key, in this order.
constexpr std::array<std::pair<std::string_view, engine::Key>, 16> kKeys = {{
    {"Left", engine::Key::Left},
    {"Right", engine::Key::Right},
    {"Up", engine::Key::Up},
    {"Down", engine::Key::Down},
    {"Space", engine::Key::Space},
    {"Return", engine::Key::Return},
    {"Tab", engine::Key::Tab},
    {"Shift", engine::Key::Shift},
    {"P", engine::Key::P},
    {"Escape", engine::Key::Escape},
    {"F3", engine::Key::F3},
    {"F2", engine::Key::F2},
    {"Z", engine::Key::Z},
    {"Y", engine::Key::Y},
    {"T", engine::Key::T},
    {"Delete", engine::Key::Delete},
}};

using engine::PadControl;
constexpr std::array<std::pair<std::string_view, PadControl>, 16> kPadControls = {{
    {"A", PadControl::A},
    {"B", PadControl::B},
    {"X", PadControl::X},
    {"Y", PadControl::Y},
    {"Back", PadControl::Back},
    {"Start", PadControl::Start},
    {"DpadUp", PadControl::DpadUp},
    {"DpadDown", PadControl::DpadDown},
    {"DpadLeft", PadControl::DpadLeft},
    {"DpadRight", PadControl::DpadRight},
    {"StickUp", PadControl::StickUp},
    {"StickDown", PadControl::StickDown},
    {"StickLeft", PadControl::StickLeft},
    {"StickRight", PadControl::StickRight},
    {"LeftTrigger", PadControl::LeftTrigger},
    {"RightTrigger", PadControl::RightTrigger},
}};

// "Left, Right, ... or F2": the names a table knows, for an error message.
template <class Table>
std::string NamesOf(const Table& table) {
    // Three names A, B and C give "A, B or C"; a single name stands alone, as the first one gets
    // no separator.
    std::string names;
    for (std::size_t i = 0; i < table.size(); ++i)
        names += std::string(i == 0                  ? ""
                             : i + 1 == table.size() ? " or "
                                                     : ", ") +
                 std::string(table[i].first);
    return names;
}

// The value a table gives the string `j` holds, or none.
template <class Table>
auto Lookup(const Table& table, const engine::Json& j)
    -> std::optional<typename Table::value_type::second_type> {
    // A value that is not a string becomes an empty name, which no table entry has, so it is
    // reported as unknown instead of throwing a JSON type error.
    const auto name = j.is_string() ? j.get<std::string>() : std::string();
    const auto known = std::find_if(table.begin(), table.end(),
                                    [&](const auto& entry) { return entry.first == name; });
    if (known == table.end())
        return std::nullopt;
    return known->second;
}

}  // namespace

InputTimeline::InputTimeline(const std::filesystem::path& file, engine::Input& input,
                             Locator locate)
    : fileName_(file.string()), input_(input), locate_(std::move(locate)) {
    const engine::Json data = engine::ReadJsonFile(file, fileName_);
    // Does not return: the code after each check relies on this, for example when it dereferences
    // the looked-up key.
    auto fail = [&](const std::string& where, const std::string& what) {
        throw engine::DataError(fileName_, where, what);
    };
    if (!data.is_object() || !data.contains("events") || !data["events"].is_array())
        fail("", "a timeline is an object with an \"events\" array");
    const engine::Json& list = data["events"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::Json& e = list[i];
        const std::string where = "/events/" + std::to_string(i);
        // The order of the tests matters: "at" is compared with 0 only once it is known to be
        // there and to be a number.
        if (!e.is_object() || !e.contains("at") || !e["at"].is_number() || e["at"] < 0)
            fail(where, "each event needs \"at\", seconds since start (0 or more)");
        Event event;
        event.at = e["at"].get<double>();
        // An event gets one kind only. With several of these fields in it, "key" goes before
        // "pad", and both go before the touch fields, which are then not read.
        if (e.contains("key") || e.contains("pad")) {
            const bool key = e.contains("key");
            const char* field = key ? "key" : "pad";
            if (key) {
                const auto known = Lookup(kKeys, e["key"]);
                if (!known)
                    fail(where + "/key", "unknown key; use " + NamesOf(kKeys));
                event.key = *known;
            } else {
                const auto known = Lookup(kPadControls, e["pad"]);
                if (!known)
                    fail(where + "/pad", "unknown controller button; use " + NamesOf(kPadControls));
                event.pad = *known;
            }
            if (!e.contains("down") || !e["down"].is_boolean())
                fail(where, std::string("a ") + field + " event needs \"down\": true or false");
            event.kind = key ? Kind::Key : Kind::Pad;
            event.down = e["down"].get<bool>();
        } else {
            constexpr std::array<std::pair<std::string_view, Kind>, 3> kTouches = {
                {{"click", Kind::Click}, {"press", Kind::Press}, {"release", Kind::Release}}};
            // The table's order decides here too: an event with both "click" and "press" is a
            // click.
            const auto kind = std::find_if(kTouches.begin(), kTouches.end(),
                                           [&](const auto& k) { return e.contains(k.first); });
            if (kind == kTouches.end())
                fail(where, "an event needs \"key\", \"pad\", \"click\", \"press\" or \"release\"");
            const engine::Json& path = e[std::string(kind->first)];
            if (!path.is_string() || path.get<std::string>().empty())
                fail(where + "/" + std::string(kind->first), "needs an object path");
            event.kind = kind->second;
            event.path = path.get<std::string>();
        }
        events_.push_back(std::move(event));
    }
    // The file need not be in order of time. The sort is stable, so events with the same "at" keep
    // their order in the file, such as a press followed by its release. From here on, an event's
    // index is its place in the sorted list, which is the number Apply logs.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.at < b.at; });
}

void InputTimeline::BeginFrame(engine::Engine& engine) {
    // With 12 s since startup, of which 3 s went to an unseen ghost run, the timeline stands at 9
    // s.
    const double now =
        engine.GetTime().realtimeSinceStartup - replay::ReplayMode::unseenRealSeconds;
    // A slow frame catches up: all events that came due since the last one are applied now, in
    // order. next_ only moves forward, so each is applied once.
    for (; next_ < events_.size() && events_[next_].at <= now; ++next_)
        Apply(events_[next_], next_);
}

void InputTimeline::Apply(const Event& event, std::size_t index) {
    if (event.kind == Kind::Key) {
        input_.InjectKey(event.key, event.down);
        return;
    }
    if (event.kind == Kind::Pad) {
        input_.InjectPad(event.pad, event.down);
        return;
    }
    // Asked for at the time of the event, so the touch lands where the element is now. A release
    // needs the element on the screen as well; if it is gone, the release is skipped and its touch
    // is not ended here.
    const std::optional<engine::Vec2> at = locate_(event.path);
    if (!at) {
        engine::Log::ErrorLine(fileName_, ": event ", index, " at ", event.at, " s: '", event.path,
                               "' is not on screen; skipped");
        return;
    }
    // A click passes both tests below and so begins and ends its touch in the same call; a press
    // only begins it and a release only ends it.
    const int id = TouchIdFor(event.path);
    if (event.kind != Kind::Release)
        input_.InjectTouch(id, *at, engine::TouchPhase::Began);
    if (event.kind != Kind::Press)
        input_.InjectTouch(id, *at, engine::TouchPhase::Ended);
}

// The same path gets the same id each time, so a release ends the touch its press began, while
// different elements can be held at once like separate fingers. The first path gets 1000, the
// second 1001. Paths are not removed from touched_, as that would shift the ids of those after
// them.
int InputTimeline::TouchIdFor(const std::string& path) {
    auto it = std::find(touched_.begin(), touched_.end(), path);
    if (it == touched_.end())
        it = touched_.insert(touched_.end(), path);
    return kFirstTouchId + static_cast<int>(it - touched_.begin());
}

}  // namespace app
