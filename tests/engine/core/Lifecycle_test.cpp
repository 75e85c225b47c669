/*
 * Runs small engines frame by frame and checks the order and number of component callbacks, the
 * lifetime of objects, world transforms and the lookup of systems. Recorder components write their
 * callbacks to the shared journal, Ticker components count their updates, and the tests compare
 * these after calls to Frame. Several tests clear the journal half way, so that the lines that
 * follow come from the step being checked. Start and the end of a Destroy need a Frame to take
 * effect, while activation acts at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

using namespace coretest;
using engine::Object;

namespace {

// Gives the first match, or -1 when the line is absent, which the tests also use to show that a
// callback never ran.
std::ptrdiff_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : it - lines.begin();
}

}  // namespace

TEST(Lifecycle, EveryAwakeOfALoadedSceneRunsBeforeAnyStart) {
    auto e = MakeEngine();
    ASSERT_FALSE(e->LoadSceneNow(0));
    e->Frame();
    const auto& j = Journal();
    // C is inactive: it neither wakes nor starts.
    EXPECT_EQ(IndexOf(j, "C:Awake"), -1);
    // The starting values lie outside the list on either side. With wakes at 0 and 1 and a first
    // start at 4, the check below compares 1 with 4.
    std::ptrdiff_t lastAwake = -1, firstStart = static_cast<std::ptrdiff_t>(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (j[i].ends_with(":Awake"))
            lastAwake = static_cast<std::ptrdiff_t>(i);
        if (j[i].ends_with(":Start"))
            firstStart = std::min(firstStart, std::ptrdiff_t(i));
    }
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_LT(IndexOf(j, "A:Awake"), IndexOf(j, "A:OnEnable"));
    // With no start at all, firstStart would stay at the end of the list and the comparison above
    // would hold for nothing, so one known start is asked for.
    EXPECT_NE(IndexOf(j, "CoinShine:Start"), -1);
}

TEST(Lifecycle, ActivationOfAParentEnablesAndDisablesTheSubtree) {
    auto e = MakeEngine();
    ASSERT_FALSE(e->LoadSceneNow(0));
    e->Frame();
    Object* b = e->Find("B");
    Object* c = b->FindChild("C");
    ASSERT_TRUE(b && c);

    Journal().clear();
    c->SetActive(true);  // wakes late, starts in the next frame
    // Both callbacks run inside SetActive, before any frame; Start is not there yet.
    EXPECT_EQ(JournalOf("C:"), (std::vector<std::string>{"C:Awake", "C:OnEnable"}));
    e->Frame();
    EXPECT_EQ(JournalOf("C:").back(), "C:Start");

    Journal().clear();
    b->SetActive(false);
    // An object counts as active only while its parents are too. C keeps its own flag, which is
    // why it comes back with B below without being switched on itself.
    EXPECT_FALSE(c->ActiveInHierarchy());
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_EQ(JournalOf("C:"), (std::vector<std::string>{"C:OnDisable"}));
    EXPECT_EQ(JournalOf("B:"), (std::vector<std::string>{"B:OnDisable"}));

    Journal().clear();
    b->SetActive(true);
    // The frame gives a wrongly repeated Start the chance to show up before the journal is
    // compared.
    e->Frame();
    // No second creation or start on re-activation.
    EXPECT_EQ(JournalOf("C:"), (std::vector<std::string>{"C:OnEnable"}));
}

TEST(Lifecycle, UpdatesFollowTheFixedStepAndStopWhenDisabled) {
    auto e = MakeEngine(0.05);  // 2.5 fixed steps of 0.02 s per frame
    Object& o = e->CreateObject("T");
    auto& t = o.AddComponent<Ticker>();
    // A frame of 0.05 s holds two whole steps and 0.01 s over. The rest must carry to the next
    // frame: dropping it would give 8 steps in four frames, not 10.
    for (int i = 0; i < 5; ++i)
        e->Frame();
    // The first frame has no elapsed time; four frames of 0.05 s make ten steps.
    EXPECT_EQ(t.fixedUpdates, 10);
    EXPECT_EQ(t.updates, 5);
    EXPECT_EQ(t.lateUpdates, 5);
    t.SetEnabled(false);
    e->Frame();
    EXPECT_EQ(t.updates, 5);
    t.SetEnabled(true);
    e->Frame();
    EXPECT_EQ(t.updates, 6);
}

// Components that leave an update empty drop out of its calls; the others keep theirs, in the
// order they came, through being switched off and on.
TEST(Lifecycle, UpdatesReachEveryComponentThatHasThemInOrder) {
    // Overrides nothing but LateUpdate, which writes through the order pointer, so that pointer
    // must be set before the first frame.
    struct Late : engine::Component {
        std::string name;
        std::vector<std::string>* order = nullptr;
        void LateUpdate() override { order->push_back(name); }
    };
    auto e = MakeEngine(0.02);
    std::vector<std::string> order;
    Object& o = e->CreateObject("O");
    auto& quiet = o.AddComponent<Recorder>();
    auto& first = o.AddComponent<Ticker>();
    o.AddComponent<Late>().name = "a";
    // A component without updates sits between the two Late ones, so leaving it out must not
    // disturb their order.
    o.AddComponent<Recorder>();
    auto& second = o.AddComponent<Late>();
    second.name = "b";
    for (auto* late : o.GetComponents<Late>())
        late->order = &order;
    e->Frame();
    e->Frame();
    // Recorder overrides no update and Late just the late one, while Ticker overrides all three.
    EXPECT_TRUE(quiet.LeavesEmpty(engine::Component::kUpdate));
    EXPECT_FALSE(first.LeavesEmpty(engine::Component::kUpdate));
    EXPECT_TRUE(second.LeavesEmpty(engine::Component::kFixedUpdate));
    // All the switching happens between two frames, so no component may miss a call because of it.
    quiet.SetEnabled(false);
    quiet.SetEnabled(true);
    second.SetEnabled(false);
    second.SetEnabled(true);
    first.SetEnabled(false);
    first.SetEnabled(true);
    e->Frame();
    // The first frame has no elapsed time and the next two hold one step each: two fixed updates
    // against three of the others.
    EXPECT_EQ(first.fixedUpdates, 2);
    EXPECT_EQ(first.updates, 3);
    EXPECT_EQ(first.lateUpdates, 3);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a", "b", "a", "b"}));
}

TEST(Lifecycle, TimeScaleZeroStopsPhysicsStepsButNotFrames) {
    auto e = MakeEngine(0.02);
    auto& t = e->CreateObject("T").AddComponent<Ticker>();
    e->Frame();
    e->SetTimeScale(0.f);
    for (int i = 0; i < 10; ++i)
        e->Frame();
    // The one frame at normal speed has no elapsed time, so it adds no step and game time stays at
    // 0. Updates still come to 1 + 10, and real time ignores the scale: 10 frames of 0.02 s are
    // 0.2 s.
    EXPECT_EQ(t.fixedUpdates, 0);
    EXPECT_EQ(t.updates, 11);
    EXPECT_DOUBLE_EQ(e->GetTime().time, 0.0);
    EXPECT_NEAR(e->GetTime().realtimeSinceStartup, 0.2, 1e-9);
}

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    auto e = MakeEngine();
    ASSERT_FALSE(e->LoadSceneNow(0));
    e->Frame();
    Object* b = e->Find("B");
    // C starts out inactive and has never been woken. It is activated here so that its OnDestroy
    // is expected later.
    b->FindChild("C")->SetActive(true);
    // The raw pointers to B and C must not be used once the frame has ended; the weak ones turn
    // empty and can still be asked.
    engine::Weak<Object> weakB = b;
    engine::Weak<Object> weakC = b->FindChild("C");
    auto* partnerHolder = e->Find("A")->GetComponent<Recorder>();
    ASSERT_EQ(partnerHolder->partner.Get(), weakC.Get());

    Journal().clear();
    e->Destroy(*b);
    EXPECT_TRUE(weakB);  // still there until the frame ends
    EXPECT_TRUE(Journal().empty());
    e->Frame();
    EXPECT_FALSE(weakB);
    EXPECT_FALSE(weakC);
    // A weak reference held in a field of a surviving component has to empty as well, not only
    // those held by the test.
    EXPECT_FALSE(partnerHolder->partner);
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "C:OnDestroy"), Journal().end());
    EXPECT_EQ(e->Find("B"), nullptr);
}

TEST(Lifecycle, DestroyingOneComponentLeavesItsObject) {
    auto e = MakeEngine();
    Object& o = e->CreateObject("O");
    auto& r = o.AddComponent<Recorder>();
    auto& t = o.AddComponent<Ticker>();
    e->Frame();
    engine::Weak<Recorder> weak = &r;
    e->Destroy(r);
    e->Frame();
    EXPECT_FALSE(weak);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(o.GetComponent<Ticker>(), &t);
    // This recorder has no label, so its lines carry the name of its object.
    EXPECT_EQ(JournalOf("O:").back(), "O:OnDestroy");
}

TEST(Lifecycle, WorldTransformComposesThroughParents) {
    auto e = MakeEngine();
    Object& parent = e->CreateObject("P");
    Object& child = e->CreateObject("C", &parent);
    parent.SetPosition({10, 0});
    parent.SetRotation(90);
    parent.SetLocalScale({2, 2});
    child.SetLocalPosition({1, 0});
    // Scale comes first, then rotation, then the move: (1, 0) becomes (2, 0), turns by 90 degrees
    // to (0, 2) and lands on (10, 2).
    EXPECT_NEAR(child.Position().x, 10.f, 1e-5);
    EXPECT_NEAR(child.Position().y, 2.f, 1e-5);
    child.SetPosition({10, 4});
    // The way back: (10, 4) less the parent's position is (0, 4), turned back it is (4, 0), and
    // halved it is (2, 0).
    EXPECT_NEAR(child.LocalPosition().x, 2.f, 1e-5);
    EXPECT_NEAR(child.LocalPosition().y, 0.f, 1e-5);
    // Re-parenting keeps the world pose.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().y, 4.f, 1e-5);
    EXPECT_NEAR(child.Rotation(), 90.f, 1e-5);
}

TEST(Lifecycle, WorldTransformFollowsAParentTurningStepAfterStep) {
    auto e = MakeEngine();
    Object& parent = e->CreateObject("P");
    Object& child = e->CreateObject("C", &parent);
    parent.SetLocalPosition({3, -1});
    // Unequal scales make the order of scaling and turning matter: the child's point must first
    // become (2.5, 0.375) and only then be rotated.
    parent.SetLocalScale({2, 0.5f});
    child.SetLocalPosition({1.25f, 0.75f});
    // Repeats and signed zeros included: a turn worked out once must not outlive its angle.
    for (float degrees : {30.f, 30.f, -45.f, 0.f, -0.f, 200.f, 200.f, 30.f}) {
        parent.SetLocalRotation(degrees);
        // The same bits as turning the point directly, so headless runs stay repeatable.
        const engine::Vec2 expected =
            parent.LocalPosition() + child.LocalPosition().Scaled({2, 0.5f}).Rotated(degrees);
        EXPECT_EQ(child.Position(), expected) << degrees;
        // The inverse goes through its own rounding, so it is held to a tolerance while the
        // forward result must be equal.
        const engine::Vec2 back = parent.InverseTransformPoint(expected);
        EXPECT_NEAR(back.x, 1.25f, 1e-5) << degrees;
        EXPECT_NEAR(back.y, 0.75f, 1e-5) << degrees;
    }
}

// Systems are found by their type or a base type, each engine its own, and a system added
// after a lookup missed is found by the next one.
TEST(Lifecycle, SystemsAreFoundByTypeInTheirOwnEngine) {
    struct Clocked : engine::System {};
    struct Drawn : engine::System {};
    struct Shaded : Drawn {};
    auto first = MakeEngine();
    auto second = MakeEngine();
    // Asked before anything is added, so that a remembered miss would show up in the lookups
    // below.
    EXPECT_EQ(first->GetSystem<Drawn>(), nullptr);
    auto shaded = std::make_unique<Shaded>();
    // The engine takes ownership in AddSystem, so the address is noted before the move to compare
    // identities later.
    Shaded* ours = shaded.get();
    first->AddSystem(std::make_unique<Clocked>());
    first->AddSystem(std::move(shaded));
    second->AddSystem(std::make_unique<Drawn>());
    // The second round repeats the same questions, so an answer kept from the first round must
    // agree with it.
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(first->GetSystem<Drawn>(), ours);
        EXPECT_EQ(first->GetSystem<Shaded>(), ours);
        EXPECT_NE(second->GetSystem<Drawn>(), nullptr);
        EXPECT_NE(second->GetSystem<Drawn>(), ours);
        // A base type does not answer for a derived one: this engine holds a plain Drawn, which is
        // no Shaded.
        EXPECT_EQ(second->GetSystem<Shaded>(), nullptr);
    }
}
