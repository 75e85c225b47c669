/*
 * Checks when cached assets are freed and when they are kept. The fixture sets up an asset cache
 * over a temporary folder of four tiny files, with loaders that ignore the contents, and the last
 * test does the same through real scene switches. Weak pointers watch the assets without keeping
 * them alive, so an asset that has not expired must be owned by the cache, by another asset, by a
 * scene or by a shared pointer in the test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "CoreFixture.h"
#include "engine/core/Asset.h"
#include "engine/core/Prefab.h"

using namespace coretest;

namespace {

struct Leaf : engine::Asset {};

// Holds the leaf its file names, as a sprite holds its texture.
struct Holder : engine::Asset {
    std::shared_ptr<Leaf> leaf;
};

class AssetCache : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("tt_assets_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        for (const char* name : {"a", "b", "c", "d"})
            std::ofstream(dir_ / name) << name;
        assets_ = std::make_unique<engine::Assets>(dir_, dir_);
        assets_->AddLoader<Leaf>(
            [](const std::filesystem::path&, std::string&) { return std::make_shared<Leaf>(); });
        // This loader calls Load on the same cache, so one load runs inside another. The lambda
        // reads assets_ through this when it runs, not when it is registered.
        assets_->AddLoader<Holder>([this](const std::filesystem::path&, std::string&) {
            auto holder = std::make_shared<Holder>();
            holder->leaf = assets_->Load<Leaf>("b");
            return holder;
        });
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Assets> assets_;
};

TEST_F(AssetCache, ReleaseUnusedFreesWhatOnlyTheCacheHoldsAndWhatThatHeld) {
    // The shared pointer that Load returns dies at the end of the line, so the test itself owns
    // nothing of this asset.
    std::weak_ptr<Holder> holder = assets_->Load<Holder>("a");
    std::weak_ptr<Leaf> heldLeaf = assets_->Load<Leaf>("b");
    // The one strong reference the test keeps; it must carry "c" through the release.
    const std::shared_ptr<Leaf> kept = assets_->Load<Leaf>("c");
    std::weak_ptr<Leaf> dropped = assets_->Load<Leaf>("d");
    ASSERT_FALSE(holder.expired());
    ASSERT_FALSE(heldLeaf.expired());
    ASSERT_FALSE(dropped.expired());

    // "b" is owned by the cache and by the holder loaded from "a", so it becomes free only once
    // the holder has gone. A single call has to release both.
    assets_->ReleaseUnused();
    EXPECT_TRUE(holder.expired());
    EXPECT_TRUE(heldLeaf.expired());
    EXPECT_TRUE(dropped.expired());
    // The same pointer comes back, so the entry was kept rather than loaded again, while "d" below
    // has to be loaded anew from its file.
    EXPECT_EQ(assets_->Load<Leaf>("c"), kept);
    EXPECT_NE(assets_->Load<Leaf>("d"), nullptr);
}

TEST(AssetsOnSceneSwitch, WhatOnlyTheOldSceneUsedIsLetGo) {
    auto e = MakeEngine();
    ASSERT_FALSE(e->LoadSceneNow(0));
    std::weak_ptr<engine::Prefab> coin = e->GetAssets().Load<engine::Prefab>("prefabs/coin.json");
    ASSERT_FALSE(coin.expired());
    // The new scene asks for its assets before the old one goes, so a shared one stays.
    ASSERT_FALSE(e->LoadSceneNow(0));
    // Had the prefab been freed and loaded again, lock() would give null and differ from the new
    // one, so equality shows the same instance survived the switch.
    EXPECT_EQ(e->GetAssets().Load<engine::Prefab>("prefabs/coin.json"), coin.lock());
    ASSERT_FALSE(e->LoadSceneNow(1));
    EXPECT_TRUE(coin.expired());
}

}  // namespace
