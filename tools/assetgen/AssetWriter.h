#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Writes generated files under the output folder and lists each one, with its size and whatever
// the game needs to place it, in manifest.json. Safe to call from several threads at once; the
// manifest lists files by path, so it does not depend on which thread finished first.
class AssetWriter {
  public:
    explicit AssetWriter(std::filesystem::path root);

    // `relativePath` uses forward slashes; folders are created as needed.
    void image(const std::string& relativePath, const Canvas& canvas,
               nlohmann::ordered_json details = nlohmann::ordered_json::object());
    // A path ending in ".ogg" is written as Ogg Vorbis, any other as WAV.
    void sound(const std::string& relativePath, const std::vector<float>& samples, bool loops);
    // Writes manifest.json; call once, after everything else.
    void finish();

    std::size_t fileCount() const;
    std::uintmax_t totalBytes() const;

  private:
    std::filesystem::path prepare(const std::string& relativePath);
    void record(const std::string& relativePath, const std::filesystem::path& file,
                nlohmann::ordered_json entry);

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::map<std::string, nlohmann::ordered_json> files_;  // by path
    std::uintmax_t totalBytes_ = 0;
};

}  // namespace assetgen
