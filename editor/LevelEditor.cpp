/*
 * Turns touches, keys and button presses into changes of the session's level, and draws that
 * level. The session outlives the scene and holds the level, the view and the running check, while
 * the scene holds what it can build again, such as the picture and the faults. A touch goes from
 * ReadTouches to PointerDown, PointerMove and PointerUp and ends as a drag, a pan or a tap with
 * the chosen tool. Update compares the level's revision with the one last shown and calls Refresh
 * when they differ, so an edit need not ask for it. Without the catalog that Start reads, Update
 * does nothing.
 */
#include "editor/LevelEditor.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsMediatorManagerKw.h"
#include "editor/EditorSession.h"
#include "engine/core/DataError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/LevelFile.h"
#include "game/LevelLine.h"
#include "game/LevelToPlay.h"
#include "game/SetPieceCatalog.h"

namespace editor {
namespace {

constexpr float kPickPixels = 16.f;                // how near a tap must land to take an item
constexpr float kDragPixels = 6.f;                 // how far a press moves before it is a drag
constexpr double kAutosaveAfter = 2.0;             // seconds after a change
constexpr float kNearest = 3.f, kFarthest = 60.f;  // half heights of the view, in metres
constexpr float kGridX = 1.f, kGridY = 0.5f;       // what snapping rounds places to
constexpr float kRunUp = 10.f;
// The game's own levels as level files, under the data folder: starting points.
constexpr const char* kGamesLevels =
    "startinglevels";  // a drive from here starts at least this far before the finish

// Both lists are indexed by the tool number, so they must keep the same order.
const char* const kToolNames[] = {"Ground", "Start", "Finish", "Coin", "Fuel", "Piece", "Erase"};
const char* const kToolHints[] = {
    "tap to add a point, drag a point to shape the ground",
    "tap where the vehicle starts",
    "tap where the finish line stands",
    "tap to place a coin",
    "tap to place a fuel can",
    "tap to place the set piece where it starts",
    "tap a point, pickup or set piece to remove it",
};

}  // namespace

void LevelEditor::Describe(engine::TypeBuilder<LevelEditor>& t) {
    DescribeBase(t);
    t.Field("camera", &LevelEditor::camera);
    t.Field("status", &LevelEditor::status);
    t.Field("toolName", &LevelEditor::toolName);
    t.Field("pieceName", &LevelEditor::pieceName);
    t.Field("themeName", &LevelEditor::themeName);
    t.Field("snapName", &LevelEditor::snapName);
    t.Field("levelsPanel", &LevelEditor::levelsPanel);
    t.Field("listed", &LevelEditor::listed);
    t.Field("emptyList", &LevelEditor::emptyList);
    t.Field("morePages", &LevelEditor::morePages);
    t.Field("listSource", &LevelEditor::listSource);
    t.Field("menuScene", &LevelEditor::menuScene);
    t.Field("levelScene", &LevelEditor::levelScene);
    t.Operation("ChooseTool", &LevelEditor::ChooseTool);
    t.Operation("NextPiece", &LevelEditor::NextPiece);
    t.Operation("NextTheme", &LevelEditor::NextTheme);
    t.Operation("ToggleSnap", &LevelEditor::ToggleSnap);
    t.Operation("Undo", &LevelEditor::Undo);
    t.Operation("Redo", &LevelEditor::Redo);
    t.Operation("Save", &LevelEditor::Save);
    t.Operation("ZoomIn", &LevelEditor::ZoomIn);
    t.Operation("ZoomOut", &LevelEditor::ZoomOut);
    t.Operation("TestDrive", &LevelEditor::TestDrive);
    t.Operation("TestDriveFromHere", &LevelEditor::TestDriveFromHere);
    t.Operation("CheckFinish", &LevelEditor::CheckFinish);
    t.Operation("BackToMenu", &LevelEditor::BackToMenu);
    t.Operation("ShowLevels", &LevelEditor::ShowLevels);
    t.Operation("HideLevels", &LevelEditor::HideLevels);
    t.Operation("NextPage", &LevelEditor::NextPage);
    t.Operation("ToggleGamesLevels", &LevelEditor::ToggleGamesLevels);
    t.Operation("EditListed", &LevelEditor::EditListed);
    t.Operation("PlayListed", &LevelEditor::PlayListed);
    t.Operation("NewLevel", &LevelEditor::NewLevel);
}

void LevelEditor::Start() {
    engine::Engine& engine = GetEngine();
    session_ = EditorSession::Of(engine);
    // The bottom edge holds the editor's buttons: no banner over them.
    if (auto* mediator = ads::AdsMediatorManagerKw::instance.Get()) {
        mediator->hideBanner();
        mediator->HideRectBanner();
    }
    if (auto* toPlay = game::LevelToPlay::Of(engine))
        toPlay->LetGo();
    // The pickup boxes are read against the catalog, so it comes first. If either fails the
    // catalog is dropped, and its absence is what the other methods test before they work on the
    // level.
    try {
        catalog_ = game::SetPieceCatalog::Read(engine.GetAssets().DataDir());
        boxes_ = game::PickupBoxes::Read(engine.GetAssets(), *catalog_);
    } catch (const engine::DataError& e) {
        engine::Log::ErrorLine("The editor cannot start: ", e.what());
        catalog_.reset();
        return;
    }
    if (!session_)
        return;
    // A session that has a level keeps it, so coming back from a test drive finds the undo history
    // too.
    if (!session_->HasLevel()) {
        // Work left by a closed game comes back first.
        std::string why;
        try {
            game::LevelFile kept = game::ReadLevelFile(session_->AutosaveFile(), *catalog_);
            // The file the kept level belonged to is not passed on, so it gets a free level-N name
            // and counts as unsaved.
            session_->OpenNew(std::move(kept.level));
        } catch (const engine::DataError&) {
            // An autosave that cannot be read gives way to the starter level.
            session_->OpenNew();
        }
    }
    if (camera) {
        camera->GetObject().SetPosition(session_->view.center);
        camera->orthographicSize = session_->view.halfHeight;
    }
    Refresh();
}

void LevelEditor::OnDestroy() {
    KeepView();
    // Update waits before it autosaves, so a change from the last moments may still be unwritten
    // here.
    if (session_ && session_->AutosaveDue()) {
        std::string why;
        if (!session_->Autosave(why))
            engine::Log::ErrorLine("The level was not autosaved: ", why);
    }
    engine::WorldRenderer::OnDestroy();
}

// Called before a drive loads its scene and again when this one is destroyed. Without a camera the
// view kept last stands.
void LevelEditor::KeepView() {
    if (!session_ || !camera)
        return;
    session_->view.center = camera->GetObject().Position();
    session_->view.halfHeight = camera->orthographicSize;
    session_->viewKept = true;
}

const game::PieceKind* LevelEditor::ChosenKind() const {
    if (!catalog_ || !session_ || catalog_->Kinds().empty())
        return nullptr;
    const auto& kinds = catalog_->Kinds();
    // NextPiece just counts up, and the remainder makes an index of the count: with five kinds a
    // count of 7 gives index 2.
    return &kinds[static_cast<std::size_t>(session_->view.pieceKind) % kinds.size()];
}

// Input is read first, so a change made in this frame is also shown and timed in this frame.
void LevelEditor::Update() {
    if (!session_ || !catalog_)
        return;
    // The list of levels, while it is up, takes the taps and keys.
    if (!levelsPanel || !levelsPanel->ActiveSelf()) {
        ReadTouches();
        ReadKeys();
    } else if (const auto* input = GetEngine().GetSystem<engine::Input>();
               input && input->GetKeyDown(engine::Key::Escape)) {
        HideLevels();
    }
    PollCheck();
    // Comparing revisions catches changes from any source, undo and buttons included. A change
    // drops the notice, which spoke of the level before it, and starts the autosave's wait again.
    if (session_->Editing().Revision() != shownRevision_) {
        changedAt_ = GetTime().realtimeSinceStartup;
        notice_.clear();
        Refresh();
    }
    // Edits that follow each other closely are written once, when two seconds have passed since
    // the last. A drag held still is not written halfway.
    if (session_->AutosaveDue() && !session_->Editing().Dragging() &&
        GetTime().realtimeSinceStartup - changedAt_ > kAutosaveAfter) {
        std::string why;
        if (!session_->Autosave(why))
            Say("Not autosaved: " + why);
    }
}

void LevelEditor::ReadTouches() {
    auto* input = GetEngine().GetSystem<engine::Input>();
    if (!input || !camera)
        return;
    const auto* ui = GetEngine().GetSystem<engine::UiSystem>();
    // Pixels to a metre, from two points one metre apart, so that a tap reaches equally far on the
    // screen at any zoom. At 20 pixels to a metre the 16 pixels are 0.8 m. The lower bound keeps
    // the division from zero.
    const float pixels = camera->WorldToScreen({1.f, 0.f}).x - camera->WorldToScreen({}).x;
    const float radius = kPickPixels / std::max(pixels, 1e-3f);
    for (const engine::Touch& touch : input->Touches()) {
        // One finger edits; the others wait until it lifts.
        if (press_ ? touch.id != pressedBy_ : touch.phase != engine::TouchPhase::Began)
            continue;
        const engine::Vec2 world = camera->ScreenToWorld(touch.position);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                // A finger that comes down on a button makes no press, so its later moves and its
                // lift are passed over as well.
                if (!ui || !ui->IsPointerOverUi(touch.id)) {
                    PointerDown(world, radius);
                    pressedBy_ = touch.id;
                }
                break;
            case engine::TouchPhase::Moved:
                if (press_) {
                    // A pan keeps the place the finger came down on under the finger.
                    if (press_->panning)
                        camera->GetObject().SetPosition(camera->GetObject().Position() +
                                                        press_->downAt - world);
                    else
                        PointerMove(world);
                }
                break;
            case engine::TouchPhase::Ended:
                if (press_)
                    PointerUp(world);
                break;
            case engine::TouchPhase::Stationary:
                break;
        }
    }
    // Moved far enough to be a drag, in pixels.
    if (press_ && !press_->moved && !press_->item && !press_->panning) {
        // A press on an item is PointerMove's to handle, so a pan starts just from an empty place.
        // The distance is in metres and is turned into pixels: 0.4 m at 20 pixels to a metre is 8,
        // past the 6 that a tap may wander.
        for (const engine::Touch& touch : input->Touches())
            if (touch.id == pressedBy_ &&
                (camera->ScreenToWorld(touch.position) - press_->downAt).Length() * pixels >
                    kDragPixels) {
                press_->panning = true;
                // Pressed at x 10 and now pointing at 10.4, the finger moves the camera 0.4 to the
                // left, which brings 10 back under it.
                camera->GetObject().SetPosition(camera->GetObject().Position() + press_->downAt -
                                                camera->ScreenToWorld(touch.position));
            }
    }
}

