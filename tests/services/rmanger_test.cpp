/*
 * Drives the review prompt through a scripted backend, so that requests and launches can be
 * counted, held back or made to fail. ReviewWorld hands the backend to a ReviewService in the
 * engine and puts the prompt on an inactive object. A test sets the script first, then activates
 * the object and runs frames for the flow to advance.
 */
#include "services/rmanger.h"
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "sdk/ReviewBackends.h"

namespace {

using servicestest::MakeWorld;
using servicestest::ServicesWorld;

struct ReviewWorld {
    ServicesWorld world = MakeWorld();
    // Both pointers only observe: the service owns the backend and the engine owns the component,
    // so they are valid while the engine lives.
    sdk::ScriptedReviewBackend* backend = nullptr;
    services::rmanger* prompt = nullptr;

    // The level scene's "Rateing": inactive until the player answers rate.
    ReviewWorld() {
        auto scripted = std::make_unique<sdk::ScriptedReviewBackend>();
        backend = scripted.get();
        world.engine->AddSystem(std::make_unique<sdk::ReviewService>(std::move(scripted)));
        auto& rateing = world.engine->CreateObject("Rateing");
        // Deactivated before the component is added, so that adding it does not count as the first
        // enable.
        rateing.SetActive(false);
        prompt = &rateing.AddComponent<services::rmanger>();
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k)
            world.engine->Frame();
    }
};

TEST(rmanger, FirstEnableRequestsThenLaunchesAndClearsTheGrantOnce) {
    ReviewWorld w;
    // With the launch held open, the grant can be seen before FinishLaunches lets the flow clear
    // it.
    w.backend->holdLaunches = true;
    w.Frames(3);
    EXPECT_EQ(w.backend->Requests(), 0);

    w.prompt->GetObject().SetActive(true);
    w.Frames(3);
    EXPECT_TRUE(w.prompt->_reviewManager.has_value());
    EXPECT_EQ(w.backend->Requests(), 1);
    EXPECT_EQ(w.backend->Launches(), 1);
    EXPECT_TRUE(w.prompt->_playReviewInfo.has_value());

    w.backend->FinishLaunches();
    w.Frames(2);
    EXPECT_FALSE(w.prompt->_playReviewInfo.has_value());

    w.prompt->GetObject().SetActive(false);
    w.prompt->GetObject().SetActive(true);
    w.Frames(3);
    EXPECT_EQ(w.backend->Requests(), 1);
}

TEST(rmanger, EndsSilentlyWhenTheRequestOrTheLaunchFails) {
    for (const bool requestFails : {true, false}) {
        SCOPED_TRACE(requestFails ? "request fails" : "launch fails");
        ReviewWorld w;
        (requestFails ? w.backend->requestResult : w.backend->launchResult) =
            sdk::ReviewError::Internal;
        w.prompt->GetObject().SetActive(true);
        w.Frames(4);
        // A failed request leaves nothing to launch, while a failed launch has still been counted
        // once.
        EXPECT_EQ(w.backend->Launches(), requestFails ? 0 : 1);
        EXPECT_FALSE(w.prompt->_playReviewInfo.has_value());
    }
}

TEST(rmanger, WithoutAReviewServiceTheFlowEndsAtOnce) {
    ServicesWorld world = MakeWorld();
    auto& prompt = world.engine->CreateObject("Rateing").AddComponent<services::rmanger>();
    world.engine->Frame();
    EXPECT_FALSE(prompt._playReviewInfo.has_value());
    EXPECT_EQ(world.engine->GetScheduler().RoutineCount(), 0u);
}

}  // namespace
