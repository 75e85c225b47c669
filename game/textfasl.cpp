#include "game/textfasl.h"

#include "game/GameManager.h"

namespace game {

// Creation comes when the object is first active: the decision is taken once.
void textfasl::Awake() {
    const GameManager* manager = GameManager::instance.Get();
    if (!manager || !manager->fuel)
        return;
    GetObject().SetLocalScale({1.f, 1.f});
    if (text)
        text->SetActive(false);
}

}  // namespace game
