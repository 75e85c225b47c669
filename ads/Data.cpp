/*
 * Keeps its object across scene loads and turns a watched video into one call on the screen that
 * asked for it. The route is read but not cleared here, so a second call with the same route pays
 * again.
 */
#include "ads/Data.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/GameManager.h"
#include "game/GlobalConstant.h"
#include "menus/IAPPanel.h"
#include "menus/VehicleSelection.h"

namespace ads {

void Data::OnEnable() {
    // OnEnable runs at each enabling, but the object needs to be kept only once.
    if (kept_)
        return;
    kept_ = true;
    GetEngine().DontDestroyOnLoad(GetObject());
}

void Data::RewardedAdWatched(engine::Engine& engine) {
    // The search takes in hidden objects, because the screen that is owed the reward may be
    // inactive at that moment.
    constexpr bool kAlsoHidden = true;
    switch (game::GlobalConstant::watchvideo) {
        case game::GlobalConstant::kDoubleRewardRoute:
            if (auto* level = engine.FindObjectOfType<game::GameManager>(kAlsoHidden))
                level->DoubleRewardDone();
            break;
        case game::GlobalConstant::kGarageCoinsRoute:
            if (auto* garage = engine.FindObjectOfType<menus::VehicleSelection>(kAlsoHidden))
                garage->RewardUser();
            break;
        case game::GlobalConstant::kRewardStoreRoute:
            if (auto* store = engine.FindObjectOfType<menus::IAPPanel>(kAlsoHidden))
                store->RewardUser();
            break;
        default:
            engine::Log::Line("A rewarded video was watched with no reward waiting for it");
            break;
    }
}

}  // namespace ads
