/*
 * Works out from the profile's finished-level keys how far a chapter is open, and lets only open
 * levels load. Start fills in the records, then walks the chapter's keys once, raising
 * `canLoadLevel`, hiding locks and moving the panel as it goes, and last puts the focus on the
 * furthest open level. selectLevel relies on the `canLoadLevel` left by that walk. The chapter
 * table supplies the level range and the panel positions to both Start and PanelXFor.
 */
#include "template/LevelSelectMenu.h"

#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/ui/FocusPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "template/SceneConrtoller.h"
#include "template/ScoreKeeperScript.h"

namespace bikeflow {
namespace {

struct Chapter {
    int number;
    int firstKey;     // the first level whose key the chapter looks for
    int openAtStart;  // the highest level open before any key is found
    const float* panelX;
    int keys;
};

// Entry i is the panel's x once level firstKey + i is finished, so the order is that of the
// levels. These 18 entries serve levels 1 to 18; the last two are equal, so finishing level 18
// moves the panel no further than level 17 did.
constexpr float kChapter1PanelX[] = {2165.743f,  1862.36f,   1555.818f,  1258.138f,  963.5608f,
                                     659.6774f,  361.3545f,  63.99921f,  -240.9938f, -547.3761f,
                                     -838.8557f, -1137.261f, -1431.942f, -1731.989f, -2031.441f,
                                     -2337.2f,   -2642.581f, -2642.581f};
constexpr float kChapter2PanelX[] = {1379.146f,  1102.98f,   783.2119f,  479.6494f,
                                     179.237f,   -122.4254f, -440.7989f, -733.9576f,
                                     -1043.103f, -1339.368f, -1608.613f};

// `keys` comes from the size of the position array, so adding a position also adds a level to the
// chapter. Chapter 2 has 11 positions from level 18 on, which makes its levels 18 to 28. Level
// 18's key counts in both chapters.
constexpr Chapter kChapters[] = {
    {1, 1, 1, kChapter1PanelX, static_cast<int>(std::size(kChapter1PanelX))},
    {2, 18, 18, kChapter2PanelX, static_cast<int>(std::size(kChapter2PanelX))},
};

const Chapter* FindChapter(int number) {
    for (const Chapter& chapter : kChapters)
        if (chapter.number == number)
            return &chapter;
    return nullptr;
}

}  // namespace

void LevelSelectMenu::Describe(engine::TypeBuilder<LevelSelectMenu>& t) {
    t.Field("locks", &LevelSelectMenu::locks);
    t.Field("levelSelectPanel", &LevelSelectMenu::levelSelectPanel);
    t.Field("myChapter", &LevelSelectMenu::myChapter);
    t.Field("records", &LevelSelectMenu::records);
    t.Field("firstLevel", &LevelSelectMenu::firstLevel);
    t.Operation("selectLevel", &LevelSelectMenu::selectLevel);
}

const float* LevelSelectMenu::PanelXFor(int chapter, int finishedLevel) {
    const Chapter* c = FindChapter(chapter);
    // Chapter 2 with level 20 gives 20 - 18 = 2, the third position, 783.2119. Level 17 gives -1
    // and so null, as does an unknown chapter.
    const int i = c ? finishedLevel - c->firstKey : -1;
    return c && i >= 0 && i < c->keys ? &c->panelX[i] : nullptr;
}

void LevelSelectMenu::ShowRecords() const {
    const engine::ProfileStore& profile = GetEngine().Profile();
    for (std::size_t i = 0; i < records.size(); ++i) {
        engine::Text* line = records[i].Get();
        if (!line)
            continue;
        const std::string scene = "level" + std::to_string(firstLevel + static_cast<int>(i));
        const std::string score = ScoreKeeperScript::ScoreKey(scene);
        const std::string time = ScoreKeeperScript::TimeKey(scene);
        // The score key alone decides whether the line shows. The text is written either way, but
        // stays hidden for a level without a score.
        line->GetObject().SetActive(profile.HasKey(score));
        line->text = std::to_string(profile.GetInt(score)) + " pts";
        // Times are stored in milliseconds: 75300 becomes 75.3 s and reads "1:15.30". A time of 0
        // or less adds nothing to the line.
        if (profile.GetInt(time) > 0)
            line->text += "  " + SceneConrtoller::ClockText(profile.GetInt(time) / 1000.0);
    }
}

void LevelSelectMenu::Start() {
    ShowRecords();
    const Chapter* chapter = FindChapter(myChapter);
    // An unknown chapter leaves `canLoadLevel` at 0, so selectLevel turns down every level from 1
    // up.
    if (!chapter)
        return;
    const engine::ProfileStore& profile = GetEngine().Profile();
    canLoadLevel = chapter->openAtStart;
    std::size_t nextLock = 0;
    for (int n = chapter->firstKey; n < chapter->firstKey + chapter->keys; ++n) {
        if (!profile.HasKey("level" + std::to_string(n)))
            continue;
        // Counts the keys found, not the highest one. With levels 1 to 3 of chapter 1 finished, 1
        // + 3 = 4 is the furthest open level and the first three locks go; with only 1 and 3
        // finished it is 3.
        ++canLoadLevel;
        // The chapter's last level opens nothing further in it, so it may have one lock fewer.
        if (nextLock < locks.size()) {
            if (engine::Object* lock = locks[nextLock].Get())
                lock->SetActive(false);
            // An empty reference still uses up its place, which keeps the later locks in step with
            // the count.
            ++nextLock;
        }
        // The last key found decides the final place. PanelXFor is never null here, since n stays
        // within the range it checks.
        if (levelSelectPanel)
            levelSelectPanel->offset.x = *PanelXFor(myChapter, n);
    }
    FocusLevel(canLoadLevel);
}

void LevelSelectMenu::FocusLevel(int level) {
    auto* focus = GetComponent<engine::FocusPanel>();
    const engine::Object* strip = levelSelectPanel ? &levelSelectPanel->GetObject() : nullptr;
    const engine::Object* button =
        strip ? strip->FindChild("Level" + std::to_string(level)) : nullptr;
    // Without the panel, the button or something selectable on it, the focus panel keeps the main
    // action it had.
    if (focus && button)
        if (auto* selectable = button->GetComponent<engine::Selectable>())
            focus->mainAction = {selectable};
}

void LevelSelectMenu::selectLevel(int level) {
    engine::Log::Line(level);
    if (canLoadLevel < level)
        return;
    const std::string scene = "level" + std::to_string(level);
    engine::Log::Line(scene);
    if (!GetEngine().LoadScene(scene))
        engine::Log::ErrorLine("LevelSelectMenu: the build table has no scene '", scene, "'");
}

}  // namespace bikeflow
