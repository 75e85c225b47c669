#pragma once
// The project file: build table, tags, sorting layers, quality levels, time and physics
// settings, and configured identifiers and addresses.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonFile.h"

namespace engine {

struct SceneEntry {
    int index = 0;
    std::string name;
    std::string file;  // relative to the data folder
};

struct ProjectSettings {
    std::string title;  // the window's, "title" in the file
    std::vector<SceneEntry> scenes;
    std::vector<std::string> tags;
    std::vector<std::string> sortingLayers;
    std::vector<std::string> qualityLevels;
    int defaultQualityLevel = 1;
    float fixedStep = 0.02f;
    int maxStepsPerFrame = 8;
    float maxDeltaTime = 0.1f;
    double headlessFrameSeconds = 1.0 / 60.0;
    // Sections that other modules read themselves ("physics", "render", ...).
    Json sections = Json::object();
    // Configured identifiers and addresses, by name.
    Json settings = Json::object();

    // Reads and checks the file; throws DataError naming what is wrong and where.
    static ProjectSettings Load(const std::filesystem::path& file);
    static ProjectSettings FromJson(const Json& j, const std::string& fileName);

    const SceneEntry* FindScene(int index) const;
    const SceneEntry* FindScene(std::string_view name) const;
    bool HasTag(std::string_view tag) const;
    // A configured text setting ("packageId", "privacyPolicyUrl", ...), if present.
    std::optional<std::string> Setting(std::string_view name) const;
    // Every text value under `settings`, at any depth: the addresses the game may open.
    std::vector<std::string> SettingTexts() const;
};

}  // namespace engine
