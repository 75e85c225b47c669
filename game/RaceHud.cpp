/*
 * Refreshes the run clock, the gap text and the ghost's marker every frame from the level
 * controller and the current ghost view. The clock does not depend on a ghost; the other two are
 * shown only while one is racing.
 */
#include "game/RaceHud.h"

#include "engine/core/Time.h"
#include "game/GameManager.h"
#include "game/RunSummary.h"
#include "game/UIManager.h"
#include "replay/GhostView.h"

namespace game {
void RaceHud::Update() {
    const GameManager* manager = GameManager::instance.Get();
    if (clock && manager)
        clock->text = RunSummary::FormatTime(manager->Clock().Seconds(GetTime().fixedDeltaTime));
    const replay::GhostView& ghost = replay::GhostView::Current();
    if (gap) {
        gap->GetObject().SetActive(ghost.racing);
        gap->text = replay::GhostView::GapText(ghost.gapSeconds);
        gap->color = replay::GhostView::GapColor(ghost.gapSeconds);
    }
    if (!ghostMarker)
        return;
    ghostMarker->GetObject().SetActive(ghost.racing);
    const UIManager* bar = GetComponent<UIManager>();
    if (!ghost.racing || !bar || !bar->startPos || !bar->targetpos)
        return;
    // MarkerX may give no value; the marker then keeps its last offset.
    if (const auto x =
            UIManager::MarkerX(ghost.x, bar->startPos->Position().x, bar->targetpos->Position().x))
        ghostMarker->offset.x = *x;
}

}  // namespace game
