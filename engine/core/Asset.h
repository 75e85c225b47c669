#pragma once
// Loaded art, sound and data that components refer to by path. Each module registers a loader
// for its asset types; a path is looked up under the asset folder, then the data folder.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class Asset {
  public:
    virtual ~Asset() = default;
    const std::string& AssetPath() const { return path_; }
    // Told when the asset is about to be used (a scene just built shows it), so it can get
    // ready off the frame thread; most assets are ready once loaded and do nothing.
    virtual void Prepare() {}

  private:
    friend class Assets;
    std::string path_;
};

class Assets {
  public:
    // Returns the asset, or null when no loader or file could make it (the reason is logged
    // or, for `why`, written there).
    using Loader =
        std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, std::string& why)>;

    Assets(std::filesystem::path assetDir, std::filesystem::path dataDir);

    template <class T>
    void AddLoader(
        std::function<std::shared_ptr<T>(const std::filesystem::path&, std::string&)> f) {
        loaders_[std::type_index(typeid(T))] = [f](const std::filesystem::path& p,
                                                   std::string& why) -> std::shared_ptr<Asset> {
            return f(p, why);
        };
    }

    template <class T>
    std::shared_ptr<T> Load(const std::string& path, std::string* why = nullptr) {
        return std::static_pointer_cast<T>(LoadAs(std::type_index(typeid(T)), path, why));
    }

    // The file a path names: under the asset folder if it is there, else under the data folder.
    std::filesystem::path Resolve(const std::string& path) const;
    const std::filesystem::path& AssetDir() const { return assetDir_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    void Clear() { cache_.clear(); }
    // Lets go of every asset that nothing but this cache holds any more, and of what those
    // held in turn (a sprite's texture); a later Load reads it again.
    void ReleaseUnused();

  private:
    std::shared_ptr<Asset> LoadAs(std::type_index type, const std::string& path, std::string* why);

    std::filesystem::path assetDir_;
    std::filesystem::path dataDir_;
    std::map<std::type_index, Loader> loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache_;
};

}  // namespace engine
