#pragma once
// An animator's state machine: states with a clip each, bool parameters with defaults, and
// transitions that fire when all their conditions hold. Loaded by path from a JSON file:
//
//   {"parameters": {"open": false},
//    "defaultState": "Closed",
//    "states": [{"name": "Closed", "clip": {...}}, {"name": "Open", "clip": {...}}],
//    "transitions": [{"from": "Closed", "to": "Open", "when": {"open": true}},
//                    {"from": "Any", "to": "Closed", "when": {"open": false}, "exitTime": 1}]}
//
// "exitTime" (optional) holds a transition until the state has played that share of its clip.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/JsonFile.h"
#include "engine/render/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<std::pair<std::string, bool>> conditions;
    std::optional<float> exitTime;
};

class AnimatorController final : public Asset {
  public:
    std::map<std::string, bool, std::less<>> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    int FindState(std::string_view name) const;

    // Checks states, parameters and transitions; throws DataError naming `file` and the place.
    static std::shared_ptr<AnimatorController> FromJson(const Json& j, const std::string& file);
};

}  // namespace engine
