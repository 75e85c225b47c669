#pragma once
// The base of everything drawn in the world. While enabled it is listed with the renderer, which
// draws it in sorting-layer order (the project file's "sortingLayers", by name), then by
// `orderInLayer`, then in the order the renderers were enabled.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/RenderView.h"

namespace engine {

class Renderer;

class WorldRenderer : public Component {
  public:
    std::string sortingLayer = "Default";
    int orderInLayer = 0;
    // Background layers count from 0 (nearest); layer n is drawn only while the quality level
    // draws more than n background layers. -1: not a background layer.
    int backgroundLayer = -1;

    // Adds the fields every world renderer shares to a derived type's description.
    template <class T>
    static void DescribeBase(TypeBuilder<T>& t) {
        t.Field("sortingLayer", &WorldRenderer::sortingLayer);
        t.Field("orderInLayer", &WorldRenderer::orderInLayer);
        t.Field("backgroundLayer", &WorldRenderer::backgroundLayer);
    }

    // Draws through `view`, with the renderer's pixel calls.
    virtual void Draw(Renderer& renderer, const RenderView& view) = 0;
    // The first output row from which this, drawn through `view`, covers every pixel down to
    // the bottom of the output across its whole width with opaque colour; `view.height` when
    // it covers no such band. What is drawn before it there is hidden and left out.
    virtual int OpaqueFromRow(const RenderView& view) const { return view.height; }

    // Set by the renderer when listed; the sorting key it draws by.
    int SortingLayerIndex() const { return layerIndex_; }
    std::uint64_t Sequence() const { return sequence_; }

  protected:
    // The renderer this is listed with; null while disabled or when there is none.
    Renderer* GetRenderer() const { return renderer_; }
    // Derived types that override these call the base versions.
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Renderer;
    Renderer* renderer_ = nullptr;
    int layerIndex_ = 0;
    std::string resolvedLayer_;  // the sortingLayer name layerIndex_ was looked up for
    std::uint64_t sequence_ = 0;
};

}  // namespace engine
