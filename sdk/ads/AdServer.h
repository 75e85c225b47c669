#pragma once
// What serves the ad stand-ins: for every load it decides whether an ad comes, after how long
// and with which error, how long a shown video runs, and what the remote settings hold. The
// services ask it on their own thread only.
#include <string>

#include "engine/core/JsonFile.h"
#include "sdk/ads/AdTypes.h"

namespace sdk::ads {

struct LoadOutcome {
    bool filled = true;
    double latency = 0.0;  // seconds from the request to its answer
    std::string error;     // why a load that is not filled failed
};

struct RemoteValues {
    double fetchDelay = 0.0;  // seconds from start-up until the values arrive
    engine::Json values = engine::Json::object();
};

class AdServer {
  public:
    virtual ~AdServer() = default;
    virtual LoadOutcome Load(const AdSlot& slot) = 0;
    // Seconds a shown ad of this slot plays before it has run to its end.
    virtual double VideoSeconds(const AdSlot& slot) = 0;
    virtual RemoteValues Remote() = 0;
};

}  // namespace sdk::ads
