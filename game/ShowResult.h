#pragma once

namespace game {

// How a video of the second ad network ended.
enum class ShowResult { Failed, Skipped, Finished };

}  // namespace game
