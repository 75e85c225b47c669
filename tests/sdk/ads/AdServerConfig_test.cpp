/*
 * Parses ad server settings from JSON and checks the answers they give for a slot, then the
 * messages for bad input. A slot is looked up from its own unit or placement, through its network,
 * to the top-level values, and each field falls back separately. Both tests are tables, with a
 * trace that names the failing row.
 */
#include "sdk/ads/AdServerConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/DataError.h"

namespace {

using sdk::ads::AdFormat;
using sdk::ads::AdNetwork;
using sdk::ads::AdServerConfig;

TEST(AdServerConfig, TheMostSpecificRuleWins) {
    const AdServerConfig config = AdServerConfig::FromJson(engine::Json::parse(R"({
            "latency": 2, "videoSeconds": 8,
            "admob": {"fill": false, "units": {
                "ca-app-pub-1/2": {"fill": true, "latency": 0.25},
                "ca-app-pub-1/3": {"error": "Internal error"}}},
            "second": {"error": "Network error", "placements": {"rewardedVideo": {"fill": true}}},
            "remoteSettings": {"fetchDelay": 3, "values": {"Ads": false}}})"),
                                                           "ads.json");
    // Unit 1/2 sets fill and latency itself, so it beats the network's false and the top-level 2.
    // Unit 1/3 sets only an error and still takes latency 2. The rewardedVideo placement fills in
    // spite of its network's error.
    const struct {
        AdNetwork network;
        const char* unit;
        bool filled;
        const char* error;
        double latency;
    } cases[] = {
        {AdNetwork::AdMob, "ca-app-pub-1/2", true, "", 0.25},
        {AdNetwork::AdMob, "ca-app-pub-1/3", false, "Internal error", 2},
        {AdNetwork::AdMob, "other", false, "No fill.", 2},
        {AdNetwork::Second, "rewardedVideo", true, "", 2},
        {AdNetwork::Second, "video", false, "Network error", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        const auto outcome = config.OutcomeFor({c.network, AdFormat::Rewarded, c.unit});
        EXPECT_EQ(outcome.filled, c.filled);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_EQ(outcome.latency, c.latency);
    }
    // Only the top level sets videoSeconds, so the second network inherits the 8.
    EXPECT_EQ(config.VideoSecondsFor({AdNetwork::Second, AdFormat::Video, "video"}), 8);
    EXPECT_EQ(config.remote.fetchDelay, 3);
    EXPECT_EQ(config.remote.values["Ads"], false);

    // Without any JSON, each of these loads fills after the default latency.
    const AdServerConfig defaults;
    const auto outcome = defaults.OutcomeFor({AdNetwork::AdMob, AdFormat::Banner, "any"});
    EXPECT_TRUE(outcome.filled);
    EXPECT_EQ(outcome.latency, AdServerConfig::kDefaultLatency);
}

TEST(AdServerConfig, AFaultNamesTheFileAndThePlace) {
    // Places are written as JSON pointers, where a slash inside a key becomes ~1: the key
    // ca-app-pub-1/2 reads ca-app-pub-1~12. The key units is accepted under admob but unknown
    // under second, which has placements.
    const struct {
        const char* json;
        const char* where;
    } cases[] = {
        {R"([])", "ads.json: /: expected an object"},
        {R"({"latncy": 1})", "ads.json: /latncy: unknown key"},
        {R"({"latency": -1})", "ads.json: /latency: expected seconds"},
        {R"({"admob": {"fill": "yes"}})", "ads.json: /admob/fill: expected true or false"},
        {R"({"admob": {"units": {"ca-app-pub-1/2": {"error": ""}}}})",
         "ads.json: /admob/units/ca-app-pub-1~12/error"},
        {R"({"second": {"units": {}}})", "ads.json: /second/units: unknown key"},
        {R"({"remoteSettings": {"values": [true]}})", "ads.json: /remoteSettings/values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            AdServerConfig::FromJson(engine::Json::parse(c.json), "ads.json");
            // Reached only when the bad input was accepted. It does not stop the loop, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            // Looks for a part of the message, so rows that give only the place leave the wording
            // after it free.
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

}  // namespace
