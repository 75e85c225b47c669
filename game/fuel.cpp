/*
 * Handles what the vehicle drives into and what happens when its tank runs dry. Trigger contacts
 * are sorted by tag, and Collect decides whether this contact takes the pickup before coins are
 * paid or the bar is refilled. Separately, each physics step watches the bar and fails the mission
 * once when it is empty.
 */
#include "game/fuel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/SaturatingAdd.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/GameManager.h"
#include "game/RunRecord.h"
#include "game/anim.h"

namespace game {

void fuel::Describe(engine::TypeBuilder<fuel>& t) {
    t.Field("fillingbar", &fuel::fillingbar);
    t.Field("sound", &fuel::sound);
    t.Field("sound1", &fuel::sound1);
}

void fuel::Start() {
    once = false;
}

void fuel::FixedUpdate() {
    // Without a bar the run can't fail here. `once` is reset only in Start, so a refill after the
    // failure doesn't arm it again.
    if (once || !fillingbar || fillingbar->FillAmount() > 0.f)
        return;
    once = true;
    if (GameManager* manager = GameManager::instance.Get()) {
        manager->fuel = true;
        manager->MissionFail();
    }
}

void fuel::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& pickup = other.GetObject();
    if (pickup.CompareTag("coin25")) {
        if (Collect(pickup, sound))
            AddCoins(25);
    } else if (pickup.CompareTag("coin50")) {
        if (Collect(pickup, sound))
            AddCoins(50);
    } else if (pickup.CompareTag("fuel")) {
        // Collect runs first, so the pickup is used up even when there is no bar to fill.
        if (Collect(pickup, sound1) && fillingbar)
            fillingbar->SetFillAmount(1.f);
    }
}

bool fuel::Collect(engine::Object& pickup, const engine::Weak<engine::Object>& cue) {
    // Several colliders of the vehicle can enter one pickup in the same step; the first takes
    // it, and the destroyed box collider tells the others it is gone.
    auto* box = pickup.GetComponent<engine::BoxCollider2D>();
    if (!box)
        return false;
    if (cue)
        if (auto* source = cue->GetComponent<engine::AudioSource>())
            source->Play();
    if (auto* effect = pickup.GetComponent<anim>())
        effect->SetEnabled(true);
    // Only the collider goes here; the object stays for its effect, which destroys it 0.25 seconds
    // after being enabled.
    GetEngine().Destroy(*box);
    return true;
}

void fuel::AddCoins(int amount) {
    RunRecord::Of(GetEngine()).coinPickups.push_back(GetTime().time);
    GameManager* manager = GameManager::instance.Get();
    const int pays = manager ? manager->CoinPays(amount) : amount;
    // What the manager doesn't pay is kept as a running sum: if 20 of 50 is paid, 30 is added
    // here. Without a manager the full amount is paid.
    if (manager)
        manager->coinsUnpaid += amount - pays;
    engine::ProfileStore& profile = GetEngine().Profile();
    profile.SetInt("Coins", engine::SaturatingAdd(profile.GetInt("Coins", 0), pays));
}

}  // namespace game
