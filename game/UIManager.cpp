/*
 * Start chooses the two ends of the stretch, from the played level itself or from lists indexed by
 * the current level, and Update maps the vehicle's x between them onto the bar.
 */
#include "game/UIManager.h"

#include "engine/ui/RectTransform.h"
#include "game/EntryAt.h"
#include "game/GameManager.h"
#include "game/PlayedLevel.h"

namespace game {
namespace {
constexpr float kBarHalfWidth = 250.f;
}

void UIManager::Describe(engine::TypeBuilder<UIManager>& t) {
    t.Field("targetPos", &UIManager::targetPos);
    t.Field("bikePosUI", &UIManager::bikePosUI);
}

std::optional<float> UIManager::MarkerX(float bike, float start, float target) {
    // The last test also keeps the division below from a zero length.
    if (bike < start || bike > target || target <= start)
        return std::nullopt;
    // From 10 to 110, a bike at 35 gives 25 * 500 / 100 - 250 = -125, a quarter of the way along.
    return (bike - start) * 2.f * kBarHalfWidth / (target - start) - kBarHalfWidth;
}

void UIManager::Start() {
    const GameManager* manager = GameManager::instance.Get();
    if (!manager)
        return;
    bikePos = manager->vehicleObj;
    if (const PlayedLevel* own = manager->playedLevel.Get(); own && manager->PlaysOwnLevel()) {
        startPos = own->start;
        targetpos = own->finish;
        return;
    }
    startPos = EntryAt(manager->playerpos, manager->currentLevel);
    targetpos = EntryAt(targetPos, manager->currentLevel);
}

void UIManager::Update() {
    if (!bikePos || !startPos || !targetpos || !bikePosUI)
        return;
    const auto x = MarkerX(bikePos->Position().x, startPos->Position().x, targetpos->Position().x);
    // Outside the stretch the marker keeps its last place.
    if (!x)
        return;
    bikePosUI->offset.x = *x;
}

}  // namespace game
