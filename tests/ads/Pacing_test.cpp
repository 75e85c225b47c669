// When a level's outcome comes with an interstitial: not for a new player before a first
// completed level, not at the review question, at most once every three outcomes and two
// minutes of driving, and a store review dialog that waits for an ad on screen to close.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "AdsFixture.h"
#include "ads/AdMob_Varnik.h"
#include "game/GameManager.h"
#include "services/ReviewDialogOverlay.h"

namespace adstest {
namespace {

class PacingTest : public AdsTest {
  protected:
    enum class Outcome { Complete, Fail };

    // A level played for `seconds`, then ended; true when an interstitial came with the panel.
    bool Play(Outcome outcome, std::map<std::string, int> profile, double seconds = 5.0) {
        // `emplace` gives way to a `Mode` passed by the test.
        profile.emplace("Mode", 0);
        BootOnline(kLevel, profile);
        RunFor(seconds);
        auto& gm = *game::GameManager::instance;
        outcome == Outcome::Complete ? gm.MissionComplete() : gm.MissionFail();
        // Four seconds cover the two until the panel, the one for its count-up and the
        // interstitial after it, so a false result means that none came, not that it was still on
        // its way.
        RunFor(4.0);
        return AdUp();
    }
};

TEST_F(PacingTest, ANewPlayerSeesNoneUntilTheFirstCompletedLevelHasBeenFollowedUp) {
    EXPECT_FALSE(Play(Outcome::Fail, {}));
    EXPECT_EQ(Stored("OutcomesSinceAd"), -1) << "no counting before a completed level";
    EXPECT_FALSE(Play(Outcome::Complete, {}));
    // The completed level that starts the counting is not counted itself, hence 0 and not 1.
    EXPECT_EQ(Stored("OutcomesSinceAd"), 0) << "counting starts after it";
}

// Both limits must be met at the same outcome. In the second case the count reaches 3, but 100
// stored seconds and the few played here stay below 120, so nothing shows and the count stays at
// 3. With 120 stored the ad comes and both counters return to 0.
TEST_F(PacingTest, OneComesEveryThreeOutcomesAndTwoMinutesOfDriving) {
    const struct {
        const char* what;
        Outcome outcome;
        int outcomesBefore, secondsBefore;
        bool shown;
        int outcomesAfter;
    } cases[] = {
        {"the second outcome", Outcome::Complete, 1, 600, false, 2},
        {"the third, too soon", Outcome::Fail, 2, 100, false, 3},
        {"the third, two minutes on", Outcome::Fail, 2, 120, true, 0},
        {"a later one", Outcome::Complete, 7, 900, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool shown = Play(c.outcome, {{"OutcomesSinceAd", c.outcomesBefore},
                                            {"PlaySecondsSinceAd", c.secondsBefore}});
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Stored("OutcomesSinceAd"), c.outcomesAfter);
        // Compares two truths: the stored time must be 0 after an ad and must not be 0 without
        // one.
        EXPECT_EQ(Stored("PlaySecondsSinceAd") == 0, c.shown) << "the driving time starts over";
    }
}

TEST_F(PacingTest, NoneComesAtTheReviewQuestionOrRightAfterItsAnswer) {
    // Each profile is past both limits, so only the review question can hold the ad back. The
    // stored 5 must become 6 whichever answer is tapped, and the complete panel must follow
    // without an ad.
    for (const char* answer : {"Later", "No", "Rate"}) {
        SCOPED_TRACE(answer);
        EXPECT_FALSE(
            Play(Outcome::Complete,
                 {{"OutcomesSinceAd", 5}, {"PlaySecondsSinceAd", 900}, {"RATEUSCONTER", 2}}));
        ASSERT_TRUE(Shown("Canvas/RatePanel"));
        Tap(std::string("Canvas/RatePanel/Window/") + answer);
        RunFor(1.0);
        EXPECT_TRUE(Shown("Canvas/CompletePanel"));
        EXPECT_FALSE(AdUp());
        EXPECT_EQ(Stored("OutcomesSinceAd"), 6) << "the outcome counts toward the next";
    }
}

TEST_F(PacingTest, AnInterstitialThatDoesNotComeIsTriedAtTheNextOutcome) {
    // Both networks are left without an ad, so the second cannot stand in for the first.
    adServer.admob.all.fill = false;
    adServer.second.all.fill = false;
    EXPECT_FALSE(Play(Outcome::Fail, {{"OutcomesSinceAd", 2}, {"PlaySecondsSinceAd", 600}}));
    // The count went from 2 to 3 and was not reset, since only an ad that really shows starts it
    // over.
    EXPECT_EQ(Stored("OutcomesSinceAd"), 3);
    // Default settings let ads fill again; the next play starts from the count of 3 just checked.
    adServer = {};
    EXPECT_TRUE(Play(Outcome::Fail, {{"OutcomesSinceAd", 3}, {"PlaySecondsSinceAd", 600}}));
}

TEST_F(PacingTest, TheStoresReviewDialogWaitsForTheAdOnScreenToClose) {
    BootOnline(kLevel);
    RunFor(2.0);
    // Asked for directly, so the pacing limits play no part; the two seconds before it give the ad
    // time to load.
    ads::AdMob_Varnik::ShowInterstitial();
    RunFrames(2);
    ASSERT_TRUE(AdUp());
    // Switching this object on is what asks for the review dialog, here while the ad still covers
    // the screen.
    Get("Canvas/Rateing").SetActive(true);
    RunFor(1.0);
    auto* dialog = Engine().GetSystem<services::ReviewDialogOverlay>();
    EXPECT_FALSE(dialog->IsOpen()) << "not over the ad";
    CloseAd();
    // The request made under the ad must have been kept, as nothing asks for the dialog again
    // after the close.
    RunFor(1.0);
    EXPECT_TRUE(dialog->IsOpen());
}

}  // namespace
}  // namespace adstest
