#pragma once
// Loads a scene by build index, or opens the configured publisher page. Placed in no scene of
// the game.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace menus {

class IntroManager : public engine::Component {
  public:
    static void Describe(engine::TypeBuilder<IntroManager>& t);

    void LoadScene(int buildIndex);
    void OpenAssetStorePage();
};

}  // namespace menus
