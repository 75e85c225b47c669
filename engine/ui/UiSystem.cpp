#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The right and bottom edges are outside, so a point on the border of two adjoining elements hits
// just one of them.
bool Contains(const SDL_FRect& r, Vec2 p) {
    return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h;
}

void Deliver(Object* object, void (PointerHandler::*handler)(const PointerEvent&),
             const PointerEvent& event) {
    if (!object)
        return;
    // By index: a handler may add components to its object.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        // Fetched anew each round, since the list may have grown in the last handler.
        Component* c = object->Components()[i].get();
        if (auto* h = dynamic_cast<PointerHandler*>(c); h && c->IsActiveAndEnabled())
            (h->*handler)(event);
    }
}

// Tests the same conditions as Deliver, so an object chosen by this has a handler to call.
bool HasHandler(const Object& object) {
    for (const auto& c : object.Components())
        if (dynamic_cast<PointerHandler*>(c.get()) && c->IsActiveAndEnabled())
            return true;
    return false;
}

}  // namespace

UiSystem::UiSystem() : fonts_(std::make_unique<FontLibrary>()) {}

UiSystem::~UiSystem() = default;

void UiSystem::MarkChanged(Engine& engine) {
    if (auto* ui = engine.GetSystem<UiSystem>())
        ui->MarkChanged();
}

void UiSystem::SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// The old layout must be dropped before pointers are dispatched, or their handlers could query
// last frame's rectangles.
void UiSystem::BeginFrame(Engine& engine) {
    Attach(engine);
    laidOut_ = false;
    DispatchPointers();
}

// Runs each frame, so a system added later is still found; once renderer_ is set it returns early,
// which keeps the overlay from being added twice.
void UiSystem::Attach(Engine& engine) {
    engine_ = &engine;
    if (!input_)
        input_ = engine.GetSystem<Input>();
    if (renderer_)
        return;
    renderer_ = engine.GetSystem<Renderer>();
    // Systems live as long as the engine and are never removed, so the overlay never outlives
    // this system while frames are drawn.
    if (renderer_)
        renderer_->AddOverlay(0, [this](Renderer& r) { Draw(r); });
}

SDL_Point UiSystem::ScreenSize() const {
    return renderer_ ? renderer_->OutputSize() : SDL_Point{width_, height_};
}

const std::vector<UiElement>& UiSystem::Elements() const {
    if (!laidOut_)
        Layout();
    return elements_;
}

void UiSystem::Layout() const {
    laidOut_ = true;
    if (!engine_) {
        elements_.clear();
        return;
    }
    tree_.Layout(*engine_, ScreenSize(), elements_);
}

Graphic* UiSystem::GraphicAt(Vec2 position) const {
    const std::vector<UiElement>& elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        Graphic* graphic = it->graphic.Get();
        if (graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled() &&
            Contains(it->rect, position))
            return graphic;
    }
    return nullptr;
}

std::optional<SDL_FRect> UiSystem::ScreenRect(const Object& object) const {
    for (const UiElement& element : Elements()) {
        const Graphic* graphic = element.graphic.Get();
        if (graphic && &graphic->GetObject() == &object)
            return element.rect;
    }
    return std::nullopt;
}

bool UiSystem::IsPointerOverUi() const {
    if (!input_)
        return false;
    for (const Touch& touch : input_->Touches())
        if (GraphicAt(touch.position))
            return true;
    return false;
}

bool UiSystem::IsPointerOverUi(int pointerId) const {
    if (!input_)
        return false;
    for (const Touch& touch : input_->Touches())
        if (touch.id == pointerId)
            return GraphicAt(touch.position) != nullptr;
    return false;
}

