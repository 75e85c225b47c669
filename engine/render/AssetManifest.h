#pragma once
// The asset folder's manifest.json, which says how each picture sits in the world:
//   {"pixelsPerMetre": 100, "files": {"sprites/coin.png": {"pivot": [0.5, 1],
//    "worldSize": [0.5, 0.5], "slice": [8, 8, 8, 8]}}}
// Read the first time a sprite is placed. A picture it does not list is centred at 100 pixels
// a unit (or the manifest's pixelsPerMetre); a manifest of the wrong shape is reported once
// and placed by the defaults.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/JsonFile.h"

namespace engine {

class Assets;
class Sprite;
class Texture;

class AssetManifest {
  public:
    explicit AssetManifest(const Assets& assets) : assets_(assets) {}

    // The whole of `texture` as a sprite, placed as the manifest says for `file`.
    std::shared_ptr<Sprite> Place(std::shared_ptr<Texture> texture,
                                  const std::filesystem::path& file);
    // `file` as the manifest names it: relative to the asset (or data) folder.
    std::string PathOf(const std::filesystem::path& file) const;

  private:
    const Json& Manifest();

    const Assets& assets_;
    std::optional<Json> manifest_;
};

}  // namespace engine
