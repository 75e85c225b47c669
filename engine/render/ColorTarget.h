#pragma once
// Something with a colour an animator can key (sprite renderers, UI images and texts).
#include "engine/core/Color.h"

namespace engine {

class ColorTarget {
  public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace engine
