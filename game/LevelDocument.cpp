/*
 * Turns the text of a level file into a LevelDocument and back. Reading goes from the outside in:
 * the format and version, then the keys, then each value, and stops at the first problem with its
 * place in the file as a JSON pointer such as /coins/3/2. Coordinates are rounded to the
 * centimetre as they are read and written with at most two decimals, so saving and loading again
 * does not shift them. Whether the level can be played is not judged here; CheckLevel does that on
 * the finished document.
 */
#include "game/LevelDocument.h"

#include <cmath>
#include <cstdio>

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonFile.h"
#include "game/SetPieceCatalog.h"

namespace game {
namespace {

// Reads single values out of the parsed file. Each method is given the pointer to its value as
// `at`, and the context holds the file's name, so a message can tell both.
class DocumentReader {
  public:
    explicit DocumentReader(const std::string& file) { ctx_.file = file; }

    // Never returns, so code after a failed test may count on the test having held, as the reading
    // of the pieces does with the catalogue's kind.
    [[noreturn]] void Fail(const std::string& at, const std::string& problem) const {
        ctx_.Fail(at, problem);
    }
    template <class T>
    T Value(const engine::Json& j, const std::string& at) const {
        T out{};
        engine::FieldCodec<T>::Read(j, out, ctx_, at);
        return out;
    }
    // The limits themselves are allowed, and the test comes before the rounding. The message
    // quotes the number as the file has it.
    float X(const engine::Json& j, const std::string& at) const {
        const auto x = Value<float>(j, at);
        if (x < LevelDocument::kLowestX || x > LevelDocument::kHighestX)
            Fail(at, "x " + j.dump() + " lies outside the level, which runs from " +
                         Number(LevelDocument::kLowestX) + " to " +
                         Number(LevelDocument::kHighestX) + " m");
        return RoundToCentimetre(x);
    }
    float Y(const engine::Json& j, const std::string& at) const {
        const auto y = Value<float>(j, at);
        if (std::fabs(y) > LevelDocument::kHeightRange)
            Fail(at, "height " + j.dump() + " lies outside -" +
                         Number(LevelDocument::kHeightRange) + " to " +
                         Number(LevelDocument::kHeightRange) + " m");
        return RoundToCentimetre(y);
    }
    // An array of at most `most` entries.
    const engine::Json& List(const engine::Json& j, std::size_t most, const char* what,
                             const std::string& at) const {
        // The count is tested before an entry is looked at. What comes back is `j` itself, not a
        // copy, so it lasts only as long as the parsed file.
        if (!j.is_array())
            Fail(at,
                 std::string("expected an array of ") + what + ", got " + engine::JsonTypeName(j));
        if (j.size() > most)
            Fail(at, std::to_string(j.size()) + " " + what + " is more than a level may hold (" +
                         std::to_string(most) + ")");
        return j;
    }
    // `extra` is how many values follow x and y. They are only counted here, and the caller reads
    // them: a coin passes 1, so its array must have exactly three entries.
    engine::Vec2 Place(const engine::Json& j, std::size_t extra, const std::string& at) const {
        if (!j.is_array() || j.size() != 2 + extra)
            Fail(at, extra ? "expected [x, y, value]" : "expected [x, y]");
        return {X(j[0], at + "/0"), Y(j[1], at + "/1")};
    }
    // For the limits in messages: %g drops a trailing .0, so 500 is shown as 500. Within this
    // class it hides the function of the same name below, which writes the file's numbers.
    static std::string Number(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }

  private:
    engine::LoadContext ctx_;
};

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    // 12.50 as 12.5, 3.00 as 3.0: short, and still a number with a point.
    std::string s = text;
    // Stops at the digit after the point, so 3.00 loses one zero and not both.
    while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.')
        s.pop_back();
    // A tiny negative such as -0.004 prints as -0.00 and is trimmed to -0.0; the sign is dropped
    // so that zero has one spelling.
    return s == "-0.0" ? "0.0" : s;
}

// Dumping a JSON string adds the quotation marks and escapes what needs it, so a name with a quote
// in it still gives a valid file.
std::string Quoted(const std::string& text) {
    return engine::Json(text).dump();
}

// `items` eight to a line under the key.
std::string Rows(const std::vector<std::string>& items) {
    if (items.empty())
        return "[]";
    std::string out = "[\n";
    // With nine items, the eighth (i = 7) ends its line with a comma, the ninth starts a new
    // indented line, and being last it gets no comma, which JSON would not allow.
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i % 8 == 0 ? "    " : " ") + items[i];
        out += i + 1 < items.size() ? (i % 8 == 7 ? ",\n" : ",") : "\n";
    }
    return out + "  ]";
}

}  // namespace

