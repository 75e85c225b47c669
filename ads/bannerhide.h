#pragma once
// Shows the rectangle banner for as long as its object is enabled.
#include "engine/core/Component.h"

namespace ads {

class bannerhide : public engine::Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ads
