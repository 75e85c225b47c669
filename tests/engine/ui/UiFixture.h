#pragma once
// An engine for UI tests: the scenes under tests/engine/ui/data (0 on-screen controls, 1 a
// menu with a dialog), the input system fed by injected touches and keys, the UI system and
// the focus navigator, and small components that record what reaches them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

class Counter : public engine::Component {
  public:
    int value = 0;
    static void Describe(engine::TypeBuilder<Counter>& t);
    void Bump() { ++value; }
    void Add(int amount) { value += amount; }
};

// Shows and hides `target` (a dialog's open and close buttons).
class Opener : public engine::Component {
  public:
    engine::Weak<engine::Object> target;
    static void Describe(engine::TypeBuilder<Opener>& t);
    void Open() { target->SetActive(true); }
    void Close() { target->SetActive(false); }
};

// Plays the on-screen pedal: notes every pointer event as "Down", "Up", "Exit", ...
class PointerLog : public engine::Component, public engine::PointerHandler {
  public:
    std::vector<std::string> events;
    void OnPointerDown(const engine::PointerEvent&) override { events.push_back("Down"); }
    void OnPointerUp(const engine::PointerEvent&) override { events.push_back("Up"); }
    void OnPointerEnter(const engine::PointerEvent&) override { events.push_back("Enter"); }
    void OnPointerExit(const engine::PointerEvent&) override { events.push_back("Exit"); }
    void OnPointerClick(const engine::PointerEvent&) override { events.push_back("Click"); }
};

struct UiWorld {
    std::unique_ptr<engine::Engine> engine;
    engine::Input* input = nullptr;
    engine::UiSystem* ui = nullptr;

    // Touch `id` goes through `phase` at `position` (output pixels), then a frame runs.
    void Touch(int id, engine::Vec2 position, engine::TouchPhase phase);
    template <class T>
    T& Get(const std::string& path) const {
        return *engine->Find(path)->GetComponent<T>();
    }
};

// With `offscreen` set, a software renderer of 1280x720 draws every frame.
UiWorld MakeWorld(bool offscreen = false);

}  // namespace uitest
