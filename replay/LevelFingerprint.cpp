#include "replay/LevelFingerprint.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

namespace replay {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLevelScene = "scenes/level.json";

// 64-bit FNV-1a: not a guard against forgery (the data is the game's own, on the machine that
// checks), only against playing a replay into other data.
class Hash {
  public:
    void Add(std::string_view text) {
        for (const char c : text) {
            value_ ^= static_cast<std::uint8_t>(c);
            value_ *= 0x100000001b3ull;
        }
        // A separator, so that "ab"+"c" and "a"+"bc" differ.
        value_ ^= 0xff;
        value_ *= 0x100000001b3ull;
    }
    std::uint64_t Value() const { return value_; }

  private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

// The list under `key` of an object; an empty one when there is none.
const engine::Json& ListOf(const engine::Json* object, const char* key) {
    static const engine::Json kNone = engine::Json::array();
    if (!object || !object->is_object())
        return kNone;
    const auto it = object->find(key);
    return it != object->end() && it->is_array() ? *it : kNone;
}

// The object named `name` in a list of objects, or null.
const engine::Json* Named(const engine::Json& list, std::string_view name) {
    for (const engine::Json& o : list)
        if (o.is_object() && o.value("name", "") == name)
            return &o;
    return nullptr;
}

const engine::Json& Need(const engine::Json* found, const std::string& file,
                         const std::string& what) {
    if (!found)
        throw engine::DataError(file, "", "no " + what);
    return *found;
}

// What is seen and heard of a run and plays no part in it: sounds, cameras, pictures, and whole
// canvases (the controls on screen reach a run only as the controls it records).
bool Presentation(const engine::Json& component) {
    static const std::set<std::string, std::less<>> kTypes = {
        "AudioSource", "Camera", "CameraFollow", "FollowCamera", "SpriteRenderer"};
    return component.is_object() && kTypes.count(component.value("type", ""));
}

bool IsCanvas(const engine::Json& object) {
    for (const engine::Json& component : ListOf(&object, "components"))
        if (component.is_object() && component.value("type", "") == "Canvas")
            return true;
    return false;
}

// The value without what only presents a run, anywhere in it.
engine::Json Simulated(const engine::Json& value) {
    if (value.is_array()) {
        engine::Json out = engine::Json::array();
        for (const engine::Json& item : value)
            if (!(item.is_object() && (IsCanvas(item) || Presentation(item))))
                out.push_back(Simulated(item));
        return out;
    }
    if (value.is_object()) {
        engine::Json out = engine::Json::object();
        for (const auto& [key, item] : value.items())
            out[key] = Simulated(item);
        return out;
    }
    return value;
}

// Every data file the value names ("prefabs/...json", "levels/...json"), by its path.
void FindFiles(const engine::Json& value, const fs::path& dataDir, std::set<std::string>& out) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.ends_with(".json") && text.find("..") == std::string::npos &&
            fs::is_regular_file(dataDir / text))
            out.insert(text);
    } else if (value.is_structured()) {
        for (const engine::Json& item : value)
            FindFiles(item, dataDir, out);
    }
}

// The values, each under its name, and the files they name, followed through every file.
std::uint64_t Fingerprint(const fs::path& dataDir,
                          const std::map<std::string, const engine::Json*>& roots) {
    Hash hash;
    std::set<std::string> files;
    for (const auto& [name, value] : roots) {
        const engine::Json simulated = Simulated(*value);
        hash.Add(name);
        hash.Add(simulated.dump());
        FindFiles(simulated, dataDir, files);
    }
    std::set<std::string> done;
    while (!files.empty()) {
        const std::string file = *files.begin();
        files.erase(files.begin());
        if (!done.insert(file).second)
            continue;
        // Read again whole, in the same form whatever its layout: parsed, then written.
        const engine::Json data = Simulated(engine::ReadJsonFile(dataDir / file, file));
        hash.Add(file);
        hash.Add(data.dump());
        std::set<std::string> named;
        FindFiles(data, dataDir, named);
        for (const std::string& next : named)
            if (!done.count(next))
                files.insert(next);
    }
    return hash.Value();
}

}  // namespace

std::uint64_t LevelFingerprint(const fs::path& dataDir, const LevelId& level) {
    const engine::Json project = engine::ReadJsonFile(dataDir / "project.json", "project.json");
    const engine::Json time = project.value("time", engine::Json::object());
    const engine::Json physics = project.value("physics", engine::Json::object());
    std::map<std::string, const engine::Json*> roots = {{"time", &time}, {"physics", &physics}};
    if (level.flow == Flow::Bike) {
        const std::string file = "scenes/bikeflow/level" + std::to_string(level.level) + ".json";
        const engine::Json scene = engine::ReadJsonFile(dataDir / file, file);
        roots["scene"] = &scene;
        return Fingerprint(dataDir, roots);
    }
    const engine::Json scene = engine::ReadJsonFile(dataDir / kLevelScene, kLevelScene);
    const engine::Json& objects = ListOf(&scene, "objects");
    const engine::Json* ground = level.mode == 0
                                     ? Named(ListOf(Named(objects, "Levels"), "children"),
                                             "Level" + std::to_string(level.level))
                                     : Named(objects, "Course");
    const engine::Json* vehicle = Named(ListOf(Named(objects, "Vehicles"), "children"),
                                        "Vehicle" + std::to_string(level.vehicle));
    roots["level"] = &Need(ground, kLevelScene, "objects of " + LevelName(level));
    roots["vehicle"] = &Need(vehicle, kLevelScene, "vehicle " + std::to_string(level.vehicle));
    return Fingerprint(dataDir, roots);
}

std::uint64_t LevelFingerprints::Of(const LevelId& level) {
    const auto key =
        std::make_tuple(static_cast<int>(level.flow), level.mode, level.level, level.vehicle);
    if (const auto it = known_.find(key); it != known_.end())
        return it->second;
    std::uint64_t fingerprint = 0;
    try {
        fingerprint = LevelFingerprint(dataDir_, level);
    } catch (const engine::DataError& e) {
        engine::Log::ErrorLine("Replays of ", LevelName(level),
                               " cannot name its data: ", e.what());
    }
    return known_[key] = fingerprint;
}

}  // namespace replay
