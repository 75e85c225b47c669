#pragma once
// The set pieces a level is built from and what a level around them needs, as the level
// generator writes them (data/prefabs/setpieces/pieces.json): for every kind and size of piece
// the ground it lays from where it starts, where the driven line leaves that ground over a
// ravine, the coins it comes with and its objects (prefabs, with the colours of each theme as
// overrides); the themes; the start pad and the finish line with the bank that ends a level;
// and how a level's content is laid out in parts. The shipped levels place the same prefabs.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonFile.h"
#include "engine/core/Vec2.h"

namespace game {

// Where the driven line leaves the ground: straight across a ravine from one lip to the other.
struct Ravine {
    engine::Vec2 from;
    engine::Vec2 to;
};

struct CatalogCoin {
    engine::Vec2 at;
    int value = 25;
};

struct PieceObject {
    std::string prefab;
    std::string suffix;  // after the piece's name: its objects are "Loop0", "Saws0View"
    engine::Vec2 position;
    bool active = true;
    // A moving piece is switched on and off by hidden plates this stretch apart (local x).
    std::optional<std::pair<float, float>> moving;
    engine::Json themes;  // by theme name: the placement's overrides; null when none
};

struct PieceSize {
    std::vector<float> size;
    std::string label;  // "4.5", "20_2"
    float length = 0.f;
    float rise = 0.f;                  // the height it ends at, from where it starts
    std::vector<engine::Vec2> ground;  // from (0, 0) to (length, rise)
    std::vector<Ravine> ravines;
    std::vector<CatalogCoin> coins;
    std::vector<PieceObject> objects;
};

struct PieceKind {
    std::string kind;  // "loop"
    std::string name;  // what the editor calls it: "Loop"
    std::string stem;  // of its objects' names in a level: "Loop"
    std::vector<PieceSize> sizes;

    const PieceSize* Size(const std::vector<float>& size) const;
};

struct Theme {
    std::string name;
    int picture = 0;  // index of the background picture
    std::string top, bottom, edge;
    float edgeWidth = 0.25f;
    bool snow = false;
    std::string scenery;  // prefab of its background layers and weather
};

struct PlacedPrefab {
    std::string prefab;
    engine::Vec2 position;
};

class SetPieceCatalog {
  public:
    static constexpr const char* kFile = "prefabs/setpieces/pieces.json";

    // Reads the catalogue under the data folder; throws engine::DataError.
    static SetPieceCatalog Read(const std::filesystem::path& dataDir);
    // Throws engine::DataError naming `shownName`.
    static SetPieceCatalog FromJson(const engine::Json& j, const std::string& shownName);

    const std::vector<PieceKind>& Kinds() const { return kinds_; }
    const PieceKind* Kind(const std::string& kind) const;
    const std::vector<Theme>& Themes() const { return themes_; }
    const Theme* FindTheme(const std::string& name) const;

    // The start pad: the bank behind it, then `startPad` of flat; the vehicle is dropped
    // `startAt` along it, `startLift` above the ground.
    const std::vector<engine::Vec2>& StartGround() const { return startGround_; }
    float StartPad() const { return startPad_; }
    float StartAt() const { return startAt_; }
    float StartLift() const { return startLift_; }
    // The finish: flat, the line `finishAt` along, the run-out and the closing bank.
    const std::vector<engine::Vec2>& FinishGround() const { return finishGround_; }
    float FinishAt() const { return finishAt_; }
    const std::string& FinishPrefab() const { return finishPrefab_; }
    const PlacedPrefab& FinishArch() const { return finishArch_; }
    const PlacedPrefab& End() const { return end_; }

    const std::string& MovingSwitch() const { return movingSwitch_; }
    float MovingReach() const { return movingReach_; }

    float CheckpointAt() const { return checkpointAt_; }
    float CheckpointFlag() const { return checkpointFlag_; }
    float MarkerLift() const { return markerLift_; }
    const std::string& MarkerPrefab() const { return markerPrefab_; }
    const std::string& FlagPrefab() const { return flagPrefab_; }

    const std::string& CoinPrefab(int value) const { return value >= 50 ? coin50_ : coin25_; }
    const std::string& FuelPrefab() const { return fuelPrefab_; }

    float PartLength() const { return partLength_; }
    float PartReach() const { return partReach_; }
    float PartBeyond() const { return partBeyond_; }
    // The longest level the themes' scenery covers.
    float LongestLevel() const { return sceneryLength_; }

  private:
    std::vector<PieceKind> kinds_;
    std::vector<Theme> themes_;
    std::vector<engine::Vec2> startGround_;
    float startPad_ = 14.f, startAt_ = 5.f, startLift_ = 1.9f;
    std::vector<engine::Vec2> finishGround_;
    float finishAt_ = 6.f;
    std::string finishPrefab_;
    PlacedPrefab finishArch_, end_;
    std::string movingSwitch_;
    float movingReach_ = 20.f;
    float checkpointAt_ = 0.55f, checkpointFlag_ = 40.f, markerLift_ = 1.5f;
    std::string markerPrefab_, flagPrefab_;
    std::string coin25_, coin50_, fuelPrefab_;
    float partLength_ = 250.f, partReach_ = 45.f, partBeyond_ = 1000.f, sceneryLength_ = 4000.f;
};

}  // namespace game
