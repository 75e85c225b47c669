#pragma once
// The sky behind a course that passes through several themes: the picture of the stretch the
// level camera is in, stretch i running from world x `from`[i] to the next one's start. The
// change comes where the picture shows none of the sky (inside a tunnel).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SkyByPlace : public engine::Component {
  public:
    engine::Weak<engine::SpriteRenderer> sky;
    std::vector<float> from;
    std::vector<std::shared_ptr<engine::Sprite>> pictures;

    static void Describe(engine::TypeBuilder<SkyByPlace>& t);

  protected:
    void LateUpdate() override;
};

}  // namespace game
