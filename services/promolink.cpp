/*
 * Maps one profile number to a picture and to a store link. Start and link each ask SecondGame
 * afresh and share no stored choice.
 */
#include "services/promolink.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/ui/Image.h"
#include "services/StoreLinks.h"

namespace services {
namespace {
// An absent key counts as 0 and selects the first game; a value other than 0, negative ones
// included, selects the second.
bool SecondGame(engine::Engine& engine) {
    return engine.Profile().GetInt("ImageNo", 0) != 0;
}
}  // namespace

void promolink::Describe(engine::TypeBuilder<promolink>& t) {
    t.Field("sprites", &promolink::sprites);
    t.Operation("link", &promolink::link);
}

void promolink::Start() {
    const std::size_t shown = SecondGame(GetEngine()) ? 1 : 0;
    auto* image = GetComponent<engine::Image>();
    if (!image || shown >= sprites.size()) {
        engine::Log::ErrorLine("promolink on ", GetObject().Path(),
                               image ? ": sprites has no picture " : ": no Image to show ", shown);
        return;
    }
    image->sprite = sprites[shown];
}

void promolink::link() {
    OpenStoreLink(GetEngine(), SecondGame(GetEngine()) ? 2 : 0);
}

}  // namespace services
