#pragma once
// The editor's scene: the level being made (EditorSession) drawn as it will be played, with the
// drawn line's points, the start, the finish, the pickups, the set pieces and the checks' faults
// at their places; taps and drags of the mouse or a finger edit it with the chosen tool, a drag
// from empty ground pans, and the toolbar's buttons choose tools, undo, redo, save, zoom and
// drive the level at once. Keys: Z undo, Y redo, Delete removes what was last touched, T drives,
// the arrows pan, Escape goes back to the menu.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/LevelEditing.h"
#include "editor/LevelPicture.h"
#include "editor/SavedLevels.h"
#include "engine/core/Registry.h"
#include "engine/render/WorldRenderer.h"
#include "game/LevelChecks.h"
#include "game/SetPieceCatalog.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace editor {

class EditorSession;

class LevelEditor : public engine::WorldRenderer {
  public:
    enum Tool { kGround, kStart, kFinish, kCoin, kFuel, kPiece, kErase, kTools };

    engine::Weak<engine::Camera> camera;
    engine::Weak<engine::Text> status;     // what the tool does, or what went wrong
    engine::Weak<engine::Text> toolName;   // the chosen tool
    engine::Weak<engine::Text> pieceName;  // the set piece the piece tool places
    engine::Weak<engine::Text> themeName;  // the level's theme
    engine::Weak<engine::Text> snapName;   // whether taps and drags snap to the grid
    // "My levels": its panel, its rows (a name, Edit and Play) and the line shown without any.
    engine::Weak<engine::Object> levelsPanel;
    std::vector<engine::Weak<engine::Object>> listed;
    engine::Weak<engine::Object> emptyList;
    engine::Weak<engine::Object> morePages;  // the next page of them, when there are more
    engine::Weak<engine::Text> listSource;   // the button that lists the others
    std::string menuScene = "Menu";
    std::string levelScene = "Level";

    static void Describe(engine::TypeBuilder<LevelEditor>& t);

    // --- the toolbar
    void ChooseTool(int tool);
    void NextPiece();  // the piece tool's next kind of set piece
    void NextTheme();  // the level's next theme: ground colours, background, weather
    // Taps and drags to the metre across and the half metre up, or where they land.
    void ToggleSnap();
    void Undo();
    void Redo();
    void Save();
    void ZoomIn();
    void ZoomOut();
    // Saves the level as it is and plays it in the level scene, which comes back here.
    void TestDrive();
    // The same from the middle of the view (on solid ground, before the finish).
    void TestDriveFromHere();
    // "Can it be finished?": the autopilot drives the level in the background; the answer
    // comes along the top when it is in, and where it stopped is marked.
    void CheckFinish();
    void BackToMenu();
    // "My levels". Opening another level, or a new one, saves the one being made first.
    void ShowLevels();
    void HideLevels();
    void NextPage();
    // Between the player's levels and the game's own, which open as new levels to start from.
    void ToggleGamesLevels();
    void EditListed(int row);
    void PlayListed(int row);
    void NewLevel();

    // --- what a pointer does, in world units (what the scene's touches come to)
    void PointerDown(engine::Vec2 world, float pickRadius);
    void PointerMove(engine::Vec2 world);
    void PointerUp(engine::Vec2 world);

    // The faults of the level as it is now.
    const std::vector<game::LevelFault>& Faults();
    const std::string& StatusLine() const { return statusLine_; }

    void Draw(engine::Renderer& renderer, const engine::RenderView& view) override;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ReadTouches();
    void ReadKeys();
    void PollCheck();
    void Tap(engine::Vec2 at);
    engine::Vec2 Snapped(engine::Vec2 at) const;
    std::optional<Item> ItemAt(engine::Vec2 world, float radius);
    void Refresh();  // the picture and the checks, after a change
    void Say(std::string line);
    void KeepView();
    const game::PieceKind* ChosenKind() const;
    bool SaveBeforeLeaving();
    const SavedLevel* Listed(int row) const;  // on the page shown
    void ShowPage();
    void DriveFrom(std::optional<float> x);
    void Play(const game::LevelDocument& level, const std::string& shownName,
              std::optional<float> driveFrom);

    EditorSession* session_ = nullptr;
    std::optional<game::SetPieceCatalog> catalog_;
    game::PickupBoxes boxes_;
    std::unique_ptr<LevelPicture> picture_;
    std::vector<game::LevelFault> faults_;
    int shownRevision_ = -1;
    std::string statusLine_;
    std::string notice_;  // said until the next change
    std::optional<Item> lastTouched_;
    std::vector<SavedLevel> saved_;  // as "My levels" lists them
    std::size_t page_ = 0;
    bool listingGames_ = false;

    struct Press {
        engine::Vec2 downAt;  // world, when it went down
        std::optional<Item> item;
        engine::Vec2 grab;  // from the item's place to the pointer
        bool moved = false;
        bool panning = false;
    };
    std::optional<Press> press_;
    int pressedBy_ = 0;  // the touch of the press
    float pickRadius_ = 0.3f;
    double changedAt_ = 0.0;
};

}  // namespace editor
