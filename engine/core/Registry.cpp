/*
 * Holds what is declared about component types and finds it by registered name or by C++ type.
 * Registry's byName_ owns each TypeInfo and byType_ points at the same objects, so Insert fills
 * both together.
 */
#include "engine/core/Registry.h"

#include <stdexcept>

namespace engine {

// A linear search in declaration order; with a name declared twice, the first one wins.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name)
            return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    for (const auto& op : operations_)
        if (op.name == name)
            return &op;
    return nullptr;
}

void Registry::Insert(std::unique_ptr<TypeInfo> info) {
    // Checked before either map changes, so a refused duplicate leaves the registry as it was.
    if (byName_.count(info->name_))
        throw std::logic_error("component type registered twice: " + info->name_);
    byType_[info->type_] = info.get();
    const std::string name = info->name_;
    byName_.emplace(name, std::move(info));
}

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> Registry::Create(std::string_view name) const {
    const TypeInfo* info = Find(name);
    if (!info)
        return nullptr;
    auto component = info->create_();
    // The scene builder matches override targets by comparing this pointer.
    component->type_ = info;
    return component;
}

std::vector<std::string> Registry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : byName_)
        names.push_back(name);
    return names;
}

std::string ComponentTypeName(const Registry& registry, const std::type_info& type) {
    if (const TypeInfo* info = registry.Find(std::type_index(type)))
        return info->Name();
    // An unregistered type falls back to the implementation-defined type_info name.
    return type.name();
}

}  // namespace engine