// Worked out in double, so that multiplying by 100 adds no float error: 12.346 becomes 1234.6,
// then 1235, then 12.35. Halves go away from zero.
float RoundToCentimetre(float v) {
    return static_cast<float>(std::round(static_cast<double>(v) * 100.0) / 100.0);
}

LevelDocument ReadLevelDocument(std::string_view text, const std::string& shownName,
                                const SetPieceCatalog& catalog) {
    const engine::Json j = engine::ParseJson(text, shownName);
    const DocumentReader read(shownName);
    if (!j.is_object())
        read.Fail("", "expected a level: an object with \"format\": \"torquetrail-level\"");
    // Format and version are tested before the keys, so a foreign file or one of another version
    // is told what it is, not that it has some unknown key.
    if (!j.contains("format") || j["format"] != LevelDocument::kFormat)
        read.Fail("/format", "is not a level file: it needs \"format\": \"torquetrail-level\"");
    if (!j.contains("version") || !j["version"].is_number_integer())
        read.Fail("/version", "needs the format's version, a whole number");
    if (const auto version = j["version"].get<std::int64_t>(); version != LevelDocument::kVersion)
        read.Fail("/version", version > LevelDocument::kVersion
                                  ? "was written by a later version of the game (format " +
                                        std::to_string(version) + "); this one reads format " +
                                        std::to_string(LevelDocument::kVersion)
                                  : "format " + std::to_string(version) + " is not one there is");
    static const char* const kKeys[] = {"format", "version", "name",   "theme", "start",
                                        "finish", "ground",  "pieces", "coins", "fuel"};
    // A key that is not known is refused and not skipped: a misspelt "coin" would otherwise load
    // as a level without coins.
    for (const auto& [key, value] : j.items())
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
            read.Fail("/" + engine::JsonPointerToken(key), "unknown key \"" + key + "\"");
    // The other keys may be left out, and the document then keeps its defaults for them.
    for (const char* key : {"start", "finish", "ground"})
        if (!j.contains(key))
            read.Fail("", std::string("needs \"") + key + "\"");

    LevelDocument level;
    if (j.contains("name")) {
        level.name = read.Value<std::string>(j["name"], "/name");
        if (level.name.size() > LevelDocument::kMaxNameLength)
            read.Fail("/name", "is longer than " + std::to_string(LevelDocument::kMaxNameLength) +
                                   " characters");
        // The cast matters: the bytes of letters beyond ASCII may be negative as plain char and
        // would then pass for control characters.
        for (const char c : level.name)
            if (static_cast<unsigned char>(c) < 0x20)
                read.Fail("/name", "holds a control character");
    }
    if (j.contains("theme")) {
        level.theme = read.Value<std::string>(j["theme"], "/theme");
        if (!catalog.FindTheme(level.theme))
            read.Fail("/theme", "no theme is called \"" + level.theme + "\"");
    }
    // Each is held to the range on its own. A finish left of the start is read without complaint
    // and left to CheckLevel.
    level.start = read.X(j["start"], "/start");
    level.finish = read.X(j["finish"], "/finish");

    const engine::Json& ground =
        read.List(j["ground"], LevelDocument::kMaxGroundPoints, "ground points", "/ground");
    for (std::size_t i = 0; i < ground.size(); ++i) {
        const std::string at = "/ground/" + std::to_string(i);
        const engine::Vec2 p = read.Place(ground[i], 0, at);
        // Compares rounded values: points at 10.001 and 10.004 both become 10.0, so the second is
        // refused. Each x in the list is therefore greater than the one before.
        if (!level.ground.empty() && p.x <= level.ground.back().x)
            read.Fail(at, "ground points go left to right: x " + Number(p.x) +
                              " is not right of the point before it (x " +
                              Number(level.ground.back().x) + ")");
        level.ground.push_back(p);
    }
    if (j.contains("pieces")) {
        const engine::Json& pieces =
            read.List(j["pieces"], LevelDocument::kMaxPieces, "set pieces", "/pieces");
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const std::string at = "/pieces/" + std::to_string(i);
            const engine::Json& p = pieces[i];
            if (!p.is_object() || !p.contains("kind") || !p.contains("size") || !p.contains("x"))
                read.Fail(at, "expected {\"kind\": ..., \"size\": [...], \"x\": ...}");
            for (const auto& [key, value] : p.items())
                if (key != "kind" && key != "size" && key != "x")
                    read.Fail(at + "/" + engine::JsonPointerToken(key),
                              "unknown key \"" + key + "\"");
            LevelDocument::Piece piece;
            piece.kind = read.Value<std::string>(p["kind"], at + "/kind");
            const PieceKind* kind = catalog.Kind(piece.kind);
            // Has to come before the size, which is looked up in the kind found here.
            if (!kind)
                read.Fail(at + "/kind", "no set piece is called \"" + piece.kind + "\"");
            piece.size = read.Value<std::vector<float>>(p["size"], at + "/size");
            // The size must be one the catalogue offers for this kind; it is kept as read, without
            // rounding.
            if (!kind->Size(piece.size))
                read.Fail(at + "/size",
                          "the " + kind->name + " comes in no size " + p["size"].dump());
            piece.x = read.X(p["x"], at + "/x");
            level.pieces.push_back(std::move(piece));
        }
    }
    if (j.contains("coins")) {
        const engine::Json& coins =
            read.List(j["coins"], LevelDocument::kMaxCoins, "coins", "/coins");
        for (std::size_t i = 0; i < coins.size(); ++i) {
            const std::string at = "/coins/" + std::to_string(i);
            LevelDocument::Coin coin;
            coin.at = read.Place(coins[i], 1, at);
            // The third entry is known to exist because Place has just checked the length of the
            // array.
            coin.value = read.Value<int>(coins[i][2], at + "/2");
            if (coin.value != 25 && coin.value != 50)
                read.Fail(at + "/2", "a coin is worth 25 or 50");
            level.coins.push_back(coin);
        }
    }
    if (j.contains("fuel")) {
        const engine::Json& fuel =
            read.List(j["fuel"], LevelDocument::kMaxFuelCans, "fuel cans", "/fuel");
        for (std::size_t i = 0; i < fuel.size(); ++i)
            level.fuel.push_back(read.Place(fuel[i], 0, "/fuel/" + std::to_string(i)));
    }
    return level;
}

