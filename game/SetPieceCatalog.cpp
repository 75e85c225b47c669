/*
 * Turns the set-piece JSON into a SetPieceCatalog that answers lookups by kind, size and theme
 * name. Read loads the file and hands it to FromJson, which walks the sections through one Reader
 * and passes each entry of a kind's "sizes" to ReadSize. Beside the JSON goes a slash-separated
 * path, extended at each level, so that a fault can say where it arose, as in
 * "/pieces/2/sizes/0/coins/3". Kind, FindTheme and PieceKind::Size then search the filled vectors
 * in file order and return pointers into them, or null when nothing matches.
 */
#include "game/SetPieceCatalog.h"

#include "engine/core/FieldCodec.h"

namespace game {
namespace {

// Reads the catalogue's values, each fault naming the file and the place.
class Reader {
  public:
    explicit Reader(const std::string& file) { ctx_.file = file; }

    // Returns a reference into `j`, so the parsed document must outlive the result. A missing key
    // is reported at the parent's path, since the key itself has no place in the file. The
    // indexing below relies on Fail not returning: a const lookup can't add a key that isn't
    // there.
    const engine::Json& At(const engine::Json& j, const char* key, const std::string& at) const {
        if (!j.is_object() || !j.contains(key))
            ctx_.Fail(at, std::string("needs \"") + key + "\"");
        return j[key];
    }
    template <class T>
    T Value(const engine::Json& j, const std::string& at) const {
        // T must be default-constructible, because the codec fills an existing value rather than
        // returning one.
        T out{};
        engine::FieldCodec<T>::Read(j, out, ctx_, at);
        return out;
    }
    template <class T>
    T Get(const engine::Json& j, const char* key, const std::string& at) const {
        // Adds the key to the path, so a wrong value is reported at its own place. Top-level
        // callers pass an empty `at`, which makes "themes" read as "/themes" without a doubled
        // slash.
        return Value<T>(At(j, key, at), at + "/" + key);
    }
    std::vector<engine::Vec2> Points(const engine::Json& j, const char* key,
                                     const std::string& at) const {
        return Get<std::vector<engine::Vec2>>(j, key, at);
    }
    engine::Vec2 Point(const engine::Json& j, const char* key, const std::string& at) const {
        return Get<engine::Vec2>(j, key, at);
    }
    PlacedPrefab Placed(const engine::Json& j, const char* key, const std::string& at) const {
        const engine::Json& p = At(j, key, at);
        const std::string here = at + "/" + key;
        // The braces fill PlacedPrefab by position, prefab first. Both reads start from `here`, so
        // a bad position of the arch is reported at "/finish/arch/position".
        return {Get<std::string>(p, "prefab", here), Point(p, "position", here)};
    }
    const engine::Json& Array(const engine::Json& j, const char* key, const std::string& at) const {
        const engine::Json& a = At(j, key, at);
        // Checked here because callers go on to use size() and number indexes, which only make
        // sense on an array. An empty array passes and leaves the matching list empty.
        if (!a.is_array())
            ctx_.Fail(at + "/" + key, "expected an array");
        return a;
    }

  private:
    engine::LoadContext ctx_;
};

// Reads one entry of a kind's "sizes". Its keys are required, down to "gaps", "coins" and
// "objects", which may be empty arrays but can't be left out; only an object's "active", "moving"
// and "themes" are optional.
PieceSize ReadSize(const Reader& read, const engine::Json& j, const std::string& at) {
    PieceSize s;
    s.size = read.Get<std::vector<float>>(j, "size", at);
    s.label = read.Get<std::string>(j, "label", at);
    s.length = read.Get<float>(j, "length", at);
    s.rise = read.Get<float>(j, "rise", at);
    s.ground = read.Points(j, "ground", at);
    const engine::Json& gaps = read.Array(j, "gaps", at);
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const auto g = read.Value<std::vector<float>>(gaps[i], at + "/gaps/" + std::to_string(i));
        // The four numbers are x and y of one lip, then of the other: [10, 0, 18, 1] becomes a
        // ravine from (10, 0) to (18, 1).
        if (g.size() == 4)
            s.ravines.push_back({{g[0], g[1]}, {g[2], g[3]}});
    }
    const engine::Json& coins = read.Array(j, "coins", at);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const auto c = read.Value<std::vector<float>>(coins[i], at + "/coins/" + std::to_string(i));
        // x, y and value: [12, 3, 50] is a coin at (12, 3) worth 50. The value arrives as a float
        // and the cast drops any fraction; CoinPrefab later picks the prefab by whether it reaches
        // 50.
        if (c.size() == 3)
            s.coins.push_back({{c[0], c[1]}, static_cast<int>(c[2])});
    }
    const engine::Json& objects = read.Array(j, "objects", at);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const engine::Json& o = objects[i];
        const std::string here = at + "/objects/" + std::to_string(i);
        PieceObject object;
        object.prefab = read.Get<std::string>(o, "prefab", here);
        object.suffix = read.Get<std::string>(o, "suffix", here);
        object.position = read.Point(o, "position", here);
        // Left out, the object counts as active, so the file needs the key only for objects that
        // start switched off.
        object.active = o.value("active", true);
        // Without the key `moving` stays empty, which marks a piece that has no switching plates.
        if (o.contains("moving")) {
            const auto m = read.Get<std::vector<float>>(o, "moving", here);
            if (m.size() == 2)
                object.moving = std::pair{m[0], m[1]};
        }
        // Kept as raw JSON, with no check of its content here; without the key it stays null,
        // which readers take as no overrides.
        if (o.contains("themes"))
            object.themes = o["themes"];
        s.objects.push_back(std::move(object));
    }
    return s;
}

}  // namespace

