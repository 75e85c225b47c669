/*
 * Copies the current ghost's gap into the text as wording and colour, and shows it only while a
 * ghost races.
 */
#include "template/GhostGap.h"

#include "replay/GhostView.h"

namespace bikeflow {

void GhostGap::Update() {
    if (!text)
        return;
    const replay::GhostView& ghost = replay::GhostView::Current();
    text->GetObject().SetActive(ghost.racing);
    text->text = replay::GhostView::GapText(ghost.gapSeconds);
    text->color = replay::GhostView::GapColor(ghost.gapSeconds);
}

}  // namespace bikeflow
