/*
 * Turns a JSON scene or a prefab into a tree of objects and components. BuildObject and
 * PlacePrefab call each other down the description, creating objects and queueing component fields
 * in pending_; ApplyFields then reads that queue in order and runs the components' checks. The
 * queue points into the JSON, so a scene's data must stay alive until BuildScene returns, while
 * prefabsInUse_ keeps the prefabs' data alive. Roots() must be read before TakeObjects, which
 * empties it; PrepareShownAssets still works afterwards, through weak references.
 */
#include "engine/core/SceneBuilder.h"

#include <unordered_set>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"

namespace engine {
namespace {
// The outermost prefab's data is at depth 1, whether a scene places it or BuildPrefab starts with
// it, so 16 levels can be built and a placement inside the 16th is refused.
constexpr int kMaxPrefabDepth = 16;
// Each file nests only as deep as its JSON may; these hold for what prefabs placed inside
// prefabs add up to.
constexpr int kMaxObjectDepth = 100;
// Counted over everything one builder makes, the contents of prefabs included.
constexpr std::size_t kMaxObjects = 100000;
constexpr FieldRange kAnyScale{-1e4, 1e4};
constexpr FieldRange kAnyAngle{-1e6, 1e6};  // degrees

bool IsObjectKey(const std::string& key) {
    return key == "name" || key == "tag" || key == "active" || key == "position" ||
           key == "rotation" || key == "scale" || key == "components" || key == "children";
}
// Enabled on an object that is active with all its parents (nothing is attached yet, so the
// object's own hierarchy flag is not known).
bool StartsShown(const Component& component) {
    if (!component.Enabled())
        return false;
    // The walk starts at the component's own object, so one inactive object anywhere up to the
    // root is enough.
    for (const Object* o = &component.GetObject(); o; o = o->Parent())
        if (!o->ActiveSelf())
            return false;
    return true;
}

}  // namespace

SceneBuilder::SceneBuilder(Engine& engine, std::string file)
    : engine_(engine), file_(std::move(file)) {}

// Defined here because the header only declares Object, and destroying objects_ needs the complete
// type.
SceneBuilder::~SceneBuilder() = default;

// The context points at the builder's own roots_, which is still filling while objects are built
// and is complete only when ApplyFields runs. It must not outlive the builder.
LoadContext SceneBuilder::Context(const std::string& file, Object* scopeRoot) const {
    LoadContext ctx;
    ctx.file = file;
    ctx.engine = &engine_;
    ctx.assets = &engine_.GetAssets();
    ctx.registry = &engine_.GetRegistry();
    ctx.prefabRoot = scopeRoot;
    ctx.roots = &roots_;
    return ctx;
}

void SceneBuilder::BuildScene(const Json& scene) {
    const LoadContext ctx = Context(file_, nullptr);
    if (!scene.is_object())
        ctx.Fail("", "expected an object with an \"objects\" array");
    for (const auto& [key, value] : scene.items())
        if (key != "objects")
            ctx.Fail("/" + key, "unknown key \"" + key + "\"");
    if (!scene.contains("objects") || !scene["objects"].is_array())
        ctx.Fail("/objects", "expected an array of objects");
    const Json& objects = scene["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i)
        roots_.push_back(
            &BuildObject(objects[i], "/objects/" + std::to_string(i), nullptr, file_, nullptr, 0));
    ApplyFields();
}

Object& SceneBuilder::BuildPrefab(const std::shared_ptr<Prefab>& prefab) {
    prefabsInUse_.push_back(prefab);
    Object& root = BuildObject(prefab->Description(), "", nullptr, prefab->File(), nullptr, 1);
    roots_.push_back(&root);
    ApplyFields();
    return root;
}

// `at` is the place inside `file` that a fault names, such as /objects/2/children/0. Inside a
// prefab it starts again from empty, together with the prefab's own file name.
Object& SceneBuilder::BuildObject(const Json& desc, const std::string& at, Object* parent,
                                  const std::string& file, Object* scopeRoot, int prefabDepth) {
    const LoadContext ctx = Context(file, scopeRoot);
    if (!desc.is_object())
        ctx.Fail(at, "expected an object description, got " + JsonTypeName(desc));
    // Tested before the keys are checked, since a placement accepts a different set of them. The
    // limits below still hold for it, because the prefab's own description comes back through this
    // method.
    if (desc.contains("prefab"))
        return PlacePrefab(desc, at, parent, file, scopeRoot, prefabDepth);

    for (const auto& [key, value] : desc.items())
        if (!IsObjectKey(key))
            ctx.Fail(at + "/" + key, "unknown key \"" + key + "\"");
    if (objects_.size() >= kMaxObjects)
        ctx.Fail(at, "more than " + std::to_string(kMaxObjects) + " objects in one load");
    // Counted up the real parents, so the levels of a prefab add to those of the object it is
    // placed under. A root has depth 0: a chain of 100 objects passes and the 101st fails.
    int depth = 0;
    for (const Object* p = parent; p; p = p->Parent())
        ++depth;
    if (depth >= kMaxObjectDepth)
        ctx.Fail(at, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    if (!desc.contains("name"))
        ctx.Fail(at, "missing \"name\"");
    std::string name;
    FieldCodec<std::string>::Read(desc["name"], name, ctx, at + "/name");

    objects_.push_back(std::make_unique<Object>(engine_, name));
    // This reference, and the pointers taken from it, stay good while objects_ grows: the vector
    // moves the owning pointers, not the objects.
    Object& object = *objects_.back();
    if (parent)
        object.SetParent(parent, false);
    // The root of a prefab's own data is the scope its paths start from.
    Object* scope = (prefabDepth > 0 && !scopeRoot) ? &object : scopeRoot;
    ReadTransform(desc, at, object, ctx);
    if (desc.contains("components"))
        AddComponents(desc["components"], at + "/components", object, file, scope);
    if (desc.contains("children")) {
        const Json& children = desc["children"];
        if (!children.is_array())
            ctx.Fail(at + "/children", "expected an array of objects");
        for (std::size_t i = 0; i < children.size(); ++i)
            BuildObject(children[i], at + "/children/" + std::to_string(i), &object, file, scope,
                        prefabDepth);
    }
    return object;
}

// Shared by plain objects and prefab placements. A key that is absent leaves the object's value
// alone, so a placement that gives only a position keeps the prefab's rotation, scale, tag and
// active flag.
void SceneBuilder::ReadTransform(const Json& desc, const std::string& at, Object& object,
                                 const LoadContext& ctx) {
    if (desc.contains("tag")) {
        std::string tag;
        FieldCodec<std::string>::Read(desc["tag"], tag, ctx, at + "/tag");
        if (!engine_.Project().HasTag(tag))
            ctx.Fail(at + "/tag", "tag \"" + tag + "\" is not listed in the project file");
        object.tag_ = tag;
    }
    if (desc.contains("active"))
        FieldCodec<bool>::Read(desc["active"], object.activeSelf_, ctx, at + "/active");
    // The codec is picked from the type of the field passed in. The value is stored before its
    // range is checked, which does no harm as a fault discards the whole build.
    const auto read = [&](const char* key, auto& out, FieldRange range) {
        if (!desc.contains(key))
            return;
        const std::string where = at + "/" + key;
        FieldCodec<std::remove_reference_t<decltype(out)>>::Read(desc[key], out, ctx, where);
        CheckInRange(out, range, ctx, where);
    };
    read("position", object.localPosition_, kAnyCoordinate);
    read("rotation", object.localRotation_, kAnyAngle);
    read("scale", object.localScale_, kAnyScale);
}

void SceneBuilder::AddComponents(const Json& list, const std::string& at, Object& object,
                                 const std::string& file, Object* scopeRoot) {
    const LoadContext ctx = Context(file, scopeRoot);
    if (!list.is_array())
        ctx.Fail(at, "expected an array of components");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& c = list[i];
        const std::string cat = at + "/" + std::to_string(i);
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            ctx.Fail(cat, "expected {\"type\": ..., fields}");
        const auto typeName = c["type"].get<std::string>();
        const TypeInfo* type = engine_.GetRegistry().Find(typeName);
        if (!type)
            ctx.Fail(cat + "/type", "unknown component type \"" + typeName + "\"");
        auto component = engine_.GetRegistry().Create(typeName);
        // Read in the first pass, not with the other fields, so that every enabled flag is settled
        // before ApplyFields asks StartsShown.
        if (c.contains("enabled"))
            FieldCodec<bool>::Read(c["enabled"], component->enabled_, ctx, cat + "/enabled");
        Component& added = object.AddComponent(std::move(component));
        // Only the address of the JSON is kept, so the description must not move or change before
        // ApplyFields has run.
        pending_.push_back({&added, type, &c, cat, file, scopeRoot});
    }
}

// Two scopes meet here: the prefab's own data is read with its own file and root, while the
// placement's keys and overrides use the file and scope of whoever places it, so their references
// and faults belong there.
Object& SceneBuilder::PlacePrefab(const Json& desc, const std::string& at, Object* parent,
                                  const std::string& file, Object* scopeRoot, int prefabDepth) {
    const LoadContext ctx = Context(file, scopeRoot);
    if (prefabDepth >= kMaxPrefabDepth)
        ctx.Fail(at + "/prefab", "prefabs nest too deep (a prefab that places itself?)");
    std::string path;
    FieldCodec<std::string>::Read(desc["prefab"], path, ctx, at + "/prefab");
    std::string why;
    auto prefab = engine_.GetAssets().Load<Prefab>(path, &why);
    if (!prefab)
        ctx.Fail(at + "/prefab", "missing prefab '" + path + "': " + why);
    prefabsInUse_.push_back(prefab);
    for (const auto& [key, value] : desc.items())
        if (key != "prefab" && key != "override" && key != "name" && key != "tag" &&
            key != "active" && key != "position" && key != "rotation" && key != "scale")
            ctx.Fail(at + "/" + key, "unknown key \"" + key + "\" for a prefab placement");

    // Builds the prefab exactly as its file describes it, queueing its fields; the placement's own
    // values are then laid over the result.
    Object& root =
        BuildObject(prefab->Description(), "", parent, prefab->File(), nullptr, prefabDepth + 1);
    if (desc.contains("name"))
        FieldCodec<std::string>::Read(desc["name"], root.name_, ctx, at + "/name");
    ReadTransform(desc, at, root, ctx);
    if (desc.contains("override")) {
        const Json& overrides = desc["override"];
        if (!overrides.is_object())
            ctx.Fail(at + "/override", "expected {\"Type\" or \"Child/Path:Type\": {fields}}");
        for (const auto& [key, fields] : overrides.items()) {
            const std::string oat = at + "/override/" + key;
            // Split at the last colon, so an object name may hold one itself: "Body/A:B:Light"
            // gives the path "Body/A:B" and the type "Light". A key without a colon means a
            // component on the prefab's root.
            const auto colon = key.rfind(':');
            const std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
            Object* target =
                colon == std::string::npos ? &root : root.FindChild(key.substr(0, colon));
            if (!target)
                ctx.Fail(oat, "the prefab has no object '" + key.substr(0, colon) + "'");
            const TypeInfo* type = engine_.GetRegistry().Find(typeName);
            if (!type)
                ctx.Fail(oat, "unknown component type \"" + typeName + "\"");
            // The loop does not stop at a match, so among several components of the same type the
            // last one takes the override.
            Component* component = nullptr;
            for (const auto& c : target->Components())
                if (c->Type() == type)
                    component = c.get();
            if (!component)
                ctx.Fail(oat, "the prefab object has no " + typeName + " component");
            if (!fields.is_object())
                ctx.Fail(oat, "expected an object of fields");
            if (fields.contains("enabled"))
                FieldCodec<bool>::Read(fields["enabled"], component->enabled_, ctx,
                                       oat + "/enabled");
            // Queued behind the prefab's own fields, which BuildObject added above. ApplyFields
            // keeps that order, so with 3 in the prefab and 5 here, the 5 is read last; an outer
            // placement's override comes later still.
            pending_.push_back({component, type, &fields, oat, file, scopeRoot});
        }
    }
    return root;
}

void SceneBuilder::ApplyFields() {
    for (const auto& p : pending_) {
        const LoadContext ctx = Context(p.file, p.scopeRoot);
        for (const auto& [key, value] : p.fields->items()) {
            // Both were used up in the first pass and are not fields of the type.
            if (key == "type" || key == "enabled")
                continue;
            const FieldInfo* field = p.type->FindField(key);
            if (!field)
                ctx.Fail(p.at + "/" + key, p.type->Name() + " has no field \"" + key + "\"");
            field->read(*p.component, value, ctx, p.at + "/" + key);
            // The field is remembered rather than its asset, because a later override or a waking
            // component may still change the value.
            if (field->asset && StartsShown(*p.component))
                ahead_.push_back({p.component, field});
        }
    }
    // Whole-component checks come last, when every reference they may follow is in place; a
    // component is checked once however many overrides it had.
    std::unordered_set<const Component*> checked;
    // A component's first entry is the one from its own description, so a failed check names that
    // place even when an override supplied the value.
    for (const auto& p : pending_)
        if (p.type->Check() && checked.insert(p.component).second)
            p.type->Check()(*p.component, Context(p.file, p.scopeRoot), p.at);
    pending_.clear();
}

// The list is emptied as it is taken, so a second call does nothing. Components destroyed since
// the build, those no longer shown and fields that hold no asset are passed over.
void SceneBuilder::PrepareShownAssets() {
    for (const AssetAhead& ahead : std::exchange(ahead_, {}))
        if (Component* component = ahead.component.Get();
            component && component->IsActiveAndEnabled())
            if (Asset* asset = ahead.field->asset(*component))
                asset->Prepare();
}

// Clears the roots too, since the builder no longer owns what they point to.
std::vector<std::unique_ptr<Object>> SceneBuilder::TakeObjects() {
    roots_.clear();
    return std::move(objects_);
}

}  // namespace engine