const PieceSize* PieceKind::Size(const std::vector<float>& size) const {
    // Sizes match on exact floats, in the same number and order: {20, 2} finds neither {2, 20} nor
    // {20}. The pointer leads into `sizes` and dies with it, or when that vector reallocates.
    for (const PieceSize& s : sizes)
        if (s.size == size)
            return &s;
    return nullptr;
}

SetPieceCatalog SetPieceCatalog::Read(const std::filesystem::path& dataDir) {
    // The full path opens the file, while faults show only the path relative to the data folder.
    return FromJson(engine::ReadJsonFile(dataDir / kFile, kFile), kFile);
}

SetPieceCatalog SetPieceCatalog::FromJson(const engine::Json& j, const std::string& shownName) {
    const Reader read(shownName);
    // Filled locally and returned only at the end, so a fault thrown midway never leaves a caller
    // with half a catalogue. The scalar settings read below have required keys, so the defaults in
    // the header don't survive a successful read.
    SetPieceCatalog c;
    const engine::Json& themes = read.Array(j, "themes", "");
    for (std::size_t i = 0; i < themes.size(); ++i) {
        const engine::Json& t = themes[i];
        const std::string at = "/themes/" + std::to_string(i);
        // Fills Theme by position, so this list must follow the order of its fields. Several
        // neighbours are strings, and swapping two of those would still compile.
        c.themes_.push_back(
            {read.Get<std::string>(t, "name", at), read.Get<int>(t, "picture", at),
             read.Get<std::string>(t, "top", at), read.Get<std::string>(t, "bottom", at),
             read.Get<std::string>(t, "edge", at), read.Get<float>(t, "edgeWidth", at),
             read.Get<bool>(t, "snow", at), read.Get<std::string>(t, "scenery", at)});
    }
    const engine::Json& kinds = read.Array(j, "pieces", "");
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const engine::Json& k = kinds[i];
        const std::string at = "/pieces/" + std::to_string(i);
        // Also positional: kind, name, stem, then an empty size list that the loop below fills
        // before the kind is moved into the catalogue.
        PieceKind kind{read.Get<std::string>(k, "kind", at),
                       read.Get<std::string>(k, "name", at),
                       read.Get<std::string>(k, "stem", at),
                       {}};
        const engine::Json& sizes = read.Array(k, "sizes", at);
        for (std::size_t s = 0; s < sizes.size(); ++s)
            kind.sizes.push_back(ReadSize(read, sizes[s], at + "/sizes/" + std::to_string(s)));
        c.kinds_.push_back(std::move(kind));
    }
    const engine::Json& start = read.At(j, "start", "");
    c.startGround_ = read.Points(start, "ground", "/start");
    c.startPad_ = read.Get<float>(start, "length", "/start");
    c.startAt_ = read.Get<float>(start, "startAt", "/start");
    c.startLift_ = read.Get<float>(start, "lift", "/start");
    const engine::Json& finish = read.At(j, "finish", "");
    c.finishGround_ = read.Points(finish, "ground", "/finish");
    c.finishAt_ = read.Get<float>(finish, "finishAt", "/finish");
    // The key repeats the section's name: this is "finish" inside "finish", and a fault in it
    // reads "/finish/finish".
    c.finishPrefab_ = read.Get<std::string>(finish, "finish", "/finish");
    c.finishArch_ = read.Placed(finish, "arch", "/finish");
    c.end_ = read.Placed(finish, "end", "/finish");
    const engine::Json& moving = read.At(j, "movingSwitch", "");
    c.movingSwitch_ = read.Get<std::string>(moving, "prefab", "/movingSwitch");
    c.movingReach_ = read.Get<float>(moving, "reach", "/movingSwitch");
    const engine::Json& checkpoint = read.At(j, "checkpoint", "");
    c.checkpointAt_ = read.Get<float>(checkpoint, "at", "/checkpoint");
    c.checkpointFlag_ = read.Get<float>(checkpoint, "flagAfter", "/checkpoint");
    c.markerLift_ = read.Get<float>(checkpoint, "markerLift", "/checkpoint");
    c.markerPrefab_ = read.Get<std::string>(checkpoint, "marker", "/checkpoint");
    c.flagPrefab_ = read.Get<std::string>(checkpoint, "flag", "/checkpoint");
    const engine::Json& pickups = read.At(j, "pickups", "");
    c.coin25_ = read.Get<std::string>(pickups, "coin25", "/pickups");
    c.coin50_ = read.Get<std::string>(pickups, "coin50", "/pickups");
    c.fuelPrefab_ = read.Get<std::string>(pickups, "fuel", "/pickups");
    const engine::Json& parts = read.At(j, "parts", "");
    c.partLength_ = read.Get<float>(parts, "length", "/parts");
    c.partReach_ = read.Get<float>(parts, "reach", "/parts");
    c.partBeyond_ = read.Get<float>(parts, "beyond", "/parts");
    c.sceneryLength_ = read.Get<float>(parts, "sceneryLength", "/parts");
    return c;
}

const PieceKind* SetPieceCatalog::Kind(const std::string& kind) const {
    // The first match wins, so a later entry that repeats a kind would be reachable only through
    // Kinds().
    for (const PieceKind& k : kinds_)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

const Theme* SetPieceCatalog::FindTheme(const std::string& name) const {
    for (const Theme& t : themes_)
        if (t.name == name)
            return &t;
    return nullptr;
}

}  // namespace game
