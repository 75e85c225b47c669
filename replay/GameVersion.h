#pragma once
// The version of the game, from the build ("1.0.0"). A replay names the version that recorded it
// and is played only by the same one: another version's physics may differ.
namespace replay {
const char* GameVersion();
}