void LevelEditor::ReadKeys() {
    auto* input = GetEngine().GetSystem<engine::Input>();
    if (!input)
        return;
    if (input->GetKeyDown(engine::Key::Z))
        Undo();
    if (input->GetKeyDown(engine::Key::Y))
        Redo();
    if (input->GetKeyDown(engine::Key::T))
        TestDrive();
    if (input->GetKeyDown(engine::Key::Escape))
        BackToMenu();
    // The item last pressed is remembered after the finger lifts, so Delete has something to act
    // on. Once it is removed its index may belong to the next item, so it is forgotten.
    if (input->GetKeyDown(engine::Key::Delete) && lastTouched_) {
        if (session_->Editing().Remove(*lastTouched_))
            lastTouched_.reset();
    }
    if (camera) {
        // One and a half half-heights a second, so the view moves at the same pace on the screen
        // at any zoom: 33 m a second at a half height of 22. Unscaled time keeps it independent of
        // the game's time scale.
        const float step = camera->orthographicSize * 1.5f * GetTime().unscaledDeltaTime;
        engine::Object& view = camera->GetObject();
        if (input->GetKey(engine::Key::Left))
            view.SetPosition(view.Position() - engine::Vec2{step, 0.f});
        if (input->GetKey(engine::Key::Right))
            view.SetPosition(view.Position() + engine::Vec2{step, 0.f});
        if (input->GetKey(engine::Key::Up))
            view.SetPosition(view.Position() + engine::Vec2{0.f, step});
        if (input->GetKey(engine::Key::Down))
            view.SetPosition(view.Position() - engine::Vec2{0.f, step});
    }
}

