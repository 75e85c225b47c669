/*
 * Asks for the remote values on construction, stores them when the Updated signal comes, and
 * answers lookups from that store.
 */
#include "sdk/ads/RemoteSettings.h"

#include "engine/core/Log.h"

namespace sdk::ads {

RemoteSettings::RemoteSettings(AdRuntime& runtime) : runtime_(runtime), id_(runtime.Attach(*this)) {
    runtime_.FetchRemote(id_);
}

RemoteSettings::~RemoteSettings() {
    runtime_.Detach(id_);
}

bool RemoteSettings::GetBool(std::string_view key, bool defaultValue) const {
    const auto found = values_.find(std::string(key));
    // The type is checked before the read, so a stored number 1 gives the default and not true.
    return found != values_.end() && found->is_boolean() ? found->get<bool>() : defaultValue;
}

void RemoteSettings::Receive(const AdSignal& signal) {
    if (signal.kind != AdSignal::Kind::Updated)
        return;
    // Replaces the whole set before OnUpdated is raised, so handlers already read the new values.
    values_ = engine::Json::parse(signal.message);
    engine::Log::Line("Remote settings fetched: ", signal.message);
    OnUpdated.Raise();
}

}  // namespace sdk::ads
