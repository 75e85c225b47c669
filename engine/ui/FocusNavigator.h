#pragma once
// Menus by keyboard and game controller. While a FocusPanel is shown, one control has the
// focus: the arrows, the d-pad or the stick move it to the nearest control that way (held, it
// moves on again after a moment), Tab and Shift+Tab step through the controls in reading order,
// Return, Space or A chooses it, and Escape, B or Back chooses the topmost panel's cancel
// action. A control counts only while a tap at its middle would reach it, so what a dialog
// covers is out of reach. The focus ring shows from the first move until a finger or the mouse
// goes down; choosing works with the ring hidden too, so Return alone walks through the menus.
// Presses a menu acts on reach nobody else in that frame. Add it after the UI system.
#include <SDL2/SDL_rect.h>

#include <optional>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Weak.h"
#include "engine/input/MenuAction.h"

namespace engine {

class FocusPanel;
class Input;
class Object;
class Renderer;
class Selectable;
class UiSystem;

class FocusNavigator final : public System {
  public:
    // A held move repeats after this long, then at this pace (real seconds).
    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatEvery = 0.12;

    FocusNavigator();
    ~FocusNavigator() override;

    // The control that choosing would choose now; null while no menu is shown.
    Selectable* Focused() const;
    bool RingShown() const;

    void BeginFrame(Engine& engine) override;

  private:
    struct Control {
        Selectable* selectable;
        SDL_FRect rect;  // output pixels
    };
    // What the screen offers now, in drawing order.
    struct Offer {
        std::vector<FocusPanel*> panels;
        std::vector<Control> controls;
    };
    struct Remembered {
        Weak<FocusPanel> panel;
        Weak<Selectable> focus;
    };

    void Attach(Engine& engine);
    // The menu move of this frame: a press, or a held move that repeats now.
    std::optional<MenuAction> Move(const Input& input, double now);
    Offer Collect() const;
    void Visit(Object& object, Offer& offer) const;
    std::optional<SDL_FRect> Reachable(const Selectable& selectable) const;
    void FollowTopPanel(const Offer& offer);
    Selectable* MainAction(const FocusPanel& panel, const Offer& offer) const;
    // Acts on `action`; true when it did something.
    bool Apply(MenuAction action, const Offer& offer);
    Selectable* Towards(MenuAction direction, const Offer& offer) const;
    Selectable* Stepped(int step, const Offer& offer) const;
    void DrawRing(Renderer& renderer) const;

    Engine* engine_ = nullptr;
    Input* input_ = nullptr;
    UiSystem* ui_ = nullptr;
    Renderer* renderer_ = nullptr;
    Weak<FocusPanel> panel_;
    Weak<Selectable> focus_;
    std::vector<Remembered> remembered_;
    bool ringShown_ = false;
    std::optional<MenuAction> held_;
    double repeatAt_ = 0.0;
};

}  // namespace engine
