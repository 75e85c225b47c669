#pragma once
// The remote settings service: values by key, fetched once at start-up from the server (the
// ads file on this machine) after its fetch delay. Until they arrive every key reads as its
// default.
#include <string_view>

#include "engine/core/JsonFile.h"
#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdRuntime.h"

namespace sdk::ads {

class RemoteSettings final : public AdTarget {
  public:
    explicit RemoteSettings(AdRuntime& runtime);
    ~RemoteSettings();
    RemoteSettings(const RemoteSettings&) = delete;
    RemoteSettings& operator=(const RemoteSettings&) = delete;

    // The fetched boolean of `key`; `defaultValue` while nothing has arrived, or when the key
    // is absent or not a boolean.
    bool GetBool(std::string_view key, bool defaultValue) const;

    // Raised when the fetched values arrive.
    AdEvent<> OnUpdated;

  private:
    void Receive(const AdSignal& signal) override;

    AdRuntime& runtime_;
    std::uint64_t id_;
    engine::Json values_ = engine::Json::object();
};

}  // namespace sdk::ads
