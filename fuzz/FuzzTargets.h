#pragma once
// What each fuzzer feeds its input to, shared by the libFuzzer programs and the test that
// replays their corpus: the paths the game reads scene and prefab data, input timelines, the
// project file and replay files through, followed by a few frames of what they made. Each returns
// for any input, good or bad (bad data is a DataError, logged and dropped); a crash, a hang, a
// sanitizer report or any other exception is a fault.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// The input as a scene of the game (build index 0), then as a prefab instantiated in it.
void LoadScene(const std::uint8_t* data, std::size_t size);
// The input as an --input timeline, played for a few frames.
void PlayTimeline(const std::uint8_t* data, std::size_t size);
// The input as the project file, with an engine and its physics made from it.
void ReadProject(const std::uint8_t* data, std::size_t size);
// The input as a replay file: as it is, and with its checksum made right so that what stands
// behind the checksum is read too. What reads is written again and must read the same, and is
// verified over its first steps as the level's own data.
void ReadReplay(const std::uint8_t* data, std::size_t size);
// The input as a level file of the player's, read, written back and read again (which must give
// the same level), then built as the level scene builds it.
void ReadLevel(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