std::optional<Item> LevelEditor::ItemAt(engine::Vec2 world, float radius) {
    if (!picture_)
        return std::nullopt;
    const game::LevelDocument& level = session_->Editing().Level();
    std::optional<Item> best;
    float nearest = radius;
    // The nearest item within its reach wins, and on a tie the one considered first. Coins and
    // fuel cans can be taken from 1.3 times as far as ground points.
    const auto consider = [&](Item item, float reach) {
        const float d = (picture_->PlaceOf(level, item) - world).Length();
        if (d <= reach && (!best || d < nearest)) {
            best = item;
            nearest = d;
        }
    };
    for (std::size_t k = 0; k < level.ground.size(); ++k)
        consider({Item::Kind::GroundPoint, static_cast<int>(k)}, radius);
    for (std::size_t k = 0; k < level.coins.size(); ++k)
        consider({Item::Kind::Coin, static_cast<int>(k)}, radius * 1.3f);
    for (std::size_t k = 0; k < level.fuel.size(); ++k)
        consider({Item::Kind::Fuel, static_cast<int>(k)}, radius * 1.3f);
    // Small items go before the large ones below, or a coin over a set piece could not be picked.
    if (best)
        return best;
    // The posts and the pieces are large: anywhere on them takes them.
    for (const Item::Kind kind : {Item::Kind::Start, Item::Kind::Finish}) {
        const engine::Vec2 foot = picture_->PlaceOf(level, {kind, 0});
        if (std::fabs(world.x - foot.x) <= radius && world.y >= foot.y - radius &&
            world.y <= foot.y + 2.5f)
            return Item{kind, 0};
    }
    // Goes from the last piece to the first, so where two overlap the one later in the list is
    // taken.
    for (std::size_t k = level.pieces.size(); k-- > 0;) {
        const auto* span = picture_->Line().SpanOfPiece(static_cast<int>(k));
        const float from = level.pieces[k].x;
        // A piece that has no span on the line counts as 4 m long, so it can still be picked and
        // erased.
        const float to = span ? span->to : from + 4.f;
        const float foot = picture_->Line().DrivenAt(from);
        if (world.x >= from && world.x <= to && world.y >= foot - radius && world.y <= foot + 3.f)
            return Item{Item::Kind::Piece, static_cast<int>(k)};
    }
    return std::nullopt;
}

