#pragma once
// Builds objects from scene data in two passes: first every object and component, then every
// field, so that references may point anywhere in the file. Nothing is handed to the world
// until the whole description has been read; on the first fault a DataError says where, and
// everything built so far is thrown away.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

class Component;
class Engine;
class Object;
class Prefab;
struct FieldInfo;
class TypeInfo;

class SceneBuilder {
  public:
    SceneBuilder(Engine& engine, std::string file);
    ~SceneBuilder();

    // Reads a scene file's "objects" array; throws DataError.
    void BuildScene(const Json& scene);
    // Builds one instance of a prefab; throws DataError.
    Object& BuildPrefab(const std::shared_ptr<Prefab>& prefab);

    const std::vector<Object*>& Roots() const { return roots_; }
    // Ownership of everything built, roots and descendants.
    std::vector<std::unique_ptr<Object>> TakeObjects();
    // Once the built objects are in the world and awake: starts decoding, ahead of the first
    // frame, what the single-asset fields of the components still shown hold now. A scene
    // holds far more pictures than it shows, and waking components turn off much of it (the
    // vehicles and levels not chosen) or choose another picture (the level's background); a
    // list holds choices, most of which wait a long time or forever.
    void PrepareShownAssets();

  private:
    struct PendingFields {
        Component* component;
        const TypeInfo* type;
        const Json* fields;
        std::string at;
        std::string file;
        Object* scopeRoot;  // the prefab root for a prefab's own data, else null (file scope)
    };

    Object& BuildObject(const Json& desc, const std::string& at, Object* parent,
                        const std::string& file, Object* scopeRoot, int prefabDepth);
    Object& PlacePrefab(const Json& desc, const std::string& at, Object* parent,
                        const std::string& file, Object* scopeRoot, int prefabDepth);
    void ReadTransform(const Json& desc, const std::string& at, Object& object,
                       const LoadContext& ctx);
    void AddComponents(const Json& list, const std::string& at, Object& object,
                       const std::string& file, Object* scopeRoot);
    void ApplyFields();
    LoadContext Context(const std::string& file, Object* scopeRoot) const;

    Engine& engine_;
    std::string file_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<PendingFields> pending_;
    struct AssetAhead {
        Weak<Component> component;
        const FieldInfo* field;
    };
    std::vector<AssetAhead> ahead_;
    std::vector<std::shared_ptr<Prefab>> prefabsInUse_;
};

}  // namespace engine
