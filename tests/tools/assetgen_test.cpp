// Checks the folder the asset generator wrote during the build.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/SoundFile.h"

namespace {

const std::string kRoot = TT_ASSET_DIR;

// Reads the file again on each call. A missing or malformed manifest makes parse throw, which
// fails the calling test.
nlohmann::json manifest() {
    std::ifstream in(kRoot + "/manifest.json");
    return nlohmann::json::parse(in);
}

// Decoded as the game decodes it.
engine::Pcm16 loadSound(const std::string& path) {
    engine::Pcm16 sound;
    std::string why;
    if (!engine::DecodeSoundFile(path, sound, why)) {
        // Does not stop the caller, which goes on with whatever was decoded; the message names the
        // file and the reason.
        ADD_FAILURE() << path << ": " << why;
    }
    return sound;
}

// Turns raw bytes into 16-bit samples by copying, which needs no alignment of the byte buffer. The
// division rounds down, so 5 bytes would give 2 samples.
std::vector<std::int16_t> samplesOf(const engine::Pcm16& sound) {
    std::vector<std::int16_t> samples(sound.bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), sound.bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

TEST(AssetgenTest, EveryListedFileDecodesAtItsListedSize) {
    // Kept by value, because the manifest is a temporary that is gone after this statement and a
    // reference into it would dangle.
    nlohmann::json files = manifest()["files"];
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const auto& [path, entry] : files.items()) {
        SCOPED_TRACE(path);
        std::string file = kRoot + "/" + path;
        if (entry["type"] == "image") {
            // The deleter frees the surface on every way out, including the early return of a
            // failed ASSERT.
            std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(IMG_Load(file.c_str()),
                                                                           &SDL_FreeSurface);
            ASSERT_TRUE(image) << IMG_GetError();
            EXPECT_EQ(image->w, entry["size"][0].get<int>());
            EXPECT_EQ(image->h, entry["size"][1].get<int>());
        } else {
            // Whatever is not an image is taken to be a sound.
            engine::Pcm16 sound = loadSound(file);
            EXPECT_EQ(sound.frequency, 44100);
            EXPECT_EQ(sound.channels, 1);
            // With one channel, each 16-bit value is one sample, so the decoded count can be
            // compared directly with the listed one. This holds for compressed sounds too.
            EXPECT_EQ(samplesOf(sound).size(), entry["samples"].get<std::size_t>());
        }
    }
}

TEST(AssetgenTest, TheGameFindsEveryAssetItNeeds) {
    std::vector<std::string> required;
    // Four vehicles with four pictures each make 16 paths, from vehicle0_body.png to
    // vehicle3_preview.png.
    for (int v = 0; v < 4; ++v) {
        for (const char* part : {"body", "wheel", "wreck", "preview"}) {
            required.push_back("sprites/vehicles/vehicle" + std::to_string(v) + "_" + part +
                               ".png");
        }
    }
    for (const char* part :
         {"head", "torso", "upper_arm", "lower_arm", "upper_leg", "lower_leg", "foot"}) {
        required.push_back(std::string("sprites/rider/") + part + ".png");
    }
    const char* backgrounds[] = {"bg0_meadow", "bg1_desert",        "bg2_snow",  "bg3_night_city",
                                 "bg4_forest", "bg5_canyon_sunset", "bg6_beach", "bg7_moon"};
    for (const char* bg : backgrounds) {
        // The empty suffix asks for the plain picture, such as bg0_meadow.png, beside its three
        // layers. Eight backgrounds therefore need 32 files.
        for (const char* layer : {"", "_far", "_mid", "_near"}) {
            required.push_back(std::string("sprites/backgrounds/") + bg + layer + ".png");
        }
    }
    for (const char* button :
         {"gas", "brake", "lean_back", "lean_forward", "pause", "play", "home", "restart", "next",
          "back", "settings", "sound_on", "sound_off", "buy", "video"}) {
        required.push_back(std::string("sprites/ui/buttons/") + button + ".png");
    }
    for (const char* icon : {"coin", "fuel", "lock", "star"}) {
        required.push_back(std::string("sprites/ui/icons/") + icon + ".png");
    }
    for (int p = 0; p < 4; ++p) {
        required.push_back("sprites/ui/promo/promo" + std::to_string(p) + ".png");
    }
    for (const char* sound :
         {"engine_loop.wav", "click.wav", "coin.wav", "fuel.wav", "explosion.ogg",
          "countdown_tick.wav", "countdown_beep.wav", "music_menu.ogg", "music_level.ogg"}) {
        required.push_back(std::string("sounds/") + sound);
    }
    required.insert(
        required.end(),
        {"sprites/pickups/coin25.png", "sprites/pickups/coin50.png", "sprites/pickups/fuel.png",
         "sprites/props/crate.png", "sprites/props/explosive_crate.png",
         "sprites/props/finish_flag.png", "sprites/props/arch.png", "sprites/props/snowflake.png",
         "sprites/terrain/dirt.png", "sprites/terrain/grass_edge.png",
         "sprites/ui/panels/panel.png", "sprites/ui/title.png"});
    nlohmann::json files = manifest()["files"];
    // Looks only for names in the manifest; opening the files is left to the decoding test. EXPECT
    // lets one run name all the missing paths.
    for (const std::string& path : required) {
        EXPECT_TRUE(files.contains(path)) << path;
    }
}

// Played back to back, a loop must not jump at the join by more than it ever jumps between two
// neighbouring samples inside itself.
TEST(AssetgenTest, LoopsJoinWithoutAJump) {
    int loops = 0;
    nlohmann::json files = manifest()["files"];
    for (const auto& [path, entry] : files.items()) {
        // The type is asked first because the loop mark is written with sounds; reading it as a
        // bool from an entry without one would fail.
        if (entry["type"] != "sound" || !entry["loop"].get<bool>()) {
            continue;
        }
        SCOPED_TRACE(path);
        ++loops;
        const std::vector<std::int16_t> samples = samplesOf(loadSound(kRoot + "/" + path));
        // Guards front and back below, which need a sample to exist, and gives the loop neighbours
        // to compare.
        ASSERT_GT(samples.size(), 2u);
        int largestStep = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            // The subtraction is done in int, so even the widest step, from -32768 to 32767, is
            // held as 65535 without overflow.
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        }
        // If the largest inner step is 900, a join of 700 passes and one of 1200 fails.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
    }
    // Without the count, losing the loop marks would leave nothing to check and the test would
    // still pass. Adding or removing a loop means changing this number.
    EXPECT_EQ(loops, 5);  // the engine, both pieces of music, and the bicycle's two
}

}  // namespace