// Nothing is changed yet: whether this is a tap, a drag or a pan shows when the finger moves or
// lifts.
void LevelEditor::PointerDown(engine::Vec2 world, float pickRadius) {
    if (!session_ || !picture_)
        return;
    pickRadius_ = pickRadius;
    Press press;
    press.downAt = world;
    press.item = ItemAt(world, pickRadius);
    if (press.item) {
        // How far the item's place is from the finger. PointerMove adds it back, so the item does
        // not jump to the finger when a drag starts.
        press.grab = picture_->PlaceOf(session_->Editing().Level(), *press.item) - world;
        lastTouched_ = press.item;
    }
    press_ = press;
}

void LevelEditor::PointerMove(engine::Vec2 world) {
    // With the eraser an item does not follow the finger, and lifting it still counts as a tap
    // that removes the item.
    if (!press_ || !press_->item || session_->view.tool == kErase)
        return;
    LevelEditing& editing = session_->Editing();
    if (!press_->moved) {
        // The pick radius is 16 pixels in metres, so this share of it is 6 pixels: 0.3 m when the
        // radius is 0.8 m.
        if ((world - press_->downAt).Length() < pickRadius_ * kDragPixels / kPickPixels)
            return;
        press_->moved = true;
        // Begun after the threshold, so a plain tap on an item leaves no step in the undo history.
        editing.BeginDrag(*press_->item);
    }
    engine::Vec2 to = world + press_->grab;
    if (press_->item->kind == Item::Kind::Piece)
        to.x = world.x + press_->grab.x;
    // The item's own place is snapped, not the finger's, so it lands on the grid wherever it was
    // gripped.
    editing.DragTo(Snapped(to));
}

