/*
 * Places a texture in the world as a sprite, using the manifest's entry for its file. Place gets
 * the entry's key from PathOf and the parsed manifest from Manifest, which loads it on first use
 * and keeps it. Values that are absent or of the wrong type fall back one by one, so a faulty
 * entry still yields a sprite.
 */
#include "engine/render/AssetManifest.h"

#include <array>

#include "engine/core/Asset.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Element i of a list, or the fallback when j is no list, is too short or holds something other
// than a number there.
float Fraction(const Json& j, std::size_t i, float fallback) {
    return j.is_array() && j.size() > i && j[i].is_number() ? j[i].get<float>() : fallback;
}

}  // namespace

std::string AssetManifest::PathOf(const std::filesystem::path& file) const {
    // The asset folder is tried before the data folder. The comparison is purely on the text of
    // the paths; a result starting with ".." lies outside that folder. A file in neither keeps its
    // full path.
    for (const auto& root : {assets_.AssetDir(), assets_.DataDir()}) {
        const auto relative = file.lexically_relative(root);
        if (!relative.empty() && *relative.begin() != "..")
            return relative.generic_string();
    }
    return file.generic_string();
}

const Json& AssetManifest::Manifest() {
    if (manifest_)
        return *manifest_;
    // Set before reading, so an absent or unreadable manifest is remembered as empty and is not
    // tried, or reported, again for each sprite.
    manifest_ = Json::object();
    const auto manifestFile = assets_.AssetDir() / "manifest.json";
    if (!std::filesystem::exists(manifestFile))
        return *manifest_;
    try {
        manifest_ = ReadJsonFile(manifestFile, "manifest.json");
        if (!manifest_->is_object()) {
            // Replaced before throwing, because Place looks up keys in whatever is left here.
            manifest_ = Json::object();
            throw DataError("manifest.json", "", "expected an object");
        }
    } catch (const DataError& e) {
        Log::ErrorLine("Sprites are placed without their manifest: ", e.what());
    }
    return *manifest_;
}

std::shared_ptr<Sprite> AssetManifest::Place(std::shared_ptr<Texture> texture,
                                             const std::filesystem::path& file) {
    const std::string path = PathOf(file);
    const Json& manifest = Manifest();
    const SDL_Rect rect{0, 0, texture->Width(), texture->Height()};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit =
        manifest.contains("pixelsPerMetre") && manifest["pixelsPerMetre"].is_number()
            ? manifest["pixelsPerMetre"].get<float>()
            : 100.f;
    std::array<int, 4> slice{};
    // A temporary on either side of the choice would make `files` a copy of the whole list.
    static const Json kNoFiles = Json::object();
    const Json& files = manifest.contains("files") ? manifest["files"] : kNoFiles;
    if (files.is_object() && files.contains(path) && files[path].is_object()) {
        const Json& entry = files[path];
        if (entry.contains("pivot"))
            pivot = {Fraction(entry["pivot"], 0, 0.5f), Fraction(entry["pivot"], 1, 0.5f)};
        const float worldWidth =
            entry.contains("worldSize") ? Fraction(entry["worldSize"], 0, 0.f) : 0.f;
        // Only the width sets the scale: a picture 200 pixels wide with a worldSize of 2 gets 100
        // pixels a unit, and its height follows. Zero or less keeps the general scale.
        if (worldWidth > 0.f)
            pixelsPerUnit = static_cast<float>(rect.w) / worldWidth;
        if (entry.contains("slice"))
            for (std::size_t i = 0; i < 4; ++i)
                slice[i] = static_cast<int>(Fraction(entry["slice"], i, 0.f));
    }
    // The texture is moved away here, so its size had to be read into `rect` earlier.
    auto sprite = std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
    sprite->SetSlice(slice);
    return sprite;
}

}  // namespace engine