// The object that hears a pointer at `position`: the topmost graphic's object or the nearest
// parent with a handler. A graphic without one still covers whatever lies under it.
Object* UiSystem::HandlerObjectAt(Vec2 position) const {
    Graphic* graphic = GraphicAt(position);
    for (Object* o = graphic ? &graphic->GetObject() : nullptr; o; o = o->Parent()) {
        if (HasHandler(*o))
            return o;
        // The climb ends at the nearest canvas, after that object's own handlers have had their
        // chance.
        if (o->GetComponent<Canvas>())
            break;
    }
    return nullptr;
}

void UiSystem::DispatchPointers() {
    static const std::vector<Touch> kNone;
    const std::vector<Touch>& touches = input_ ? input_->Touches() : kNone;
    // A pointer the input system no longer reports is over, wherever it was.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const bool live = std::any_of(touches.begin(), touches.end(),
                                      [&](const Touch& t) { return t.id == it->first; });
        if (live) {
            ++it;
            continue;
        }
        // With no object under it, the pointer gives an exit and an up but no click.
        Release(it->second, nullptr, {it->first, {}, {}});
        it = pointers_.erase(it);
    }
    // Hit tests see the layout of the frame's start, before any update moves things.
    if (!touches.empty())
        Layout();
    for (const Touch& touch : touches) {
        const PointerEvent event{touch.id, touch.position, touch.deltaPosition};
        switch (touch.phase) {
            case TouchPhase::Began: {
                // A touch that begins under an id still held ends the old press first, without a
                // click, so each down gets its up.
                if (auto old = pointers_.find(touch.id); old != pointers_.end())
                    Release(old->second, nullptr, event);
                Pointer& pointer = pointers_[touch.id] = {};
                Object* hit = HandlerObjectAt(touch.position);
                // Enter comes before down, and the press is recorded before the down handlers run.
                MoveOver(pointer, hit, event);
                pointer.pressed = hit;
                Deliver(hit, &PointerHandler::OnPointerDown, event);
                break;
            }
            case TouchPhase::Moved:
                MoveOver(pointers_[touch.id], HandlerObjectAt(touch.position), event);
                break;
            case TouchPhase::Ended: {
                Object* hit = HandlerObjectAt(touch.position);
                Release(pointers_[touch.id], hit, event);
                pointers_.erase(touch.id);
                break;
            }
            // No hit test here: an element that moves under a resting pointer gets no enter or
            // exit until the pointer moves or lifts.
            case TouchPhase::Stationary:
                break;
        }
    }
}

void UiSystem::MoveOver(Pointer& pointer, Object* now, const PointerEvent& event) {
    Object* before = pointer.over.Get();
    if (before == now)
        return;
    Deliver(before, &PointerHandler::OnPointerExit, event);
    // Updated before the enter handlers run, so the state already names the new object.
    pointer.over = now;
    Deliver(now, &PointerHandler::OnPointerEnter, event);
}

// Up goes to the object the pointer went down on, wherever it is now; the click only when it
// is still over that object. A lifted pointer is over nothing any more.
void UiSystem::Release(Pointer& pointer, Object* now, const PointerEvent& event) {
    // Lifted elsewhere, the pointer first exits what it was over; the up follows.
    MoveOver(pointer, now, event);
    Object* pressed = pointer.pressed.Get();
    Deliver(pressed, &PointerHandler::OnPointerUp, event);
    // The null test matters: a press on nothing, lifted over nothing, would otherwise compare
    // equal.
    if (pressed && pressed == now)
        Deliver(pressed, &PointerHandler::OnPointerClick, event);
    MoveOver(pointer, nullptr, event);
}

void UiSystem::Draw(Renderer& renderer) {
    Layout();
    for (const UiElement& element : elements_) {
        Graphic* graphic = element.graphic.Get();
        // Clear graphics (areas that only catch pointers) change no pixel.
        if (!graphic || element.rect.w <= 0.f || element.rect.h <= 0.f ||
            graphic->DrawnColor().a <= 0.f)
            continue;
        UiDrawContext context{renderer, *fonts_, element.scale};
        graphic->Draw(context, element.rect);
    }
}

}  // namespace engine
