/*
 * Follows the connectivity gate along a timeline of real seconds, with reachability forced on or
 * off by the test. Results are read from three places: the "Error" and "Success" lines in the
 * captured log, the active state of the panel, and the gate's public waitTime and Running. The
 * first check comes at 5 s; a failure shows the panel and stops the chain until Retry, while a
 * success hides it and repeats every 10 s. The last test reloads the scene and expects the first
 * gate to remain the only one.
 */
#include "services/CheckInternet.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/core/Log.h"

namespace {

using servicestest::MakeWorld;
using servicestest::ServicesWorld;

// Compares whole lines, so a longer message that merely contains the text is not counted.
int CountLines(const engine::LogCapture& log, std::string_view text) {
    int n = 0;
    for (const auto& line : log.Lines())
        n += line.text == text;
    return n;
}

// Plain pointers to objects the engine owns, valid only while the world lives.
struct Gate {
    services::CheckInternet* gate;
    engine::Object* panel;
};

// A gate with its panel as a child, as the menu scene has it; created before the first frame.
Gate MakeGate(ServicesWorld& world, bool panelShown) {
    auto& root = world.engine->CreateObject("Gate");
    auto& panel = world.engine->CreateObject("Offline", &root);
    panel.SetActive(panelShown);
    auto& gate = root.AddComponent<services::CheckInternet>();
    gate.PanelToShow = &panel;
    return {&gate, &panel};
}

TEST(CheckInternet, OfflineTimelineRunsOnRealTimeWhilePaused) {
    ServicesWorld world = MakeWorld();
    engine::LogCapture log;
    world.engine->App().SetReachabilityOverride(false);
    // Game time stands still from here on, so a check that still happens must be running on real
    // time; the last line of the test confirms that game time never moved.
    world.engine->SetTimeScale(0.f);
    const Gate g = MakeGate(world, false);

    world.RunUntil(4.9);
    EXPECT_TRUE(g.gate->Running);
    EXPECT_FALSE(g.panel->ActiveSelf());
    world.RunUntil(5.02);
    EXPECT_TRUE(g.panel->ActiveSelf());
    EXPECT_FALSE(g.gate->Running);
    EXPECT_TRUE(log.ContainsError("Error"));

    // The chain has stopped: nothing is checked again without the player.
    world.RunUntil(40.0);
    EXPECT_EQ(CountLines(log, "Error"), 1);

    // Two presses within 0.1 s make one check, 0.1 s after the first.
    g.gate->Retry();
    world.engine->Frame();
    g.gate->Retry();
    EXPECT_FLOAT_EQ(g.gate->waitTime, 0.1f);
    // Long enough for a second check from the later press to show up. The count of two is the
    // check at 5 s plus a single one for both presses.
    world.RunUntil(40.3);
    EXPECT_EQ(CountLines(log, "Error"), 2);
    EXPECT_TRUE(g.panel->ActiveSelf());

    world.engine->App().SetReachabilityOverride(true);
    g.gate->Retry();
    const double pressed = world.Now();
    world.RunUntil(pressed + 0.06);
    EXPECT_TRUE(g.panel->ActiveSelf());
    world.RunUntil(pressed + 0.12);
    EXPECT_FALSE(g.panel->ActiveSelf());
    EXPECT_EQ(CountLines(log, "Success"), 1);
    EXPECT_FLOAT_EQ(g.gate->waitTime, 10.f);
    EXPECT_TRUE(g.gate->Running);

    // Back online: every 10 s of real time, paused or not.
    world.RunUntil(pressed + 0.12 + 20.0);
    // One success about 0.1 s after the press, then one 10 s and one 20 s after that.
    EXPECT_EQ(CountLines(log, "Success"), 3);
    EXPECT_EQ(world.engine->GetTime().time, 0.0);
}

TEST(CheckInternet, OnlineChecksHideThePanelAndIgnoreRetry) {
    ServicesWorld world = MakeWorld();
    engine::LogCapture log;
    world.engine->App().SetReachabilityOverride(true);
    // The panel starts visible, so finding it hidden is the work of the check.
    const Gate g = MakeGate(world, true);

    world.RunUntil(5.02);
    EXPECT_FALSE(g.panel->ActiveSelf());
    EXPECT_EQ(CountLines(log, "Success"), 1);

    g.gate->Retry();
    // Online, Retry must not shorten the wait to 0.1 s: the next check stays at 15 s, 10 s after
    // the first.
    EXPECT_FLOAT_EQ(g.gate->waitTime, 10.f);
    world.RunUntil(14.9);
    EXPECT_EQ(CountLines(log, "Success"), 1);
    world.RunUntil(15.02);
    EXPECT_EQ(CountLines(log, "Success"), 2);
}

TEST(CheckInternet, OneGateSurvivesEveryLoadOfItsScene) {
    ServicesWorld world = MakeWorld();
    ASSERT_FALSE(world.engine->LoadSceneNow(0).has_value());
    world.engine->Frame();
    auto* first = world.engine->FindObjectOfType<services::CheckInternet>(true);
    ASSERT_NE(first, nullptr);

    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(world.engine->LoadScene(0));
        world.engine->Frame();
        world.engine->Frame();
    }
    const auto gates = world.engine->FindObjectsOfType<services::CheckInternet>(true);
    ASSERT_EQ(gates.size(), 1u);
    // The same pointer as before the loads, so the original survived and was not replaced by a
    // newer copy.
    EXPECT_EQ(gates[0], first);
    EXPECT_NE(first->PanelToShow.Get(), nullptr);
}

}  // namespace
