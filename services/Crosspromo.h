#pragma once
// A button advertising one of our other games: each time it is enabled it draws one of the four
// store links at random, leaving out the one promolink shows beside it, and shows its picture;
// offline it keeps what it showed, or hides itself when `active` is set. Pressing it opens the
// drawn link.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace services {

class Crosspromo : public engine::Component {
  public:
    std::vector<std::shared_ptr<engine::Sprite>> crossimage;  // one per store link
    bool active = false;
    int i = 0;

    static void Describe(engine::TypeBuilder<Crosspromo>& t);

    void GoStore();

  protected:
    void OnEnable() override;
};

}  // namespace services
