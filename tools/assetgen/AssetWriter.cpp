/*
 * Writes generated images and sounds below one root folder and lists them in a manifest. An image
 * or a sound takes the same path: prepare claims its name and makes the folder, the file is saved,
 * and record stores its entry and adds its size. The mutex guards the entries and the byte total
 * but is not held while a file is encoded. Call finish last, since it lists only what the map
 * holds at that moment.
 */
#include "tools/assetgen/AssetWriter.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/audio/WavWriter.h"
#include "tools/assetgen/OggFile.h"
#include "tools/assetgen/PngFile.h"
#include "tools/assetgen/Synth.h"
#include "tools/assetgen/WorldSprite.h"

namespace assetgen {

AssetWriter::AssetWriter(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path AssetWriter::prepare(const std::string& relativePath) {
    std::lock_guard lock(mutex_);
    if (files_.contains(relativePath)) {
        throw std::logic_error("asset " + relativePath + " is generated twice");
    }
    files_[relativePath] = nullptr;  // claimed now, so a second claim fails; filled in by record()
    std::filesystem::path file = root_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    return file;
}

void AssetWriter::record(const std::string& relativePath, const std::filesystem::path& file,
                         nlohmann::ordered_json entry) {
    // The file must be complete by now, as its size on disk is what gets counted. If this throws,
    // neither the total nor the entry changes.
    std::uintmax_t bytes = std::filesystem::file_size(file);
    std::lock_guard lock(mutex_);
    totalBytes_ += bytes;
    files_[relativePath] = std::move(entry);
}

std::size_t AssetWriter::fileCount() const {
    std::lock_guard lock(mutex_);
    // Counts names from the moment they are claimed, while the byte total grows only once a file
    // is recorded.
    return files_.size();
}

std::uintmax_t AssetWriter::totalBytes() const {
    std::lock_guard lock(mutex_);
    return totalBytes_;
}

void AssetWriter::image(const std::string& relativePath, const Canvas& canvas,
                        nlohmann::ordered_json details) {
    std::filesystem::path file = prepare(relativePath);
    savePng(canvas, file);
    nlohmann::ordered_json entry = {{"type", "image"}, {"size", {canvas.width(), canvas.height()}}};
    // Adds the caller's details after the basic keys; a detail named "type" or "size" would
    // replace the value set here.
    entry.update(details);
    record(relativePath, file, std::move(entry));
}

void AssetWriter::sound(const std::string& relativePath, const std::vector<float>& samples,
                        bool loops) {
    std::filesystem::path file = prepare(relativePath);
    // The extension picks the format: exactly ".ogg" is compressed, and anything else is written
    // as a one-channel WAV.
    if (file.extension() == ".ogg") {
        saveOgg(samples, file);
    } else {
        engine::WavWriter wav(file, 1, kSampleRate);
        wav.Append(samples);
        // Throws before record is reached, so a sound that failed to save never gets its details
        // listed.
        if (!wav.Finish())
            throw std::runtime_error(wav.Error());
    }
    // One channel makes the length samples over rate. At 44100 a second, 50000 samples last
    // 1.13378 seconds and are listed as 1.134.
    double seconds = static_cast<double>(samples.size()) / kSampleRate;
    record(relativePath, file,
           {{"type", "sound"},
            {"sampleRate", kSampleRate},
            {"samples", samples.size()},
            {"seconds", std::round(seconds * 1000.0) / 1000.0},
            {"loop", loops}});
}

void AssetWriter::finish() {
    std::lock_guard lock(mutex_);
    nlohmann::ordered_json manifest = {
        {"generator", "tools/assetgen"},
        {"pixelsPerMetre", kPixelsPerMetre},
        {"conventions",
         {{"size", "image size in pixels, [width, height]"},
          {"worldSize", "intended size in the world in metres, [width, height]"},
          {"pivot",
           "origin of the sprite as a fraction of the image from its top-left corner, y down"},
          {"metres", "other positions in metres from the pivot, x right, y up"},
          {"slice", "nine-slice insets in pixels, [left, top, right, bottom]"},
          {"facing", "sprites face right"}}},
        {"files", nlohmann::ordered_json::object()}};
    for (const auto& [path, entry] : files_) {
        manifest["files"][path] = entry;
    }
    std::filesystem::path file = root_ / "manifest.json";
    std::ofstream stream(file);
    stream << manifest.dump(2) << '\n';
    // One check covers opening and writing, because a stream that failed to open stays in its
    // failed state.
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace assetgen
