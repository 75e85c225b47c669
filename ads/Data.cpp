/*
 * Pays for a watched video by finding the entry whose route and engine match and whose screen is
 * still alive, then calling what that screen registered. The list is shared by the whole process,
 * which is why the engine is part of each lookup. The component itself only keeps its object
 * across scene loads.
 */
#include "ads/Data.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "shared/GlobalConstant.h"

namespace ads {

void Data::OnEnable() {
    if (kept_)
        return;
    kept_ = true;
    GetEngine().DontDestroyOnLoad(GetObject());
}

Data::Payee* Data::Find(int route, const engine::Engine& engine) {
    const auto it = std::find_if(payees_.begin(), payees_.end(), [&](const Payee& payee) {
        const engine::Component* screen = payee.screen.Get();
        return payee.route == route && screen && &screen->GetEngine() == &engine;
    });
    return it == payees_.end() ? nullptr : &*it;
}

Data::Payee& Data::PayeeFor(int route, const engine::Engine& engine) {
    if (Payee* payee = Find(route, engine))
        return *payee;
    // Entries are dropped only here, where one is about to be added; until then Find passes over
    // those whose screen is gone.
    std::erase_if(payees_, [](const Payee& payee) { return !payee.screen; });
    Payee& payee = payees_.emplace_back();
    payee.route = route;
    return payee;
}

void Data::Pay(const Payee& payee) {
    // A copy: what the screen does may wake another screen, which adds to the list.
    const auto pay = payee.pay;
    pay(*payee.screen);
}

void Data::RewardedAdWatched(engine::Engine& engine) {
    if (const Payee* payee = Find(shared::GlobalConstant::watchvideo, engine))
        Pay(*payee);
    else
        engine::Log::Line("A rewarded video was watched with no reward waiting for it");
}

bool Data::PayWhilePending(engine::Engine& engine, int route) {
    const Payee* payee = Find(route, engine);
    // A screen that registered without a mark answers false, so its route is not paid here.
    if (!payee || !payee->pending(*payee->screen))
        return false;
    Pay(*payee);
    return true;
}

}  // namespace ads
