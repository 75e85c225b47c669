#pragma once
// The objects under every shown canvas, in the order their graphics draw (canvases by sort
// order, then hierarchy order: a parent before its children), found once and found again only
// after something under a canvas was shown, hidden, added or taken away. Laying them out is then
// arithmetic over this list, without a look through the world or an allocation.
//
// What counts as a change: a canvas, rect transform or graphic enabled, disabled or destroyed,
// which showing or hiding any object above them also does. A shown object given another parent
// is seen at the next change.
#include <SDL2/SDL_rect.h>

#include <vector>

#include "engine/core/Weak.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Engine;
class Graphic;
class Object;
class RectTransform;

// A graphic as laid out: where it draws, in output pixels, and how many per canvas unit.
struct UiElement {
    Weak<Graphic> graphic;  // weak: objects go away between a layout and its next use
    SDL_FRect rect;
    float scale;
};

class UiTree {
  public:
    void MarkChanged() { changed_ = true; }
    // Every shown graphic laid out for an output of `size` pixels, in drawing order, into
    // `elements` (emptied first).
    void Layout(const Engine& engine, SDL_Point size, std::vector<UiElement>& elements);

  private:
    struct Node {
        Weak<Object> object;
        Weak<Canvas> canvas;            // a root's canvas
        Weak<RectTransform> transform;  // null: the parent's rectangle (and for canvases)
        int parent;                     // -1 for a root
        std::size_t graphicsEnd;        // its graphics end here in graphics_
    };

    void Rebuild(const Engine& engine);
    void Add(Object& object, int parent);
    bool RootsInOrder() const;

    std::vector<Node> nodes_;
    std::vector<Weak<Graphic>> graphics_;
    std::vector<int> roots_;  // nodes of the root canvases, in drawing order
    // Per node, filled by each layout.
    std::vector<UiRect> rects_;
    std::vector<char> shown_;
    bool changed_ = true;
};

}  // namespace engine
