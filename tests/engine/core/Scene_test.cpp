/*
 * Drives scene loading, prefabs, object lookup and weak handles through a whole engine.
 * LoadSceneNow acts at once, while LoadScene and LoadSceneAsync only take a request that the next
 * Frame carries out, so the tests check the state on both sides of that call. Weak handles are
 * used to watch objects across a switch, since a raw pointer to a destroyed object could not be
 * tested.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneLoad.h"

using namespace coretest;
using engine::Object;

TEST(Scenes, PlainLoadSwitchesAtTheEndOfTheFrameAndKeepsSurvivors) {
    auto e = MakeEngine();
    // The result is an optional error, so false means success; LoadScene below is the other way
    // round and returns true when it accepts the request.
    ASSERT_FALSE(e->LoadSceneNow(0));
    e->Frame();
    Object& keeper = e->CreateObject("Keeper");
    auto& kept = keeper.AddComponent<Recorder>();
    e->DontDestroyOnLoad(keeper);
    engine::Weak<Object> a = e->Find("A");

    ASSERT_TRUE(e->LoadScene("Second"));
    EXPECT_EQ(e->ActiveSceneName(), "First");
    EXPECT_TRUE(a);
    e->Frame();
    EXPECT_EQ(e->ActiveSceneName(), "Second");
    EXPECT_EQ(e->ActiveSceneIndex(), 1);
    EXPECT_FALSE(a);
    EXPECT_NE(e->Find("X"), nullptr);
    // The same address as before: the object itself was carried over, not copied into the new
    // scene.
    EXPECT_EQ(e->Find("Keeper"), &keeper);
    EXPECT_TRUE(kept.IsActiveAndEnabled());

    // Reload by name builds a fresh copy.
    engine::Weak<Object> x = e->Find("X");
    // Taken by handle first, because the new scene has an X as well and finding one by name would
    // not prove that the old one went.
    ASSERT_TRUE(e->LoadScene(e->ActiveSceneName()));
    e->Frame();
    EXPECT_FALSE(x);
    EXPECT_NE(e->Find("X"), nullptr);
    // An index with no scene behind it is refused at the call, without waiting for the frame.
    EXPECT_FALSE(e->LoadScene(17));
}

TEST(Scenes, AsynchronousLoadOnAVirtualClockSwitchesAtTheEndOfTheFrameThatAsked) {
    auto e = MakeEngine();
    ASSERT_FALSE(e->LoadSceneNow(0));
    auto load = e->LoadSceneAsync(1);
    EXPECT_FALSE(load->IsDone());
    // The old scene runs the whole frame, whatever the reading thread's speed, so headless
    // runs repeat frame for frame.
    e->Frame();
    ASSERT_TRUE(load->IsDone());
    // B belongs to the first scene, so its absence shows that the switch has already happened.
    EXPECT_EQ(e->Find("B"), nullptr);
    EXPECT_FALSE(load->Error());
    EXPECT_FLOAT_EQ(load->Progress(), 1.f);
    EXPECT_EQ(e->ActiveSceneName(), "Second");
}

TEST(Scenes, ABrokenSceneLeavesTheCurrentOneRunning) {
    auto e = MakeEngine();
    ASSERT_FALSE(e->LoadSceneNow(0));
    e->Frame();
    engine::LogCapture log;
    auto error = e->LoadSceneNow(2);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->File(), "scenes/broken.json");
    EXPECT_EQ(error->Pointer(), "/objects/0/components/0/counter");
    EXPECT_TRUE(log.ContainsError("expected an integer, got text"));
    EXPECT_EQ(e->ActiveSceneName(), "First");
    EXPECT_NE(e->Find("A"), nullptr);
    // The half-read scene left nothing behind.
    EXPECT_EQ(e->Find("Y"), nullptr);
    EXPECT_TRUE(JournalOf("Y:").empty());

    // Accepted although the scene is broken: the request only needs a known scene, and the fault
    // comes to light in the frame, which keeps the current one.
    ASSERT_TRUE(e->LoadScene(2));
    e->Frame();
    EXPECT_EQ(e->ActiveSceneName(), "First");
}

TEST(Scenes, PrefabsArePlacedWithOverridesAndInstantiatedAtRunTime) {
    auto e = MakeEngine();
    ASSERT_FALSE(e->LoadSceneNow(0));
    Object* coin = e->Find("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Tag(), "coin25");
    // The prefab's own value is 25, as the copy made below shows; the scene's override raises it
    // to 50 for this coin alone.
    EXPECT_EQ(coin->GetComponent<Recorder>()->counter, 50);
    // The reference leads to this coin's own child, so it was resolved inside the placed prefab.
    EXPECT_EQ(coin->GetComponent<Recorder>()->partner.Get(), coin->FindChild("Shine"));
    EXPECT_EQ(coin->FindChild("Shine")->GetComponent<Recorder>()->label, "CoinShine");
    EXPECT_FLOAT_EQ(coin->FindChild("Shine")->Position().y, 1.5f);

    auto prefab = e->GetAssets().Load<engine::Prefab>("prefabs/coin.json");
    ASSERT_TRUE(prefab);
    // Emptied so that the first entry for CoinPrefab can only come from the copy made next.
    Journal().clear();
    Object* copy = e->Instantiate(prefab, {7, 2}, 30.f);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Recorder>()->counter, 25);
    EXPECT_FLOAT_EQ(copy->Position().x, 7.f);
    EXPECT_FLOAT_EQ(copy->Rotation(), 30.f);
    EXPECT_EQ(JournalOf("CoinPrefab:").front(), "CoinPrefab:Awake");  // woken at once

    engine::LogCapture log;
    // A prefab that nests too deeply gives a null object and a logged error rather than an
    // exception.
    EXPECT_EQ(e->Instantiate(e->GetAssets().Load<engine::Prefab>("prefabs/loop.json"), {}, 0),
              nullptr);
    EXPECT_TRUE(log.ContainsError("nest too deep"));
}

TEST(Scenes, FindByNamePathAndTagSeesActiveObjectsOnly) {
    auto e = MakeEngine();
    ASSERT_FALSE(e->LoadSceneNow(0));
    EXPECT_EQ(e->FindWithTag("ground"), e->Find("B"));
    EXPECT_EQ(e->Find("B/C"), nullptr);  // inactive
    e->Find("B")->FindChild("C")->SetActive(true);
    EXPECT_NE(e->Find("B/C"), nullptr);
    EXPECT_EQ(e->FindObjectsWithTag("coin25").size(), 1u);
    EXPECT_EQ(e->FindObjectsOfType<Recorder>().size(), 5u);
}

TEST(WeakHandle, ReadsEmptyOnceItsTargetIsGone) {
    auto e = MakeEngine();
    // Declared outside the block so that it outlives the handle it is copied from.
    engine::Weak<Recorder> copy;
    {
        Object& o = e->CreateObject("Temp");
        engine::Weak<Recorder> handle = &o.AddComponent<Recorder>();
        copy = handle;
        EXPECT_TRUE(copy);
        e->Destroy(o);
        // From here on o is a dangling reference; only the handles may still be asked.
        e->Frame();
        EXPECT_FALSE(handle);
    }
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.Get(), nullptr);
}
