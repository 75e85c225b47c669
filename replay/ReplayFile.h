#pragma once
// The replay file: a few dozen bytes of header, the controls of every physics step as runs of
// equal controls, and a checksum. Version 1 is laid out in docs/REPLAYS.md. Reading checks
// everything before it trusts anything: a file that is not a whole, undamaged replay of a
// version this game reads is refused with what is wrong and at which byte.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "replay/Replay.h"

namespace replay {

class ReplayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::uint8_t kFormatVersion = 1;
// The longest run a file may hold: an hour of physics steps of 0.02 s.
inline constexpr int kMaxSteps = 180'000;
// No replay of that length comes near this; anything bigger is not read at all.
inline constexpr std::size_t kMaxFileBytes = 1 << 20;

std::vector<std::uint8_t> Encode(const Replay& replay);
// The checksum that ends a file, of the bytes before it (CRC-32).
std::uint32_t Checksum(std::span<const std::uint8_t> bytes);
// Throws ReplayError, naming the byte at fault.
Replay Decode(std::span<const std::uint8_t> bytes);

// Reads a replay file given by the player: only a regular file (never a pipe or a device, which
// could block or never end), at most kMaxFileBytes. Throws ReplayError naming the file.
Replay ReadReplayFile(const std::filesystem::path& file);

}  // namespace replay
