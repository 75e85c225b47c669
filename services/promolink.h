#pragma once
// A button advertising one of two of our games, chosen by the profile's "ImageNo" (0: store
// link 0, otherwise store link 2). The picture is chosen once, at the first enable; the link is
// chosen when pressed, so it follows a later change of the key.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace services {

class promolink : public engine::Component {
  public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;  // [0] for link 0, [1] for link 2

    static void Describe(engine::TypeBuilder<promolink>& t);

    void link();

  protected:
    void Start() override;
};

}  // namespace services
