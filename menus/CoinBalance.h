#pragma once
// Keeps a coin counter of the menus true: the Text on its object shows the profile's "Coins"
// from the moment the balance changes, whoever changed it (a video's reward arriving later, a
// pack of the store opened over the garage, a purchase), so no panel behind another keeps an
// old balance.
#include <climits>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace menus {

class CoinBalance : public engine::Component {
  public:
    static void Describe(engine::TypeBuilder<CoinBalance>&) {}

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    int shown_ = INT_MIN;
};

}  // namespace menus
