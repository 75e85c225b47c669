#pragma once
// Builds a level document into what the level scene plays, laid out as the shipped levels
// are: its content in parts of about the catalogue's part length (the ground, the pickups and
// the set pieces, the catalogue's prefabs with the theme's colours, the hidden switches of the
// moving ones), built as the vehicle comes near; and its scenery, built with it (the finish
// arch, the checkpoint, the theme's background layers and weather, moved to where the level
// lies).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonFile.h"
#include "engine/core/Vec2.h"

namespace engine {
class Assets;
}

namespace game {

class SetPieceCatalog;
struct LevelDocument;

struct BuiltLevel {
    struct Part {
        float from = 0.f;  // the stretch of the level it holds
        float to = 0.f;
        engine::Json content;  // a prefab description
    };

    engine::Vec2 start;   // where the vehicle is dropped
    engine::Vec2 finish;  // the finish line on the road
    int picture = 0;      // the background picture of the theme
    std::vector<Part> parts;
    engine::Json scenery;
};

// Throws engine::DataError naming `shownName` and the place in the document when the level has
// a fault (the first of CheckLevel's), or when a prefab it needs cannot be read. `driveFrom`
// drops the vehicle at that x rather than at the start.
BuiltLevel BuildLevel(const LevelDocument& level, const std::string& shownName,
                      const SetPieceCatalog& catalog, engine::Assets& assets,
                      std::optional<float> driveFrom = std::nullopt);

}  // namespace game