void LevelEditor::PointerUp(engine::Vec2 world) {
    if (!press_)
        return;
    LevelEditing& editing = session_->Editing();
    // A drag has changed the level on its way, so lifting just closes it. A press that neither
    // dragged nor panned is a tap.
    if (editing.Dragging())
        editing.EndDrag();
    else if (!press_->moved && !press_->panning)
        Tap(world);
    // Cleared last, because Tap reads the pressed item from it.
    press_.reset();
}

engine::Vec2 LevelEditor::Snapped(engine::Vec2 at) const {
    if (!session_ || !session_->view.snap)
        return at;
    // With snapping on, a place of 3.4, 1.3 becomes 3, 1.5.
    return {std::round(at.x / kGridX) * kGridX, std::round(at.y / kGridY) * kGridY};
}

void LevelEditor::ToggleSnap() {
    if (!session_)
        return;
    session_->view.snap = !session_->view.snap;
    notice_.clear();
    Say("");
}

void LevelEditor::Tap(engine::Vec2 at) {
    const engine::Vec2 world = Snapped(at);
    LevelEditing& editing = session_->Editing();
    // What was hit was settled when the finger came down, before snapping, so moving the place to
    // the grid cannot turn a hit into a miss.
    const std::optional<Item> hit = press_ ? press_->item : std::nullopt;
    switch (session_->view.tool) {
        case kGround:
            // A refused point leaves the revision as it was, so Update does not clear this notice.
            if (!hit && editing.AddGroundPoint(world).index < 0)
                Say("Too near another point: ground points keep half a metre apart");
            break;
        // The start and the finish move even when the tap lands on an item, since they replace a
        // value and add nothing.
        case kStart:
            editing.SetStart(world.x);
            break;
        case kFinish:
            editing.SetFinish(world.x);
            break;
        case kCoin:
            if (!hit)
                editing.AddCoin(world);
            break;
        case kFuel:
            if (!hit)
                editing.AddFuel(world);
            break;
        case kPiece:
            // The piece gets the first size its kind lists, and a kind without sizes places
            // nothing.
            if (const game::PieceKind* kind = ChosenKind(); kind && !kind->sizes.empty())
                editing.AddPiece(kind->kind, kind->sizes.front().size, world.x);
            break;
        case kErase:
            if (hit && editing.Remove(*hit))
                lastTouched_.reset();
            break;
        default:
            break;
    }
}

// Needs a level and a catalog, which callers make sure of. The picture is built before the check,
// because the check uses its line.
void LevelEditor::Refresh() {
    const game::LevelDocument& level = session_->Editing().Level();
    shownRevision_ = session_->Editing().Revision();
    picture_ = std::make_unique<LevelPicture>(level, *catalog_, catalog_->FindTheme(level.theme));
    faults_ = game::CheckLevel(level, *catalog_, picture_->Line(), boxes_);
    Say("");
}

// A button may be pressed after a change but before the next Update, so the faults are brought up
// to date before they are judged.
const std::vector<game::LevelFault>& LevelEditor::Faults() {
    if (session_ && catalog_ && session_->Editing().Revision() != shownRevision_)
        Refresh();
    return faults_;
}

