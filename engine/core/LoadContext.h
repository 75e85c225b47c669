#pragma once
// What a scene-data field needs while it is read: the file for error messages, the objects it
// may refer to by path, and the assets.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataError.h"

namespace engine {

class Assets;
class Engine;
class Object;
class Registry;

struct LoadContext {
    std::string file;
    Engine* engine = nullptr;
    Assets* assets = nullptr;
    const Registry* registry = nullptr;
    // Paths start at one of the file's top-level objects or, while a prefab's own data is
    // read, at the prefab's root ("." is that root).
    const std::vector<Object*>* roots = nullptr;
    Object* prefabRoot = nullptr;

    Object* FindObject(std::string_view path) const;
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const {
        throw DataError(file, pointer, problem);
    }
};

}  // namespace engine
