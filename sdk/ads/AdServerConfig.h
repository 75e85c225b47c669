#pragma once
// How the local ad server answers, as written in an ads file (the --ads option):
//
//   {"latency": 0.5, "videoSeconds": 5,                  // for every ad
//    "admob": {"fill": true,                              // for one network
//              "units": {"ca-app-pub-.../...": {"fill": false},
//                        "ca-app-pub-.../...": {"error": "Network error", "latency": 2}}},
//    "second": {"placements": {"rewardedVideo": {"fill": false}}},
//    "remoteSettings": {"fetchDelay": 1, "values": {"Ads": false}}}
//
// Each level may give "fill", "latency" (seconds), "error" (a load fails with this text) and
// "videoSeconds"; the most specific one given wins. Without a file every ad fills half a
// second after its request and a video runs five seconds.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "sdk/ads/AdServer.h"

namespace sdk::ads {

struct AdRule {
    std::optional<bool> fill;
    std::optional<double> latency;
    std::optional<std::string> error;
    std::optional<double> videoSeconds;
};

struct NetworkRules {
    AdRule all;
    std::map<std::string, AdRule, std::less<>> slots;  // by ad unit id or placement
};

struct AdServerConfig {
    static constexpr double kDefaultLatency = 0.5;
    static constexpr double kDefaultVideoSeconds = 5.0;

    AdRule all;
    NetworkRules admob;
    NetworkRules second;
    RemoteValues remote;

    // Throws engine::DataError naming the file, the place in it and the fault.
    static AdServerConfig FromJson(const engine::Json& j, const std::string& file);
    static AdServerConfig Load(const std::filesystem::path& file);

    LoadOutcome OutcomeFor(const AdSlot& slot) const;
    double VideoSecondsFor(const AdSlot& slot) const;
};

}  // namespace sdk::ads