// The status shows the notice, or else the first fault, or else the tool's hint. With three faults
// the first is followed by "(and 2 more)". An empty line leaves the notice standing and just
// redraws the labels, so callers that want it gone clear it first.
void LevelEditor::Say(std::string line) {
    if (!line.empty())
        notice_ = std::move(line);
    const int tool = std::clamp(session_ ? session_->view.tool : 0, 0, kTools - 1);
    std::string shown = notice_;
    if (shown.empty() && !faults_.empty())
        shown =
            faults_.front().what +
            (faults_.size() > 1 ? " (and " + std::to_string(faults_.size() - 1) + " more)" : "");
    if (shown.empty())
        shown = std::string(kToolNames[tool]) + ": " + kToolHints[tool];
    statusLine_ = shown;
    if (status)
        status->text = statusLine_;
    if (toolName)
        toolName->text = kToolNames[tool];
    if (pieceName)
        if (const game::PieceKind* kind = ChosenKind())
            pieceName->text = kind->name;
    if (themeName && session_)
        themeName->text = session_->Editing().Level().theme;
    if (snapName && session_)
        snapName->text = session_->view.snap ? "Snap: on" : "Snap: off";
}

void LevelEditor::ChooseTool(int tool) {
    if (!session_ || tool < 0 || tool >= kTools)
        return;
    session_->view.tool = tool;
    notice_.clear();
    Say("");
}

void LevelEditor::NextPiece() {
    if (!session_)
        return;
    // Also takes up the Piece tool, so the next tap places what was chosen.
    ++session_->view.pieceKind;
    session_->view.tool = kPiece;
    notice_.clear();
    Say("");
}

void LevelEditor::NextTheme() {
    if (!session_ || !catalog_ || catalog_->Themes().empty())
        return;
    const auto& themes = catalog_->Themes();
    const auto now = std::find_if(themes.begin(), themes.end(), [&](const game::Theme& t) {
        return t.name == session_->Editing().Level().theme;
    });
    // Goes round to the first theme after the last, and also starts there when the level's theme
    // is not in the catalog.
    const auto next = now == themes.end() || now + 1 == themes.end() ? themes.begin() : now + 1;
    session_->Editing().SetTheme(next->name);
}

void LevelEditor::Undo() {
    if (session_)
        session_->Editing().Undo();
}

void LevelEditor::Redo() {
    if (session_)
        session_->Editing().Redo();
}

void LevelEditor::Save() {
    if (!session_)
        return;
    std::string why;
    Say(session_->Save(why) ? "Saved as " + session_->File().filename().string()
                            : "Not saved: " + why);
}

void LevelEditor::ZoomIn() {
    if (camera)
        camera->orthographicSize = std::max(kNearest, camera->orthographicSize / 1.5f);
}

void LevelEditor::ZoomOut() {
    // From a half height of 22 the steps are 33, 49.5 and then 60, where it stops.
    if (camera)
        camera->orthographicSize = std::min(kFarthest, camera->orthographicSize * 1.5f);
}

void LevelEditor::TestDrive() {
    DriveFrom(std::nullopt);
}

void LevelEditor::TestDriveFromHere() {
    if (!camera || !picture_ || !session_)
        return;
    // A start at 0 and a finish at 100 allow 0 to 90. With the finish at 5 the upper end would
    // fall below the start, which std::clamp does not allow, so both ends become 0.
    const game::LevelDocument& level = session_->Editing().Level();
    // On solid ground between the start and the finish, where the middle of the view is.
    const float x = std::clamp(camera->GetObject().Position().x, level.start,
                               std::max(level.start, level.finish - kRunUp));
    DriveFrom(picture_->Line().OnGround(x, -1));
}

void LevelEditor::DriveFrom(std::optional<float> x) {
    if (!session_ || !catalog_)
        return;
    // A level with faults is not driven, and the first fault is named for the player to mend.
    if (!Faults().empty()) {
        Say("Mend this first: " + faults_.front().what);
        return;
    }
    std::string why;
    // Written before the scene changes. A failure is told but does not stop the drive, since the
    // level is handed over in memory.
    if (!session_->Autosave(why))
        Say("Not autosaved: " + why);
    Play(session_->Editing().Level(), session_->File().filename().string(), x);
}

// Serves both the test drives and the listed levels, so it takes the level as an argument and does
// not reach for the session's. The key is made from the level's written text, so it follows the
// content and not the file's name.
void LevelEditor::Play(const game::LevelDocument& level, const std::string& shownName,
                       std::optional<float> driveFrom) {
    auto* toPlay = game::LevelToPlay::Of(GetEngine());
    if (!toPlay)
        return;
    KeepView();
    toPlay->Choose(
        {level, shownName, game::LevelKey(game::WriteLevelDocument(level)), driveFrom, true});
    GetEngine().LoadScene(levelScene);
}