// Puts the text together by hand to control the line breaks. The keys must stay in step with those
// ReadLevelDocument accepts, since it refuses others.
std::string WriteLevelDocument(const LevelDocument& level) {
    std::vector<std::string> ground, pieces, coins, fuel;
    for (const engine::Vec2 p : level.ground)
        ground.push_back("[" + Number(p.x) + ", " + Number(p.y) + "]");
    for (const LevelDocument::Piece& p : level.pieces) {
        std::string size;
        // Sizes do not go through Number: two decimals would turn 7.333 into 7.33, which the
        // catalogue might not recognise as one of its sizes when the file is read again.
        for (const float s : p.size)
            size += (size.empty() ? "" : ", ") + engine::Json(s).dump();
        pieces.push_back("{\"kind\": " + Quoted(p.kind) + ", \"size\": [" + size +
                         "], \"x\": " + Number(p.x) + "}");
    }
    for (const LevelDocument::Coin& c : level.coins)
        coins.push_back("[" + Number(c.at.x) + ", " + Number(c.at.y) + ", " +
                        std::to_string(c.value) + "]");
    for (const engine::Vec2 p : level.fuel)
        fuel.push_back("[" + Number(p.x) + ", " + Number(p.y) + "]");
    // Set pieces are long: one a line.
    std::string pieceRows = "[]";
    // A level without pieces keeps the "[]" set above, as Rows does for the other lists.
    if (!pieces.empty()) {
        pieceRows = "[\n";
        for (std::size_t i = 0; i < pieces.size(); ++i)
            pieceRows += "    " + pieces[i] + (i + 1 < pieces.size() ? ",\n" : "\n");
        pieceRows += "  ]";
    }
    return "{\n  \"format\": " + Quoted(std::string(LevelDocument::kFormat)) +
           ",\n  \"version\": " + std::to_string(LevelDocument::kVersion) +
           ",\n  \"name\": " + Quoted(level.name) + ",\n  \"theme\": " + Quoted(level.theme) +
           ",\n  \"start\": " + Number(level.start) + ",\n  \"finish\": " + Number(level.finish) +
           ",\n  \"ground\": " + Rows(ground) + ",\n  \"pieces\": " + pieceRows +
           ",\n  \"coins\": " + Rows(coins) + ",\n  \"fuel\": " + Rows(fuel) + "\n}\n";
}

}  // namespace game
