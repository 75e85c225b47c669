#pragma once
// An older ad singleton with nothing left to do but be single: a copy that wakes while another
// exists destroys its own object (and with it whatever else that object carries); the first
// lives for the whole run.
#include "engine/core/Component.h"

namespace ads {

class AdsControl : public engine::Component {
  protected:
    void Awake() override;

  private:
    inline static engine::Weak<AdsControl> _instance;
};

}  // namespace ads
