/*
 * Flattens the objects under the root canvases into one list, parents before children, then lays
 * that list out in a single forward pass. Rebuild and Add make the list; Layout calls them only
 * when a change was marked or the roots are out of order. Nodes refer to each other by index and
 * to objects weakly, so the list may outlive what it names.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiTree::Rebuild(const Engine& engine) {
    nodes_.clear();
    graphics_.clear();
    roots_.clear();
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
        // A canvas below another is not a root: Add reaches it on the way down from the outer one.
        const Object* parent = canvas->GetObject().Parent();
        if (!parent || !parent->GetComponentInParent<Canvas>())
            canvases.push_back(canvas);
    }
    // Stable, so canvases of equal sort order keep the order they were found in.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* canvas : canvases) {
        if (!canvas->IsActiveAndEnabled())
            continue;
        roots_.push_back(static_cast<int>(nodes_.size()));
        Add(canvas->GetObject(), -1);
        // Add puts the root at the index just noted and its descendants behind it. The node is
        // looked up again by index because nodes_ may have moved while growing.
        nodes_[static_cast<std::size_t>(roots_.back())].canvas = canvas;
    }
    changed_ = false;
}

void UiTree::Add(Object& object, int parent) {
    if (!object.ActiveInHierarchy())
        return;
    const int index = static_cast<int>(nodes_.size());
    Node node{&object, nullptr, nullptr, parent, 0};
    if (parent >= 0 && !object.GetComponent<Canvas>())
        node.transform = object.GetComponent<RectTransform>();
    for (const auto& component : object.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get());
            graphic && graphic->IsActiveAndEnabled())
            graphics_.emplace_back(graphic);
    // Only the end is kept; a node's graphics start where the previous node's end. Nodes with 1, 0
    // and 2 graphics store 1, 1 and 3. This holds because the node's own graphics go in before its
    // children are added.
    node.graphicsEnd = graphics_.size();
    nodes_.push_back(std::move(node));
    for (Object* child : object.Children())
        Add(*child, index);
}

// Catches what MarkChanged is not told: a changed sortOrder. Orders 0, 0, 5 pass; if the last
// becomes -1, the list is rebuilt.
bool UiTree::RootsInOrder() const {
    int order = 0;
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        const Canvas* canvas = nodes_[static_cast<std::size_t>(roots_[i])].canvas.Get();
        if (!canvas)
            return false;
        if (i > 0 && canvas->sortOrder < order)
            return false;
        order = canvas->sortOrder;
    }
    return true;
}

void UiTree::Layout(const Engine& engine, SDL_Point size, std::vector<UiElement>& elements) {
    if (changed_ || !RootsInOrder())
        Rebuild(engine);
    elements.clear();
    rects_.resize(nodes_.size());
    shown_.resize(nodes_.size());
    float scale = 1.f;
    std::size_t graphic = 0;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        // Must run before a hidden node is skipped, or the next node would take over its graphics.
        const std::size_t graphicsFrom = std::exchange(graphic, node.graphicsEnd);
        const Object* object = node.object.Get();
        const Canvas* canvas = node.canvas.Get();
        const bool shown = object && object->ActiveInHierarchy() &&
                           (node.parent < 0 ? canvas && canvas->IsActiveAndEnabled()
                                            : shown_[static_cast<std::size_t>(node.parent)] != 0);
        shown_[i] = shown;
        if (!shown)
            continue;
        UiRect rect;
        if (node.parent < 0) {
            rect = canvas->RectFor(size.x, size.y);
            // Stays in force for the nodes that follow until the next root, so a nested canvas
            // draws at its root's scale.
            scale = canvas->ScaleFor(size.x, size.y);
        } else {
            rect = rects_[static_cast<std::size_t>(node.parent)];
            if (const RectTransform* transform = node.transform.Get())
                rect = transform->Place(rect, object->LocalScale());
        }
        rects_[i] = rect;
        // Canvas y grows upwards and pixel y downwards, so the top edge is measured from the
        // output's bottom. With height 720, scale 2, y 10 and h 50 it lies at 720 - 60 * 2 = 600.
        const SDL_FRect pixels{rect.x * scale,
                               static_cast<float>(size.y) - (rect.y + rect.h) * scale,
                               rect.w * scale, rect.h * scale};
        for (std::size_t g = graphicsFrom; g < node.graphicsEnd; ++g)
            if (Graphic* drawn = graphics_[g].Get(); drawn && drawn->IsActiveAndEnabled())
                elements.push_back({drawn, pixels, scale});
    }
}

}  // namespace engine
