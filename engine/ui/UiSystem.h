#pragma once
// The UI service: lays out every canvas, turns the input system's touches (the mouse is touch
// 0) into pointer events for the elements under them, and draws the canvases after the world,
// lowest sort order first, each in hierarchy order. Add it after the input system, so it sees
// this frame's touches; it finds the renderer by itself and, with none, lays out for the size
// given to SetScreenSize. A frame without touches is laid out only when it is drawn or asked
// where something is, so long headless runs that draw nothing pay nothing for the UI; which
// objects are laid out is found again only after a change under a canvas (UiTree).
#include <SDL2/SDL_rect.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"

namespace engine {

class FontLibrary;
class Graphic;
class Input;
class Object;
class Renderer;

class UiSystem final : public System {
  public:
    // Reads the fonts; throws std::runtime_error when they are missing (FontLibrary).
    UiSystem();
    ~UiSystem() override;

    // The output size in pixels used while there is no renderer.
    void SetScreenSize(int width, int height);
    // Something under a canvas was shown, hidden, added or taken away (called by the UI
    // components themselves).
    void MarkChanged() { tree_.MarkChanged(); }
    // Tells the engine's UI system, if it has one, that something under a canvas changed.
    static void MarkChanged(Engine& engine);

    // Some pointer (or the given one) is over a graphic that takes pointers.
    bool IsPointerOverUi() const;
    bool IsPointerOverUi(int pointerId) const;
    // The topmost graphic that takes pointers at `position` (output pixels, y down), as laid
    // out at the start of this frame (or, in a frame without touches, when first asked); null
    // over no UI.
    Graphic* GraphicAt(Vec2 position) const;
    // Where the object's graphic was laid out at the start of this frame (or, in a frame
    // without touches, when first asked), in output pixels; empty when it has none on screen.
    std::optional<SDL_FRect> ScreenRect(const Object& object) const;

    void BeginFrame(Engine& engine) override;

  private:
    struct Pointer {
        Weak<Object> pressed;  // the handler object it went down on
        Weak<Object> over;     // the handler object under it now
    };
    using Handler = void (PointerHandler::*)(const PointerEvent&);

    void Attach(Engine& engine);
    SDL_Point ScreenSize() const;
    void Layout() const;
    // The layout of this frame, made now if nothing needed it yet.
    const std::vector<UiElement>& Elements() const;
    void DispatchPointers();
    void MoveOver(Pointer& pointer, Object* now, const PointerEvent& event);
    void Release(Pointer& pointer, Object* now, const PointerEvent& event);
    Object* HandlerObjectAt(Vec2 position) const;
    void Draw(Renderer& renderer);

    std::unique_ptr<FontLibrary> fonts_;
    Engine* engine_ = nullptr;
    Renderer* renderer_ = nullptr;
    Input* input_ = nullptr;
    int width_ = 1280;
    int height_ = 720;
    // A cache of the frame's layout, filled by const queries too.
    mutable UiTree tree_;
    mutable std::vector<UiElement> elements_;
    mutable bool laidOut_ = false;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
