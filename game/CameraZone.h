#pragma once
// A stretch of road the level camera frames whole (a loop): while the vehicle in play is between
// `from` and `to` metres of this object's x, the camera aims at this object's position plus
// `aim` and widens its view to `size`; over `blend` metres either side it eases in and out.
// Without `holdsX` the camera keeps following the vehicle along the road and takes only the
// zone's height and size (saws over a crest, which the vehicle drives up to and past).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Vec2.h"

namespace game {

class CameraZone : public engine::Component {
  public:
    static constexpr engine::FieldRange kViewSizes{0.5f, 100.f};

    float from = 0.f;
    float to = 0.f;
    float blend = 10.f;
    engine::Vec2 aim;
    float size = 7.f;  // world units from the middle of the view to its top
    bool holdsX = true;

    static void Describe(engine::TypeBuilder<CameraZone>& t) {
        t.Field("from", &CameraZone::from, engine::kAnyCoordinate);
        t.Field("to", &CameraZone::to, engine::kAnyCoordinate);
        t.Field("blend", &CameraZone::blend, engine::kAnyLength);
        t.Field("aim", &CameraZone::aim, engine::kAnyCoordinate);
        t.Field("size", &CameraZone::size, kViewSizes);
        t.Field("holdsX", &CameraZone::holdsX);
    }

    // How much the zone holds the camera with the vehicle at world x: 1 inside, 0 beyond the
    // blend, and smoothly between.
    float Weight(float x) const;
    engine::Vec2 AimPoint() const;

    // The zones of the level in play.
    static const std::vector<const CameraZone*>& All() { return zones_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    inline static std::vector<const CameraZone*> zones_;
};

}  // namespace game
