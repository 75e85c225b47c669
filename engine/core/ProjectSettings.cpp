/*
 * Turns the project's JSON into a checked ProjectSettings. FromJson reads the known fields over
 * the struct's defaults, checks ranges, fills empty lists, builds the scene table and finally
 * keeps the remaining sections for other readers. A single LoadContext carries the file name
 * through all of it, and the first problem ends the load through ctx.Fail. The lookups afterwards
 * are plain searches of the loaded lists.
 */
#include "engine/core/ProjectSettings.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/LoadContext.h"

#include <algorithm>

namespace engine {

namespace {

// Leaves `out` as it was when the key is absent, which is how the defaults in the struct survive.
// The path handed to the codec, such as "/title", tells where a bad value stands.
template <class T>
void ReadOptional(const Json& j, const char* key, T& out, const LoadContext& ctx) {
    if (j.contains(key))
        FieldCodec<T>::Read(j[key], out, ctx, std::string("/") + key);
}

template <class T>
void ReadNested(const Json& j, const char* section, const char* key, T& out,
                const LoadContext& ctx) {
    if (!j.contains(section))
        return;
    // A missing section is fine, but one of the wrong kind is an error; otherwise "time": 5 would
    // quietly leave the defaults in force.
    if (!j[section].is_object())
        ctx.Fail(std::string("/") + section, "expected an object");
    if (j[section].contains(key))
        FieldCodec<T>::Read(j[section][key], out, ctx, std::string("/") + section + "/" + key);
}

}  // namespace

ProjectSettings ProjectSettings::FromJson(const Json& j, const std::string& fileName) {
    LoadContext ctx;
    ctx.file = fileName;
    if (!j.is_object())
        ctx.Fail("", "expected an object at the top of the project file");
    ProjectSettings p;
    ReadOptional(j, "title", p.title, ctx);
    ReadOptional(j, "tags", p.tags, ctx);
    ReadOptional(j, "sortingLayers", p.sortingLayers, ctx);
    ReadNested(j, "quality", "levels", p.qualityLevels, ctx);
    ReadNested(j, "quality", "default", p.defaultQualityLevel, ctx);
    ReadNested(j, "time", "fixedStep", p.fixedStep, ctx);
    ReadNested(j, "time", "maxStepsPerFrame", p.maxStepsPerFrame, ctx);
    ReadNested(j, "time", "maxDeltaTime", p.maxDeltaTime, ctx);
    ReadNested(j, "time", "headlessFrameSeconds", p.headlessFrameSeconds, ctx);
    // Every frame runs up to maxStepsPerFrame physics steps of fixedStep seconds each.
    CheckInRange(p.fixedStep, {1e-4, 1}, ctx, "/time/fixedStep");
    CheckInRange(p.maxStepsPerFrame, {1, 100}, ctx, "/time/maxStepsPerFrame");
    CheckInRange(p.maxDeltaTime, {1e-4, 10}, ctx, "/time/maxDeltaTime");
    CheckInRange(p.headlessFrameSeconds, {1e-4, 10}, ctx, "/time/headlessFrameSeconds");
    // Added at the front only when the file does not list it, so HasTag("Untagged") holds for
    // every loaded project and no duplicate appears.
    if (std::find(p.tags.begin(), p.tags.end(), "Untagged") == p.tags.end())
        p.tags.insert(p.tags.begin(), "Untagged");
    if (p.sortingLayers.empty())
        p.sortingLayers.push_back("Default");
    if (p.qualityLevels.empty())
        p.qualityLevels = {"Low", "Medium", "High"};
    // Checked after the list is filled in: with no levels in the file there are three, so 0 to 2
    // pass and 3 fails. A file that lists a single level must also set the default to 0, because
    // the struct's own default is 1.
    if (p.defaultQualityLevel < 0 || p.defaultQualityLevel >= int(p.qualityLevels.size()))
        ctx.Fail("/quality/default", "no such quality level");

    if (!j.contains("scenes") || !j["scenes"].is_array())
        ctx.Fail("/scenes", "expected the build table: an array of {name, file}");
    for (std::size_t i = 0; i < j["scenes"].size(); ++i) {
        const Json& s = j["scenes"][i];
        const std::string at = "/scenes/" + std::to_string(i);
        SceneEntry entry;
        // The index is the position in the array, so reordering the scenes in the file changes
        // what FindScene(int) returns.
        entry.index = static_cast<int>(i);
        if (!s.is_object())
            ctx.Fail(at, "expected {name, file}");
        if (!s.contains("name"))
            ctx.Fail(at, "missing \"name\"");
        if (!s.contains("file"))
            ctx.Fail(at, "missing \"file\"");
        FieldCodec<std::string>::Read(s["name"], entry.name, ctx, at + "/name");
        FieldCodec<std::string>::Read(s["file"], entry.file, ctx, at + "/file");
        // Looked up before the entry is added, or each scene would find itself. Names must be
        // unique because FindScene returns the first match.
        if (p.FindScene(entry.name))
            ctx.Fail(at + "/name", "scene name used twice");
        p.scenes.push_back(entry);
    }
    for (const auto& [key, value] : j.items()) {
        if (key == "settings") {
            if (!value.is_object())
                ctx.Fail("/settings", "expected an object");
            p.settings = value;
        } else if (key != "title" && key != "tags" && key != "sortingLayers" && key != "scenes") {
            // "quality" and "time" land here too, although their known fields were read above.
            p.sections[key] = value;
        }
    }
    return p;
}

ProjectSettings ProjectSettings::Load(const std::filesystem::path& file) {
    const std::string shown = file.filename().string();
    return FromJson(ReadJsonFile(file, shown), shown);
}

// The pointer refers into `scenes`, so it is valid only until that list changes or the settings
// object is gone.
const SceneEntry* ProjectSettings::FindScene(int index) const {
    for (const auto& s : scenes)
        if (s.index == index)
            return &s;
    return nullptr;
}

const SceneEntry* ProjectSettings::FindScene(std::string_view name) const {
    for (const auto& s : scenes)
        if (s.name == name)
            return &s;
    return nullptr;
}

bool ProjectSettings::HasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::optional<std::string> ProjectSettings::Setting(std::string_view name) const {
    // Looks at the top level only and treats a value that is not text as absent; SettingTexts is
    // the one that descends.
    auto it = settings.find(name);
    if (it == settings.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

std::vector<std::string> ProjectSettings::SettingTexts() const {
    std::vector<std::string> out;
    // An explicit stack of pointers into `settings` replaces recursion, so nothing is copied but
    // the texts found. The last value pushed is visited first: {"a": "x", "b": ["y", "z"]} gives
    // z, y, x, so callers must not rely on file order.
    std::vector<const Json*> stack{&settings};
    while (!stack.empty()) {
        const Json* j = stack.back();
        stack.pop_back();
        if (j->is_string())
            out.push_back(j->get<std::string>());
        else if (j->is_structured())
            for (const auto& v : *j)
                stack.push_back(&v);
    }
    return out;
}

}  // namespace engine
