/*
 * Loads assets by type and path and shares them through a cache. LoadAs answers from the cache
 * first, then checks the path, finds the type's loader and runs it on the resolved file. Only
 * successes are cached, so a failed path is tried again on the next request.
 */
#include "engine/core/Asset.h"

#include "engine/core/Log.h"

namespace engine {

Assets::Assets(std::filesystem::path assetDir, std::filesystem::path dataDir)
    : assetDir_(std::move(assetDir)), dataDir_(std::move(dataDir)) {}

std::filesystem::path Assets::Resolve(const std::string& path) const {
    std::filesystem::path inAssets = assetDir_ / path;
    if (std::filesystem::exists(inAssets))
        return inAssets;
    return dataDir_ / path;
}

std::shared_ptr<Asset> Assets::LoadAs(std::type_index type, const std::string& path,
                                      std::string* why) {
    // The type is part of the key because Load casts the result statically; one path asked for as
    // two types gives two entries.
    const auto key = std::make_pair(type, path);
    if (auto it = cache_.find(key); it != cache_.end())
        return it->second;
    std::string reason;
    std::shared_ptr<Asset> asset;
    // Joining a path with an absolute one discards the folder in front, so a leading slash is
    // refused, as is ".." anywhere in the string.
    if (path.find("..") != std::string::npos || (!path.empty() && path.front() == '/')) {
        reason = "asset paths are relative to the asset and data folders";
    } else if (auto loader = loaders_.find(type); loader == loaders_.end()) {
        reason = "no loader for this kind of asset";
    } else {
        const auto file = Resolve(path);
        if (!std::filesystem::exists(file)) {
            reason = "no such file under " + assetDir_.string() + " or " + dataDir_.string();
        } else {
            asset = loader->second(file, reason);
        }
    }
    if (!asset) {
        if (why)
            *why = reason;
        else
            Log::ErrorLine("Cannot load asset '", path, "': ", reason);
        return nullptr;
    }
    asset->path_ = path;
    cache_.emplace(key, asset);
    return asset;
}

void Assets::ReleaseUnused() {
    // Releasing one asset may leave another held by the cache alone, so repeat until none is.
    for (bool released = true; released;) {
        released = false;
        for (auto it = cache_.begin(); it != cache_.end();) {
            // A count of 1 means the cache holds the only reference.
            if (it->second.use_count() == 1) {
                it = cache_.erase(it);
                released = true;
            } else {
                ++it;
            }
        }
    }
}

}  // namespace engine
