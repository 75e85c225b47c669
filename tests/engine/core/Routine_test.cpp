/*
 * Checks when coroutine routines and calls delayed by name resume, and what stops them, by
 * stepping an engine frame by frame. A component records a mark after each wait, and the tests
 * compare the marks with the number of frames run. Time scale, deactivation and destruction are
 * changed between frames, or from inside a routine, to see which waits hold, go on or are dropped.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

using namespace coretest;
using engine::Routine;

namespace {

// Writes a mark after each kind of wait so a test can see when it resumed.
class Waiter : public engine::Component {
  public:
    std::vector<std::string> marks;
    Routine GameWait(double s) {
        co_await engine::Wait(s);
        marks.push_back("game");
    }
    Routine RealWait(double s) {
        co_await engine::WaitRealtime(s);
        marks.push_back("real");
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            co_await engine::NextFrame();
            marks.push_back("frame");
        }
    }
    Routine DeactivatesItself() {
        co_await engine::NextFrame();
        // Stops the routine that is running at this moment, so it can only be dropped at its next
        // wait and not in the middle of this stretch.
        GetObject().SetActive(false);
        marks.push_back("after deactivate");  // the routine still finishes this stretch
        co_await engine::NextFrame();
        marks.push_back("never");
    }
    Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    }
};

struct RoutineTest : ::testing::Test {
    // The members are initialized in this order and each one needs the one before it, so they must
    // not be rearranged.
    std::unique_ptr<engine::Engine> e = MakeEngine(0.1);
    engine::Object& object = e->CreateObject("W");
    Waiter& w = object.AddComponent<Waiter>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            e->Frame();
    }
};

}  // namespace

TEST_F(RoutineTest, GameTimeWaitHoldsWhileTimeScaleIsZeroAndRealTimeWaitDoesNot) {
    e->Frame();
    w.StartRoutine(w.GameWait(0.3));
    w.StartRoutine(w.RealWait(0.3));
    e->SetTimeScale(0.f);
    Frames(10);
    EXPECT_EQ(w.marks, (std::vector<std::string>{"real"}));
    e->SetTimeScale(1.f);
    // Two frames of 0.1 s fall short of the 0.3 s wait and the third completes it, so the ten
    // frames at scale zero counted for nothing.
    Frames(2);
    EXPECT_EQ(w.marks, (std::vector<std::string>{"real"}));
    Frames(1);
    EXPECT_EQ(w.marks, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    e->Frame();
    w.StartRoutine(w.Frames());
    // Started between frames counts as started in the coming one, as from an Update.
    e->Frame();
    EXPECT_EQ(w.marks.size(), 0u);
    e->Frame();
    EXPECT_EQ(w.marks.size(), 1u);
    // The count is 0 after the first frame and 1 after the second. Two of these five bring it to
    // 3, then the routine ends and leaves the scheduler.
    Frames(5);
    EXPECT_EQ(w.marks.size(), 3u);
    EXPECT_EQ(e->GetScheduler().RoutineCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    e->Frame();
    w.StartRoutine(w.DeactivatesItself());
    Frames(4);
    EXPECT_EQ(w.marks, (std::vector<std::string>{"after deactivate"}));
    EXPECT_EQ(e->GetScheduler().RoutineCount(), 0u);

    object.SetActive(true);
    w.StartRoutine(w.GameWait(1));
    e->Destroy(object);
    // Runs well past the 1 s wait, so a routine that outlived its owner would have resumed by now.
    Frames(20);
    EXPECT_EQ(e->GetScheduler().RoutineCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectOrThrowingIsLoggedNotFatal) {
    engine::LogCapture log;
    e->Frame();
    w.StartRoutine(w.Throws());
    Frames(2);
    EXPECT_TRUE(log.ContainsError("boom"));
    object.SetActive(false);
    // An id of 0 means that nothing was started.
    EXPECT_EQ(w.StartRoutine(w.GameWait(1)), 0u);
    EXPECT_TRUE(log.ContainsError("inactive"));
}

TEST(DelayedCall, RunsByNameInGameTimeAndCanBeCancelled) {
    auto e = MakeEngine(0.1);
    auto& r = e->CreateObject("R").AddComponent<Recorder>();
    e->Frame();
    // Due at 0.25 s: two frames reach 0.2 s and the third passes it.
    r.Invoke("Bump", 0.25f);
    r.InvokeRepeating("Add", 0.1f, 0.1f);  // int operations get 0 from a delayed call
    EXPECT_TRUE(r.IsInvoking("Bump"));
    e->Frame();
    e->Frame();
    EXPECT_EQ(r.counter, 0);
    e->Frame();
    EXPECT_EQ(r.counter, 1);
    EXPECT_FALSE(r.IsInvoking("Bump"));
    EXPECT_TRUE(r.IsInvoking("Add"));
    r.CancelInvoke("Add");
    EXPECT_FALSE(r.IsInvoking("Add"));

    r.Invoke("Bump", 0.1f);
    e->SetTimeScale(0.f);
    for (int i = 0; i < 5; ++i)
        e->Frame();
    EXPECT_EQ(r.counter, 1);
    r.CancelInvoke();
    e->SetTimeScale(1.f);
    for (int i = 0; i < 5; ++i)
        e->Frame();
    EXPECT_EQ(r.counter, 1);

    engine::LogCapture log;
    // An unknown name is reported by Invoke itself, before another frame runs.
    r.Invoke("NoSuchOperation", 0.f);
    EXPECT_TRUE(log.ContainsError("NoSuchOperation"));
}
