/*
 * Puts one of two sprites on the object's Image and opens the matching store link on a press,
 * asking PromolinkGame afresh each time.
 */
#include "services/promolink.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "services/StoreLinks.h"

namespace services {

void promolink::Describe(engine::TypeBuilder<promolink>& t) {
    t.Field("sprites", &promolink::sprites);
    t.Operation("link", &promolink::link);
}

void promolink::Start() {
    // Picture 0 shows store link 0, picture 1 store link 2.
    const std::size_t shown = PromolinkGame(GetEngine()) == 0 ? 0 : 1;
    auto* image = GetComponent<engine::Image>();
    // With a single sprite and a non-zero "ImageNo", shown is 1 and fails the size test, so the
    // Image keeps the sprite it had.
    if (!image || shown >= sprites.size()) {
        engine::Log::ErrorLine("promolink on ", GetObject().Path(),
                               image ? ": sprites has no picture " : ": no Image to show ", shown);
        return;
    }
    image->sprite = sprites[shown];
}

void promolink::link() {
    OpenStoreLink(GetEngine(), PromolinkGame(GetEngine()));
}

}  // namespace services
