#pragma once
// What each quality level changes in the picture. The project file may override the defaults in
// "render": {"quality": [{"linearFiltering": false, "particleScale": 0.3,
// "backgroundLayers": 1, "lineSmoothing": false}, ...]}, one entry per level.
#include <vector>

#include "engine/core/JsonFile.h"

namespace engine {

struct QualityLevel {
    bool linearFiltering = true;  // else nearest-pixel sampling
    float particleScale = 1.f;    // share of each particle system's count that is emitted
    int backgroundLayers = 3;     // background layers drawn, nearest first
    bool lineSmoothing = true;    // soft, anti-aliased edges on lines and grass edges
};

// The levels for `levelCount` quality levels: the defaults for Low, Medium and High (higher
// levels repeat High), then any overrides from the "render" section. Throws DataError on a
// malformed section.
std::vector<QualityLevel> ReadQualityLevels(const Json& renderSection, int levelCount,
                                            const std::string& file);

}  // namespace engine
