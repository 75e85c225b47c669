#pragma once
// Whether the level being played is a replay. Set before the replay's scene loads and cleared
// when the replay is left, so that the level's own code, which cannot tell a replay from a run,
// keeps its panels, analytics and ads to itself while one plays (the replay plays on a copy of
// the profile, so what it writes there is lost with it).
namespace replay {

struct ReplayMode {
    inline static bool playing = false;
};

}  // namespace replay