void LevelEditor::ShowLevels() {
    if (!session_ || !catalog_ || !levelsPanel)
        return;
    // The folder is read again each time the list is shown, so a pointer that Listed gave before
    // must not be used after this.
    saved_ = ListSavedLevels(
        listingGames_ ? GetEngine().GetAssets().DataDir() / kGamesLevels : session_->LevelsFolder(),
        *catalog_);
    page_ = 0;
    // Names the other list, the one that ToggleGamesLevels would change to.
    if (listSource)
        listSource->text = listingGames_ ? "My levels" : "Game's levels";
    ShowPage();
    levelsPanel->SetActive(true);
}

void LevelEditor::ToggleGamesLevels() {
    listingGames_ = !listingGames_;
    ShowLevels();
}

void LevelEditor::NextPage() {
    // No rows would divide by zero below, and no levels would make zero pages to take the
    // remainder by.
    if (listed.empty() || saved_.empty())
        return;
    // Rounded up: 11 levels on 5 rows make 3 pages, and after the last comes the first again.
    const std::size_t pages = (saved_.size() + listed.size() - 1) / listed.size();
    page_ = (page_ + 1) % pages;
    ShowPage();
}

void LevelEditor::ShowPage() {
    for (std::size_t row = 0; row < listed.size(); ++row) {
        engine::Object* line = listed[row].Get();
        if (!line)
            continue;
        const SavedLevel* level = Listed(static_cast<int>(row));
        // Rows past the end of the list are hidden, so a short last page shows no leftovers.
        line->SetActive(level != nullptr);
        if (!level)
            continue;
        if (auto* name = line->FindChild("Name"); name && name->GetComponent<engine::Text>())
            name->GetComponent<engine::Text>()->text =
                (level->fault.empty() ? level->name : "(damaged)") + "  \u00b7  " +
                level->file.filename().string();
    }
    if (emptyList)
        emptyList->SetActive(saved_.empty());
    if (morePages)
        morePages->SetActive(saved_.size() > listed.size());
}

void LevelEditor::HideLevels() {
    if (levelsPanel)
        levelsPanel->SetActive(false);
}

const SavedLevel* LevelEditor::Listed(int row) const {
    // On page index 2 with 5 rows, row 0 is level 10. A negative row wraps round to a huge number
    // here, and the test below turns it away before it is used.
    const std::size_t at = page_ * listed.size() + static_cast<std::size_t>(row);
    if (row < 0 || static_cast<std::size_t>(row) >= listed.size() || at >= saved_.size())
        return nullptr;
    return &saved_[at];
}

bool LevelEditor::SaveBeforeLeaving() {
    std::string why;
    // A new level as the editor starts them holds nothing to keep.
    const bool untouched = session_->Editing().Level() == LevelEditing::Starter();
    // A new level counts as unsaved from the start, so without the comparison each untouched one
    // would leave a file behind. On false the caller must keep the level open.
    if (session_->Unsaved() && !untouched && !session_->Save(why)) {
        Say("Not saved, so kept open: " + why);
        return false;
    }
    return true;
}

void LevelEditor::EditListed(int row) {
    const SavedLevel* level = Listed(row);
    if (!level || !session_ || !catalog_)
        return;
    HideLevels();
    // A damaged level tells its fault, and the level being edited stays as it is.
    if (!level->fault.empty()) {
        Say(level->fault);
        return;
    }
    // Saving goes before reading: if the chosen file is the one being edited, what is read back
    // includes the latest changes.
    if (!SaveBeforeLeaving())
        return;
    try {
        // Read in full before the session is touched, so a file that fails to read leaves the
        // current level open.
        game::LevelDocument read = game::ReadLevelFile(level->file, *catalog_).level;
        // One of the game's own is a starting point: a new level of the player's.
        if (listingGames_)
            session_->OpenNew(std::move(read));
        else
            session_->Open(level->file, std::move(read));
    } catch (const engine::DataError& e) {
        Say(e.what());
        return;
    }
    // The remembered index belonged to the level just closed.
    lastTouched_.reset();
    // Revisions start at zero again in a newly opened level, so Update could find the number it
    // showed last and miss the change.
    Refresh();
    Say(listingGames_ ? "A new level from " + level->name + ", saved as " +
                            session_->File().filename().string()
                      : "Opened " + level->file.filename().string());
}

