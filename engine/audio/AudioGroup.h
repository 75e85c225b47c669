#pragma once

namespace engine {

// What a sound source is for, so the player can set the music and the effects apart: each
// group has a volume of its own (Audio::SetGroupVolume) on top of the sources' own volumes.
enum class AudioGroup { Effects, Music, Count };

}  // namespace engine
