/*
 * Turns menu actions into focus moves between the controls that can be reached on screen.
 * BeginFrame reads at most one action through Move, gathers panels and controls through Collect,
 * lets FollowTopPanel settle the current panel and focus, and only then has Apply act, so an
 * action meets the screen as it is now. DrawRing runs separately as a renderer overlay and relies
 * on the focus and ring flag left behind by that step.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusPanel.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Above the UI, below ads and the store's dialogs.
constexpr int kRingOrder = 1;

// What a control further than 45 degrees from the way pays, in pixels: it is chosen only when
// none lies within.
constexpr float kOffToTheSide = 1e6f;

// The order is also the priority: when two directions go down in the same frame, Move takes the
// earlier one.
constexpr std::array<MenuAction, 4> kDirections = {MenuAction::Up, MenuAction::Down,
                                                   MenuAction::Left, MenuAction::Right};

Vec2 Centre(const SDL_FRect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// Screen rectangles have y growing downwards, so Up is negative y.
Vec2 Unit(MenuAction direction) {
    switch (direction) {
        case MenuAction::Up:
            return {0, -1};
        case MenuAction::Down:
            return {0, 1};
        case MenuAction::Left:
            return {-1, 0};
        default:
            return {1, 0};
    }
}

// Whether the two rectangles share some of the span across `direction`.
bool SideBySide(const SDL_FRect& a, const SDL_FRect& b, MenuAction direction) {
    // A sideways move compares vertical spans, an up or down move horizontal ones. The comparisons
    // are strict, so spans 0 to 40 and 40 to 80 only touch and do not count as shared.
    if (direction == MenuAction::Left || direction == MenuAction::Right)
        return a.y < b.y + b.h && b.y < a.y + a.h;
    return a.x < b.x + b.w && b.x < a.x + a.w;
}

// An object counts as being under itself, which lets a control's own graphic pass the test in
// Reachable.
bool Under(const Object& object, const Object& ancestor) {
    for (const Object* o = &object; o; o = o->Parent())
        if (o == &ancestor)
            return true;
    return false;
}

}  // namespace

FocusNavigator::FocusNavigator() = default;

FocusNavigator::~FocusNavigator() = default;

Selectable* FocusNavigator::Focused() const {
    return focus_.Get();
}

bool FocusNavigator::RingShown() const {
    return ringShown_ && focus_;
}

// Each lookup is repeated until it succeeds, so a system that appears later is still picked up.
// Once renderer_ is set the early return keeps the overlay from being added twice.
void FocusNavigator::Attach(Engine& engine) {
    engine_ = &engine;
    if (!input_)
        input_ = engine.GetSystem<Input>();
    if (!ui_)
        ui_ = engine.GetSystem<UiSystem>();
    if (renderer_)
        return;
    renderer_ = engine.GetSystem<Renderer>();
    // Systems live as long as the engine, so the overlay never outlives this one.
    if (renderer_)
        renderer_->AddOverlay(kRingOrder, [this](Renderer& r) { DrawRing(r); });
}

void FocusNavigator::BeginFrame(Engine& engine) {
    Attach(engine);
    if (!input_ || !ui_)
        return;
    // A touch hides the ring but leaves the focus where it is, so the next direction key continues
    // from there.
    for (const Touch& touch : input_->Touches())
        if (touch.phase == TouchPhase::Began)
            ringShown_ = false;
    const std::optional<MenuAction> action = Move(*input_, engine.GetTime().realtimeSinceStartup);
    // With nothing pressed and no ring to keep in place there is nothing to work out.
    if (!action && !ringShown_)
        return;
    // Collecting walks the UI trees and hit-tests the usable controls, which is why it comes after
    // the early return above.
    const Offer offer = Collect();
    // Kept to detect a panel change below. A direction pressed in this very frame still acts once
    // on the new panel, but it does not repeat.
    const FocusPanel* before = panel_.Get();
    FollowTopPanel(offer);
    // A key held from before (the gas when a run ends) does not run on through a new panel.
    if (panel_.Get() != before || !panel_)
        held_.reset();
    if (!panel_) {
        ringShown_ = false;
        return;
    }
    // Presses are consumed only when Apply used the action; Back on a panel without a usable
    // cancel control leaves them in place.
    if (action && Apply(*action, offer))
        input_->ConsumePresses();
}

// Returns at most one action per frame. Accept, Back, Next and Previous come before directions and
// fire only on the press; directions also repeat while held.
std::optional<MenuAction> FocusNavigator::Move(const Input& input, double now) {
    for (MenuAction action :
         {MenuAction::Accept, MenuAction::Back, MenuAction::Next, MenuAction::Previous}) {
        if (input.GetMenuDown(action))
            return action;
    }
    for (MenuAction direction : kDirections) {
        if (input.GetMenuDown(direction)) {
            held_ = direction;
            repeatAt_ = now + kRepeatDelay;
            return direction;
        }
    }
    // Only the most recently pressed direction repeats, and letting go of it ends the repeat even
    // if another is still down.
    if (!held_ || !input.GetMenu(*held_)) {
        held_.reset();
        return std::nullopt;
    }
    if (now < repeatAt_)
        return std::nullopt;
    // Stepping from the due time keeps an even rhythm, while the max stops a long frame from
    // building up a backlog. With an interval of 0.1 and a repeat due at 1.0, handling it at 1.02
    // sets the next to 1.1, but handling it at 1.5 sets it to 1.5.
    repeatAt_ = std::max(repeatAt_ + kRepeatEvery, now);
    return held_;
}

// --- what is on screen ------------------------------------------------------------------------

FocusNavigator::Offer FocusNavigator::Collect() const {
    Offer offer;
    std::vector<Canvas*> roots;
    // A canvas nested in another is not a root, because Visit reaches it from the outer one;
    // starting there too would list its controls twice.
    for (Canvas* canvas : engine_->FindObjectsOfType<Canvas>()) {
        const Object* parent = canvas->GetObject().Parent();
        if (canvas->IsActiveAndEnabled() && (!parent || !parent->GetComponentInParent<Canvas>()))
            roots.push_back(canvas);
    }
    // Lowest order first, so what is drawn on top comes last in the offer. The stable sort keeps
    // the found order between equal canvases.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* canvas : roots)
        Visit(canvas->GetObject(), offer);
    return offer;
}

// Goes depth first, parent before children, so the last panel added is the topmost one, as
// FollowTopPanel expects. An inactive object cuts off its whole subtree.
void FocusNavigator::Visit(Object& object, Offer& offer) const {
    if (!object.ActiveInHierarchy())
        return;
    for (FocusPanel* panel : object.GetComponents<FocusPanel>())
        if (panel->IsActiveAndEnabled())
            offer.panels.push_back(panel);
    for (Selectable* selectable : object.GetComponents<Selectable>())
        if (const auto rect = Reachable(*selectable))
            offer.controls.push_back({selectable, *rect});
    for (Object* child : object.Children())
        Visit(*child, offer);
}

std::optional<SDL_FRect> FocusNavigator::Reachable(const Selectable& selectable) const {
    if (!selectable.IsActiveAndEnabled() || !selectable.interactable)
        return std::nullopt;
    const Object& object = selectable.GetObject();
    const auto rect = ui_->ScreenRect(object);
    if (!rect || rect->w <= 0.f || rect->h <= 0.f)
        return std::nullopt;
    // The hit test at the centre rules out a control covered there by something else, such as a
    // popup. A graphic on a child, like a button's label, still counts as the control.
    const Graphic* hit = ui_->GraphicAt(Centre(*rect));
    if (!hit || !Under(hit->GetObject(), object))
        return std::nullopt;
    return rect;
}

// Leaves the focus either on a control in this offer or empty, which Apply and Towards build on.
void FocusNavigator::FollowTopPanel(const Offer& offer) {
    FocusPanel* top = offer.panels.empty() ? nullptr : offer.panels.back();
    const auto reachable = [&](const Selectable* s) {
        return s && std::any_of(offer.controls.begin(), offer.controls.end(),
                                [s](const Control& c) { return c.selectable == s; });
    };
    // On a panel change the old panel's focus is stored before panel_ and focus_ are overwritten,
    // so closing a popup can return to the control used before it. A remembered control is
    // restored only if it can be reached now.
    if (top != panel_.Get()) {
        if (FocusPanel* old = panel_.Get()) {
            // Entries whose panel is gone are dropped here, which keeps the list from growing as
            // panels come and go.
            std::erase_if(remembered_, [](const Remembered& r) { return !r.panel; });
            auto it = std::find_if(remembered_.begin(), remembered_.end(),
                                   [old](const Remembered& r) { return r.panel.Get() == old; });
            if (it == remembered_.end())
                it = remembered_.insert(remembered_.end(), {old, {}});
            it->focus = focus_;
        }
        panel_ = top;
        focus_.Reset();
        for (const Remembered& r : remembered_)
            if (r.panel.Get() == top && reachable(r.focus.Get()))
                focus_ = r.focus;
    }
    if (!top) {
        focus_.Reset();
        return;
    }
    // This also runs when the panel stays the same, so a focused control that becomes disabled or
    // covered passes the focus on.
    if (!reachable(focus_.Get()))
        focus_ = MainAction(*top, offer);
}

// Prefers the first reachable entry of the panel's own list, then the first control inside the
// panel, then the first control anywhere. Null means the offer has no controls.
Selectable* FocusNavigator::MainAction(const FocusPanel& panel, const Offer& offer) const {
    for (const Weak<Selectable>& main : panel.mainAction)
        for (const Control& c : offer.controls)
            if (c.selectable == main.Get())
                return c.selectable;
    Selectable* first = nullptr;
    for (const Control& c : offer.controls) {
        if (Under(c.selectable->GetObject(), panel.GetObject()))
            return c.selectable;
        if (!first)
            first = c.selectable;
    }
    return first;
}

// --- acting -----------------------------------------------------------------------------------

bool FocusNavigator::Apply(MenuAction action, const Offer& offer) {
    // The result tells BeginFrame whether the action was used. Moves count as used even when there
    // is nowhere to go, so the press is still consumed at the edge of a menu.
    switch (action) {
        case MenuAction::Accept:
            if (Selectable* chosen = focus_.Get()) {
                chosen->Submit();
                return true;
            }
            return false;
        case MenuAction::Back:
            // The cancel control need not be in the offer: it must be enabled and interactable,
            // but it may be covered or off screen.
            if (Selectable* cancel = panel_->cancelAction.Get();
                cancel && cancel->IsActiveAndEnabled() && cancel->interactable) {
                cancel->Submit();
                return true;
            }
            return false;
        case MenuAction::Next:
        case MenuAction::Previous:
            ringShown_ = true;
            if (Selectable* next = Stepped(action == MenuAction::Next ? 1 : -1, offer))
                focus_ = next;
            return true;
        default:
            ringShown_ = true;
            if (Selectable* next = Towards(action, offer))
                focus_ = next;
            return true;
    }
}

// The nearest control that way: one in the same row or column first, then one within 45
// degrees of the way, then the closest of the rest.
Selectable* FocusNavigator::Towards(MenuAction direction, const Offer& offer) const {
    const auto from = std::find_if(offer.controls.begin(), offer.controls.end(),
                                   [this](const Control& c) { return c.selectable == Focused(); });
    // Without a focused control in the offer there is no starting point, and Apply then leaves the
    // focus alone.
    if (from == offer.controls.end())
        return nullptr;
    const Vec2 unit = Unit(direction);
    const Vec2 start = Centre(from->rect);
    Selectable* best = nullptr;
    float bestScore = 0.f;
    for (const Control& c : offer.controls) {
        if (c.selectable == from->selectable)
            continue;
        const Vec2 offset = Centre(c.rect) - start;
        // `along` is the distance in the chosen direction and `across` the distance to the side of
        // it. Controls behind, level with or less than a pixel ahead of the start are skipped.
        const float along = offset.x * unit.x + offset.y * unit.y;
        if (along < 1.f)
            continue;
        const float across = std::abs(offset.x * unit.y - offset.y * unit.x);
        // Sideways distance costs less within a shared row or column. Moving right, a control 200
        // ahead in the same row scores 200, while one 100 ahead and 60 aside in another row scores
        // 100 + 2 * 60 = 220 and loses.
        float score = along + (SideBySide(from->rect, c.rect, direction) ? 0.5f : 2.f) * across;
        if (across > along)
            score += kOffToTheSide;
        if (!best || score < bestScore) {
            best = c.selectable;
            bestScore = score;
        }
    }
    return best;
}

// Reading order: rows from the top, each from the left; the step goes round at the ends.
Selectable* FocusNavigator::Stepped(int step, const Offer& offer) const {
    if (offer.controls.empty())
        return nullptr;
    // Sorting works on a copy, since the offer's drawing order has to stay intact.
    std::vector<Control> order = offer.controls;
    std::stable_sort(order.begin(), order.end(), [](const Control& a, const Control& b) {
        return Centre(a.rect).y < Centre(b.rect).y;
    });
    // Controls whose middles lie within half a control's height of a row's first are in it.
    for (auto row = order.begin(); row != order.end();) {
        const float top = Centre(row->rect).y;
        // With controls 40 high and a first middle at y 100, a middle at 115 joins the row and one
        // at 125 starts the next. The first control always matches its own row, so `end` moves
        // past `row` and the loop finishes.
        auto end = std::find_if(row, order.end(), [&](const Control& c) {
            return Centre(c.rect).y - top > std::min(c.rect.h, row->rect.h) / 2;
        });
        std::stable_sort(row, end, [](const Control& a, const Control& b) {
            return Centre(a.rect).x < Centre(b.rect).x;
        });
        row = end;
    }
    const auto at = std::find_if(order.begin(), order.end(),
                                 [this](const Control& c) { return c.selectable == Focused(); });
    if (at == order.end())
        return order.front().selectable;
    const auto count = static_cast<int>(order.size());
    // Adding count keeps the left side of % from going negative: with five controls, stepping back
    // from index 0 gives (0 - 1 + 5) % 5 = 4, the last one.
    const int index = (static_cast<int>(at - order.begin()) + step + count) % count;
    return order[static_cast<std::size_t>(index)].selectable;
}

// --- the ring ---------------------------------------------------------------------------------

void FocusNavigator::DrawRing(Renderer& renderer) const {
    const Selectable* focused = focus_.Get();
    // Drawing happens apart from BeginFrame, so the focused control may have been hidden since;
    // its state is checked again here.
    if (!ringShown_ || !focused || !ui_ || !focused->GetObject().ActiveInHierarchy())
        return;
    const auto rect = ui_->ScreenRect(focused->GetObject());
    const Canvas* canvas = focused->GetObject().GetComponentInParent<Canvas>();
    if (!rect || !canvas)
        return;
    // The canvas scale for the current output is passed along so the ring can match the size of
    // the UI around it.
    const SDL_Point size = renderer.OutputSize();
    DrawFocusRing(renderer, *rect, canvas->ScaleFor(size.x, size.y),
                  engine_->GetTime().realtimeSinceStartup);
}

}  // namespace engine
