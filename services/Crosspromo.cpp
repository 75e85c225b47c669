/*
 * Picks a store link other than its neighbour's whenever the button is enabled, and keeps the
 * index in `i`, which selects both the picture shown and the link GoStore opens.
 */
#include "services/Crosspromo.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "services/StoreLinks.h"

namespace services {

void Crosspromo::Describe(engine::TypeBuilder<Crosspromo>& t) {
    t.Field("crossimage", &Crosspromo::crossimage);
    t.Field("active", &Crosspromo::active);
    t.Field("i", &Crosspromo::i);
    t.Operation("GoStore", &Crosspromo::GoStore);
}

void Crosspromo::OnEnable() {
    auto& engine = GetEngine();
    // Returns before the draw, so offline `i` and the picture stay as they were and still belong
    // together.
    if (!engine.App().IsReachable()) {
        if (active)
            GetObject().SetActive(false);
        return;
    }
    // One of the other games than the one promolink beside it shows.
    const int beside = PromolinkGame(engine);
    // Draws from a range one shorter than the links, then moves results at or above `beside` up by
    // one. With `beside` 1, a draw of 0 stays 0 and a draw of 1 becomes 2, so the neighbour's link
    // can't come up.
    i = engine.Rng().Range(0, kStoreLinkCount - 2);
    if (i >= beside)
        ++i;
    auto* image = GetComponent<engine::Image>();
    // crossimage is a described field and nothing here fixes its length, so the index is checked
    // before use.
    if (!image || static_cast<std::size_t>(i) >= crossimage.size()) {
        engine::Log::ErrorLine("Crosspromo on ", GetObject().Path(),
                               image ? ": crossimage has no picture " : ": no Image to show ", i);
        return;
    }
    image->sprite = crossimage[static_cast<std::size_t>(i)];
}

void Crosspromo::GoStore() {
    OpenStoreLink(GetEngine(), i);
}

}  // namespace services
