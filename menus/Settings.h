#pragma once
// The settings panel: graphics quality (a selector with two arrows, and three direct buttons),
// sound on or off, the music's and the effects' volumes (a bar each, stepped by tenths with
// its arrows), and the ghost on or off. Every choice persists in the profile store, and the
// panel shows them as stored when it opens and after every tap.
#include <memory>
#include <vector>

#include "engine/audio/AudioGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace menus {

class Settings : public engine::Component {
  public:
    engine::Weak<engine::Image> lowQualityImage;
    engine::Weak<engine::Image> mediumQualityImage;
    engine::Weak<engine::Image> highQualityImage;
    std::shared_ptr<engine::Sprite> spriteSelected;
    std::shared_ptr<engine::Sprite> spriteNotSelected;
    engine::Weak<engine::Object> next;
    engine::Weak<engine::Object> back;
    engine::Weak<engine::Object> soundon;
    engine::Weak<engine::Object> soundoff;
    engine::Weak<engine::Object> ghoston;
    engine::Weak<engine::Object> ghostoff;
    // One label per quality level, by index; the selector shows exactly one.
    std::vector<engine::Weak<engine::Object>> qyality;
    int i = 0;
    // Filled to the music's and the effects' volume.
    engine::Weak<engine::Image> musicVolumeBar;
    engine::Weak<engine::Image> effectsVolumeBar;

    static void Describe(engine::TypeBuilder<Settings>& t);

    void right();
    void left();
    void SetLowQuality();
    void SetMediumQuality();
    void SetHighQuality();
    void SetSound(int value);
    // 1 races the ghost of a level's best run, 0 does not.
    void SetGhost(int value);
    void MusicDown();
    void MusicUp();
    void EffectsDown();
    void EffectsUp();
    void Back();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowLabel(int index, bool shown);
    // Shows only the label of `index` (none when no label has that index).
    void ShowOnlyLabel(int index);
    void StoreAndApplyShownLevel();
    void SetDirectQuality(int level);
    void ShowStoredChoices();
    void StepVolume(engine::AudioGroup group, int by);
};

}  // namespace menus
