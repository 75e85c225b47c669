/*
 * Turns the total score into open or locked bicycles and keeps the player's choice in the profile.
 * Start reads the total once, hides the locks and point labels it has earned, then restores the
 * stored choice. From then on the select methods test that same total and either store and mark
 * the new choice or hand the needed points to SayLocked. Mark changes only the markers, so each
 * method that accepts a choice writes the profile itself.
 */
#include "template/BikeSelectMenuScript.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "template/Scene.h"
#include "template/ScoreKeeperScript.h"

namespace bikeflow {
namespace {

constexpr const char* kChoiceKey = "selectedBike";

}  // namespace

void BikeSelectMenuScript::Describe(engine::TypeBuilder<BikeSelectMenuScript>& t) {
    t.Field("scoreKeeper", &BikeSelectMenuScript::scoreKeeper);
    t.Field("bike1Selected", &BikeSelectMenuScript::bike1Selected);
    t.Field("bike2Selected", &BikeSelectMenuScript::bike2Selected);
    t.Field("bike3Selected", &BikeSelectMenuScript::bike3Selected);
    t.Field("bike2lock", &BikeSelectMenuScript::bike2lock);
    t.Field("bike3lock", &BikeSelectMenuScript::bike3lock);
    t.Field("bike2points", &BikeSelectMenuScript::bike2points);
    t.Field("bike3points", &BikeSelectMenuScript::bike3points);
    t.Field("bikeSelectionPanel", &BikeSelectMenuScript::bikeSelectionPanel);
    t.Field("panelXForBike2", &BikeSelectMenuScript::panelXForBike2, engine::kAnyCoordinate);
    t.Field("panelXForBike3", &BikeSelectMenuScript::panelXForBike3, engine::kAnyCoordinate);
    t.Field("lockedNotice", &BikeSelectMenuScript::lockedNotice);
    t.Field("noticeSeconds", &BikeSelectMenuScript::noticeSeconds, engine::FieldRange{0, 60});
    t.Operation("selectBike1", &BikeSelectMenuScript::selectBike1);
    t.Operation("selectBike2", &BikeSelectMenuScript::selectBike2);
    t.Operation("selectBike3", &BikeSelectMenuScript::selectBike3);
    t.Operation("HideLockedNotice", &BikeSelectMenuScript::HideLockedNotice);
}

void BikeSelectMenuScript::Start() {
    // The total is read only here, so the select methods judge by the score as it stood when the
    // menu started. Without a score keeper it counts as 0 and bicycles 2 and 3 stay locked.
    totalScore = scoreKeeper ? scoreKeeper->getTotalScore() : 0;
    if (totalScore >= unlockBike2Points) {
        Show(bike2points, false);
        Show(bike2lock, false);
    }
    if (totalScore >= unlockBike3Points) {
        Show(bike3points, false);
        Show(bike3lock, false);
    }
    engine::ProfileStore& profile = GetEngine().Profile();
    if (!profile.HasKey(kChoiceKey)) {
        profile.SetInt(kChoiceKey, 1);
        // On a first visit bicycle 1 is stored, and the markers and the panel stay as the scene
        // has them.
        return;
    }
    const int chosen = profile.GetInt(kChoiceKey);
    // A stored number outside 1 to 3 matches no bicycle. Mark would then hide all three markers,
    // so they are left alone.
    if (chosen < 1 || chosen > 3)
        return;
    Mark(chosen);
    if (bikeSelectionPanel && chosen == 2)
        bikeSelectionPanel->offset.x = panelXForBike2;
    if (bikeSelectionPanel && chosen == 3)
        bikeSelectionPanel->offset.x = panelXForBike3;
}

void BikeSelectMenuScript::Mark(int bike) {
    Show(bike1Selected, bike == 1);
    Show(bike2Selected, bike == 2);
    Show(bike3Selected, bike == 3);
}

void BikeSelectMenuScript::selectBike1() {
    GetEngine().Profile().SetInt(kChoiceKey, 1);
    Mark(1);
}

void BikeSelectMenuScript::selectBike2() {
    // The exact opposite of the test in Start: 5000 points open bicycle 2, 4999 do not. Both tests
    // must change together, or a bicycle without a lock could still refuse.
    if (totalScore < unlockBike2Points) {
        SayLocked(unlockBike2Points);
        return;
    }
    GetEngine().Profile().SetInt(kChoiceKey, 2);
    Mark(2);
}

void BikeSelectMenuScript::selectBike3() {
    if (totalScore < unlockBike3Points) {
        SayLocked(unlockBike3Points);
        return;
    }
    GetEngine().Profile().SetInt(kChoiceKey, 3);
    Mark(3);
}

void BikeSelectMenuScript::SayLocked(int points) {
    engine::Text* notice = lockedNotice.Get();
    if (!notice)
        return;
    notice->text = "Reach " + std::to_string(points) + " total points to ride this one";
    notice->GetObject().SetActive(true);
    // Drops the hiding still pending from an earlier press, so each press gives the full time.
    // With 2.5 s, presses at 0 s and 2 s hide the notice at 4.5 s; without this the first would
    // hide it at 2.5 s.
    CancelInvoke("HideLockedNotice");
    Invoke("HideLockedNotice", noticeSeconds);
}

void BikeSelectMenuScript::HideLockedNotice() {
    if (engine::Text* notice = lockedNotice.Get())
        notice->GetObject().SetActive(false);
}

}  // namespace bikeflow
