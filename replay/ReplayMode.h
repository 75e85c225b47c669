#pragma once
// Whether the level being played is a replay. Set before the replay's scene loads and cleared
// when the replay is left, so that the level's own code, which cannot tell a replay from a run,
// keeps its panels, analytics and ads to itself while one plays (the replay plays on a copy of
// the profile, so what it writes there is lost with it).
namespace replay {

struct ReplayMode {
    inline static bool playing = false;
    // The replay is played unseen, in the place of a level that loads (a ghost's run, followed
    // for its poses).
    inline static bool unseen = false;
    // The game and real seconds that went by in replays played unseen: scripted runs (input
    // timelines, screenshots at game times) leave them out of their own time.
    inline static double unseenGameSeconds = 0.0;
    inline static double unseenRealSeconds = 0.0;
};

}  // namespace replay
