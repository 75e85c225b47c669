#pragma once
// Holds the ad unit id of an app-open ad; the game shows none.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace ads {

class AdMob_AppOpenHandler : public engine::Component {
  public:
    std::string appOpenID;

    static void Describe(engine::TypeBuilder<AdMob_AppOpenHandler>& t) {
        t.Field("appOpenID", &AdMob_AppOpenHandler::appOpenID);
    }
};

}  // namespace ads
