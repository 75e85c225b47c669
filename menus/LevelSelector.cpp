/*
 * Turns a page and a position on it into a level number, shows that level's lock state and loads
 * its scene. Pages count from 0 and levels from 1, two to a page, and UpdatePage and OpenLevel
 * must use the same arithmetic or a press would open a level other than the one shown. Lock state
 * is read from the profile each time, at drawing and again at opening.
 */
#include "menus/LevelSelector.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace menus {

void LevelSelector::Describe(engine::TypeBuilder<LevelSelector>& t) {
    t.Field("maxPage", &LevelSelector::maxPage);
    t.Field("currentPage", &LevelSelector::currentPage);
    t.Field("lockItem1", &LevelSelector::lockItem1);
    t.Field("lockItem2", &LevelSelector::lockItem2);
    t.Field("textItem1", &LevelSelector::textItem1);
    t.Field("textItem2", &LevelSelector::textItem2);
    t.Field("bgItem1", &LevelSelector::bgItem1);
    t.Field("bgItem2", &LevelSelector::bgItem2);
    t.Field("activeBg", &LevelSelector::activeBg);
    t.Field("deactiveBg", &LevelSelector::deactiveBg);
    t.Field("loadingObj", &LevelSelector::loadingObj);
    t.Field("currentLevel", &LevelSelector::currentLevel);
    t.Operation("NextPage", &LevelSelector::NextPage);
    t.Operation("PrePage", &LevelSelector::PrePage);
    t.Operation("OpenLevel", &LevelSelector::OpenLevel);
}

std::string LevelSelector::UnlockKey(int level) {
    return "Level_" + std::to_string(level);
}

void LevelSelector::Start() {
    currentPage = 0;
    UpdatePage();
}

void LevelSelector::NextPage() {
    // maxPage is the index of the last page, not the number of pages: with 2, pages 0, 1 and 2 can
    // be reached.
    if (currentPage > maxPage - 1)
        return;
    ++currentPage;
    UpdatePage();
}

void LevelSelector::PrePage() {
    if (currentPage < 1)
        return;
    --currentPage;
    UpdatePage();
}

void LevelSelector::OpenLevel(int item) {
    // On page 3, item 2 gives 2 + 6 = 8, matching UpdatePage, which labels that page 7 and 8.
    const int level = item + 2 * currentPage;
    // Set even when the level turns out to be locked, so it records the last press, not the last
    // level loaded.
    currentLevel = level;
    if (Unlocked(level))
        StartRoutine(LoadLevel(level));
}

bool LevelSelector::Unlocked(int level) const {
    // Exactly 1 counts as unlocked; any other stored number leaves the level locked.
    return GetEngine().Profile().GetInt(UnlockKey(level)) == 1;
}

void LevelSelector::UpdatePage() {
    const int first = 2 * currentPage + 1;
    ShowItem(first, textItem1.Get(), lockItem1.Get(), bgItem1.Get());
    ShowItem(first + 1, textItem2.Get(), lockItem2.Get(), bgItem2.Get());
}

void LevelSelector::ShowItem(int level, engine::Text* label, engine::Object* lock,
                             engine::Image* bg) {
    const bool open = Unlocked(level);
    if (label)
        label->text = std::to_string(level);
    if (lock)
        lock->SetActive(!open);
    if (bg)
        bg->sprite = open ? activeBg : deactiveBg;
}

engine::Routine LevelSelector::LoadLevel(int level) {
    if (loadingObj)
        loadingObj->SetActive(true);
    // The routine is suspended here, so the loading object stays on screen for 2 seconds before
    // the scene changes.
    co_await engine::Wait(kLoadingSeconds);
    engine::Log::Line(level);
    GetEngine().LoadScene(level);
}

}  // namespace menus
