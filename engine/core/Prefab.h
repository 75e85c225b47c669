#pragma once
// A reusable object tree described in data (an object description, as in a scene file), placed
// by scenes and instantiated at run time.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/JsonFile.h"

namespace engine {

class Prefab final : public Asset {
  public:
    Prefab(Json description, std::string file)
        : description_(std::move(description)), file_(std::move(file)) {}
    const Json& Description() const { return description_; }
    const std::string& File() const { return file_; }

  private:
    Json description_;
    std::string file_;
};

}  // namespace engine
