#pragma once
// Holds its object at a fixed world angle whatever its parent does (a sign on a spinning hub).
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class rotation : public engine::Component {
  public:
    float zrot = 0.f;  // degrees about the depth axis

    static void Describe(engine::TypeBuilder<rotation>& t) { t.Field("zrot", &rotation::zrot); }

  protected:
    void Update() override;
};

}  // namespace game
