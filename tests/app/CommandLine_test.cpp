/*
 * Feeds argument lists to ParseCommandLine and checks both halves of its result: the options
 * filled in and the error text, which is empty when the list was accepted. One test passes a long
 * list that uses the options together, the other walks a table of bad lists and looks for a
 * telling phrase in each error. The lists hold no program name, and nothing here starts an engine.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using app::ParseCommandLine;

TEST(CommandLineTest, ReadsEveryOption) {
    // Values follow their option as the next argument or after "=", and a later one of a
    // single value replaces the earlier.
    const auto parsed = ParseCommandLine({"--headless",
                                          "--scene",
                                          "Level",
                                          "--frames=5",
                                          "--frames",
                                          "600",
                                          "--profile=p.db",
                                          "--seed",
                                          "7",
                                          "--input",
                                          "-t.json",
                                          "--autopilot",
                                          "--report",
                                          "r.json",
                                          "--screenshot-at",
                                          "2.5:start.png",
                                          "--screenshot-at=10:end.png",
                                          "--set",
                                          "Coins=500",
                                          "--set=Level0=-1",
                                          "--ads",
                                          "ads.json",
                                          "--frame-stats",
                                          "--uncapped",
                                          "--verbose",
                                          "--audio-out",
                                          "mix.WAV",
                                          "--renderer",
                                          "software"});
    // Stops here on a rejected list and prints the parser's message, as the options would mean
    // little after an error.
    ASSERT_EQ(parsed.error, "");
    const app::Options& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "Level");
    // "--frames=5" came first and "--frames 600" replaced it, across the two ways of writing a
    // value.
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.profile, "p.db");
    EXPECT_EQ(o.seed, 7u);
    // A value may begin with a dash: the argument after an option that needs one is taken as it
    // stands.
    EXPECT_EQ(o.inputTimeline, "-t.json");
    EXPECT_TRUE(o.autopilot);
    EXPECT_EQ(o.report, "r.json");
    // Unlike single values, screenshots and settings add up, in the order given.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_DOUBLE_EQ(o.screenshots[0].at, 2.5);
    EXPECT_EQ(o.screenshots[1].file, "end.png");
    ASSERT_EQ(o.settings.size(), 2u);
    EXPECT_EQ(o.settings[0].key, "Coins");
    EXPECT_EQ(o.settings[1].key, "Level0");
    // "--set=Level0=-1" is split twice: the first "=" ends the option, the next one ends the key,
    // and -1 is left as the value.
    EXPECT_EQ(o.settings[1].value, -1);
    EXPECT_EQ(o.adsFile, "ads.json");
    EXPECT_TRUE(o.frameStats);
    EXPECT_TRUE(o.uncapped);
    EXPECT_TRUE(o.verbose);
    // The ending is matched without regard to case, and the recording is accepted because
    // --headless is in the list too.
    EXPECT_EQ(o.audioOut, "mix.WAV");
    EXPECT_EQ(o.painter, engine::PainterChoice::Software);
    EXPECT_EQ(ParseCommandLine({"--renderer", "gpu"}).options.painter, engine::PainterChoice::Gpu);
    EXPECT_EQ(ParseCommandLine({}).options.painter, engine::PainterChoice::Automatic);
}

TEST(CommandLineTest, RejectsBadValuesWithTheOptionNamed) {
    struct Case {
        std::vector<std::string> args;
        // A part of the expected message, not the whole, so the wording around it can change.
        std::string mentions;
    };
    // The odd numbers each probe a limit. C's strtod would take " 1", "0x10" and "inf", and 1e999
    // is too large for a double, so a plain conversion is not enough to reject them. 2147483648 is
    // one more than the largest 32-bit int.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--headless", "--frames="}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames=1e3"}, "--frames needs a whole number of frames, got '1e3'"},
        {{"--seed", "x"}, "--seed"},
        {{"--screenshot-at", "shot.png"}, "SECONDS:FILE"},
        {{"--screenshot-at", "-1:shot.png"}, "SECONDS:FILE"},
        {{"--screenshot-at", " 1:shot.png"}, "SECONDS:FILE"},
        {{"--screenshot-at", "1s:shot.png"}, "SECONDS:FILE"},
        {{"--screenshot-at", "0x10:shot.png"}, "SECONDS:FILE"},
        {{"--screenshot-at", "inf:shot.png"}, "SECONDS:FILE"},
        {{"--screenshot-at", "1e999:shot.png"}, "SECONDS:FILE"},
        {{"--screenshot-at", "1:../shot.png"}, "without folders"},
        {{"--screenshot-at", "1:/tmp/shot.png"}, "without folders"},
        {{"--screenshot-at", "1:shot.jpg"}, "ending in .png, got 'shot.jpg'"},
        {{"--screenshot-at", "1:.png"}, "ending in .png"},
        {{"--headless", "--audio-out", "mix.mp3"}, "ending in .wav, got 'mix.mp3'"},
        {{"--audio-out", "mix.wav"}, "--audio-out records a headless run"},
        {{"--set", "Coins"}, "KEY=INT"},
        {{"--set", "=5"}, "KEY=INT"},
        {{"--set", "Coins=2147483648"}, "32-bit"},
        {{"--ads"}, "--ads needs a value"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--renderer", "opengl"}, "--renderer needs gpu or software, got 'opengl'"},
        {{"--headless", "Level"}, "unknown option 'Level'"},
        {{"--headless=no"}, "--headless takes no value, got 'no'"},
        {{"--frame-stats"}, "--frame-stats needs --report"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseCommandLine(c.args);
        // No phrase in the table is empty, so a list that is wrongly accepted fails here as well:
        // its empty error contains none of them.
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos)
            << c.args[0] << " gave: " << parsed.error;
    }
}

}  // namespace
