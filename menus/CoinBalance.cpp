/*
 * Polls the profile in Update and rewrites the label only when the balance differs from the one
 * last written.
 */
#include "menus/CoinBalance.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/ui/Text.h"

namespace menus {

void CoinBalance::OnEnable() {
    // Forgets the last figure, so the Update below rewrites the label at each showing.
    shown_ = INT_MIN;
    Update();
}

void CoinBalance::Update() {
    const int coins = GetEngine().Profile().GetInt("Coins");
    if (coins == shown_)
        return;
    if (auto* text = GetComponent<engine::Text>())
        text->text = std::to_string(coins);
    shown_ = coins;
}

}  // namespace menus