void LevelEditor::PlayListed(int row) {
    const SavedLevel* level = Listed(row);
    if (!level || !session_ || !catalog_)
        return;
    HideLevels();
    try {
        game::LevelFile read = game::ReadLevelFile(level->file, *catalog_);
        // The faults kept by the editor are those of the session's level, so this one gets a line
        // and a check of its own. The session's level is not replaced.
        const game::LevelLine line(read.level, *catalog_);
        if (const auto faults = game::CheckLevel(read.level, *catalog_, line, boxes_);
            !faults.empty()) {
            Say(level->file.filename().string() + ": " + faults.front().what);
            return;
        }
        Play(read.level, level->file.filename().string(), std::nullopt);
    } catch (const engine::DataError& e) {
        Say(e.what());
    }
}

void LevelEditor::NewLevel() {
    if (!session_ || !SaveBeforeLeaving())
        return;
    HideLevels();
    // The name is chosen here but nothing is written yet, which is why the notice speaks of the
    // first save.
    session_->OpenNew();
    lastTouched_.reset();
    Refresh();
    Say("A new level: " + session_->File().filename().string() + " on the first save");
}

void LevelEditor::CheckFinish() {
    if (!session_ || !catalog_)
        return;
    if (session_->check.Running()) {
        Say("Still checking: the autopilot is driving the level");
        return;
    }
    // A level with faults is not worth a drive, so the same test as for a test drive comes first.
    if (!Faults().empty()) {
        Say("Mend this first: " + faults_.front().what);
        return;
    }
    std::string why;
    const int vehicle = GetEngine().Profile().GetInt("CurrentVehicle");
    if (!session_->check.Start(session_->Program(), session_->Editing().Level(),
                               session_->LevelsFolder(), vehicle, why)) {
        Say("Cannot check: " + why);
        return;
    }
    // The drive works from a file written at its start, so editing can go on. The revision noted
    // here lets PollCheck say when the result is for an earlier state.
    session_->checkedRevision = session_->Editing().Revision();
    session_->checked.reset();
    Say("Can it be finished? The autopilot is driving it...");
}

void LevelEditor::PollCheck() {
    std::string why;
    // Runs in each Update, also while the list of levels is up. No result and no reason means that
    // no check has just ended, and the status is left alone.
    const auto result = session_->check.Poll(why);
    if (result) {
        session_->checked = result;
        const bool changed = session_->checkedRevision != session_->Editing().Revision();
        Say("Can it be finished? " + editor::Describe(*result) +
            (changed ? " (the level as it was before your last changes)" : ""));
    } else if (!why.empty()) {
        Say("The check failed: " + why);
    }
}

void LevelEditor::BackToMenu() {
    // Leaving waits until the finger has lifted, so a drag is not cut off halfway.
    if (press_)
        return;
    std::string why;
    // A failed autosave is logged and does not keep the player in the editor.
    if (session_ && session_->AutosaveDue() && !session_->Autosave(why))
        engine::Log::ErrorLine("The level was not autosaved: ", why);
    GetEngine().LoadScene(menuScene);
}

void LevelEditor::Draw(engine::Renderer& renderer, const engine::RenderView& view) {
    if (!session_ || !picture_)
        return;
    picture_->Draw(renderer, view, session_->Editing().Level(), faults_, lastTouched_);
    // A drive given up for time leaves its reached place at 0, so a mark for it would stand where
    // nothing happened.
    if (const auto& checked = session_->checked;
        checked && !checked->finished && checked->cause != "time")
        picture_->DrawStop(renderer, view, checked->reachedX);
}

}  // namespace editor
