#pragma once
// A paged level selector for games that keep each level in a scene of its own: two levels per
// page, each unlocked by its own profile key "Level_<n>" (1 = unlocked), opened by loading the
// scene whose build index is the level number.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace menus {

class LevelSelector : public engine::Component {
  public:
    static constexpr float kLoadingSeconds = 2.f;

    int maxPage = 0;
    int currentPage = 0;
    engine::Weak<engine::Object> lockItem1;
    engine::Weak<engine::Object> lockItem2;
    engine::Weak<engine::Text> textItem1;
    engine::Weak<engine::Text> textItem2;
    engine::Weak<engine::Image> bgItem1;
    engine::Weak<engine::Image> bgItem2;
    std::shared_ptr<engine::Sprite> activeBg;
    std::shared_ptr<engine::Sprite> deactiveBg;
    engine::Weak<engine::Object> loadingObj;
    int currentLevel = 0;

    static void Describe(engine::TypeBuilder<LevelSelector>& t);

    static std::string UnlockKey(int level);

    void NextPage();
    void PrePage();
    // `item` is the position on the page: 1 for the first item, 2 for the second.
    void OpenLevel(int item);

  protected:
    void Start() override;

  private:
    void UpdatePage();
    void ShowItem(int level, engine::Text* label, engine::Object* lock, engine::Image* bg);
    bool Unlocked(int level) const;
    engine::Routine LoadLevel(int level);
};

}  // namespace menus
