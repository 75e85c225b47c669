#pragma once
// A ground line's surface in world space, for asking how high it stands at some x: what the
// level's load checks (LevelLayout) and the editor's checks of a level being made both ask.
#include <optional>
#include <vector>

#include "engine/core/Vec2.h"

namespace game {

class GroundSurface {
  public:
    explicit GroundSurface(std::vector<engine::Vec2> points = {});

    const std::vector<engine::Vec2>& Points() const { return points_; }

    // Height at world x; nullopt where the ground does not reach. Where the line doubles back
    // (an overhang), the upper surface is the one driven on.
    std::optional<float> HeightAt(float x) const;

    // The surface's height where a pickup's box (its centre and half size) reaches into the
    // ground, at its left edge, middle or right edge; nullopt when it lies clear of it.
    std::optional<float> Under(engine::Vec2 centre, engine::Vec2 half) const;

  private:
    std::vector<engine::Vec2> points_;
    bool ordered_ = false;
};

}  // namespace game
