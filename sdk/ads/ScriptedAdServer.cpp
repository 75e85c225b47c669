/*
 * Answers loads from rules that a test may rewrite at run time, with one mutex guarding both the
 * rules and the load counts.
 */
#include "sdk/ads/ScriptedAdServer.h"

namespace sdk::ads {

ScriptedAdServer::ScriptedAdServer() {
    config_.all.latency = 0.0;
    config_.all.videoSeconds = 1.0;
}

void ScriptedAdServer::Script(const std::function<void(AdServerConfig&)>& change) {
    // Held while `change` runs, so `change` must not call this server's other methods: the mutex
    // is not recursive.
    std::lock_guard lock(mutex_);
    change(config_);
}

void ScriptedAdServer::SetFill(AdNetwork network, const std::string& unit, bool fill) {
    Script([&](AdServerConfig& config) {
        (network == AdNetwork::AdMob ? config.admob : config.second).slots[unit].fill = fill;
    });
}

int ScriptedAdServer::Loads(const std::string& unit) const {
    std::lock_guard lock(mutex_);
    const auto found = loads_.find(unit);
    return found == loads_.end() ? 0 : found->second;
}

LoadOutcome ScriptedAdServer::Load(const AdSlot& slot) {
    std::lock_guard lock(mutex_);
    // Counted before the outcome is known, so failed loads count too. A name used on both networks
    // shares one count.
    ++loads_[slot.unit];
    return config_.OutcomeFor(slot);
}

double ScriptedAdServer::VideoSeconds(const AdSlot& slot) {
    std::lock_guard lock(mutex_);
    return config_.VideoSecondsFor(slot);
}

RemoteValues ScriptedAdServer::Remote() {
    std::lock_guard lock(mutex_);
    return config_.remote;
}

}  // namespace sdk::ads
