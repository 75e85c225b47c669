#pragma once
// The registry: per component type, one declaration of its scene-data fields and bindable
// operations. A component type declares itself in a static Describe:
//
//   static void Describe(TypeBuilder<GameManager>& t) {
//       t.Field("levels", &GameManager::levels);
//       t.Operation("Restart", &GameManager::Restart);
//   }
//
// and is added with registry.Add<GameManager>("GameManager"). Scene loading, button bindings
// and delayed calls all go through it.
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace engine {

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, const LoadContext&, const std::string&)> read;
    // For a field holding one asset: what it holds now (null for every other field).
    std::function<Asset*(Component&)> asset;
};

namespace detail {
template <class F>
inline constexpr bool kIsAssetPointer = false;
template <class A>
inline constexpr bool kIsAssetPointer<std::shared_ptr<A>> = std::is_base_of_v<Asset, A>;
}  // namespace detail

// A check of a component as a whole, run once every field of a scene or prefab has been read:
// it throws DataError (through ctx.Fail) naming what is wrong. `at` is the component's place in
// its file.
using CheckInfo =
    std::function<void(const Component&, const LoadContext& ctx, const std::string& at)>;

struct OperationInfo {
    std::string name;
    bool takesInt = false;
    std::function<void(Component&, int)> call;
};

class TypeInfo {
  public:
    const std::string& Name() const { return name_; }
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const CheckInfo& Check() const { return check_; }

  private:
    friend class Registry;
    template <class T>
    friend class TypeBuilder;

    std::string name_;
    std::type_index type_ = typeid(void);
    std::function<std::unique_ptr<Component>()> create_;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
    CheckInfo check_;
};

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string name, F C::*member) {
        info_.fields_.push_back(
            {std::move(name),
             [member](Component& c, const Json& j, const LoadContext& ctx, const std::string& at) {
                 FieldCodec<F>::Read(j, static_cast<T&>(c).*member, ctx, at);
             },
             nullptr});
        if constexpr (detail::kIsAssetPointer<F>)
            info_.fields_.back().asset = [member](Component& c) -> Asset* {
                return (static_cast<T&>(c).*member).get();
            };
        return *this;
    }

    // A number field, or a vector or list of numbers, that scene data may set only within
    // `range`; a list holds at most `maxEntries` of them.
    template <class F, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(
        std::string name, F C::*member, FieldRange range,
        std::size_t maxEntries = std::numeric_limits<std::size_t>::max()) {
        info_.fields_.push_back(
            {std::move(name),
             [member, range, maxEntries](Component& c, const Json& j, const LoadContext& ctx,
                                         const std::string& at) {
                 if (j.is_array() && j.size() > maxEntries)
                     ctx.Fail(at, "a list of more than " + std::to_string(maxEntries) + " entries");
                 F value{};
                 FieldCodec<F>::Read(j, value, ctx, at);
                 CheckInRange(value, range, ctx, at);
                 static_cast<T&>(c).*member = std::move(value);
             },
             nullptr});
        return *this;
    }

    // An enum field written by name in scene data.
    template <class E, class C>
    requires(std::is_enum_v<E>&& std::is_base_of_v<C, T>) TypeBuilder& Enum(
        std::string name, E C::*member, std::initializer_list<std::pair<const char*, E>> names) {
        std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
        info_.fields_.push_back({std::move(name),
                                 [member, table](Component& c, const Json& j,
                                                 const LoadContext& ctx, const std::string& at) {
                                     std::string known;
                                     for (const auto& [text, value] : table) {
                                         if (j.is_string() && j.get<std::string>() == text) {
                                             static_cast<T&>(c).*member = value;
                                             return;
                                         }
                                         known += (known.empty() ? "" : ", ") + text;
                                     }
                                     ctx.Fail(at, "expected one of " + known + ", got " + j.dump());
                                 },
                                 nullptr});
        return *this;
    }

    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Operation(std::string name, void (C::*fn)()) {
        info_.operations_.push_back(
            {std::move(name), false, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    // A static function of the type, bound as its operations are.
    TypeBuilder& Operation(std::string name, void (*fn)()) {
        info_.operations_.push_back({std::move(name), false, [fn](Component&, int) { fn(); }});
        return *this;
    }

    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Operation(std::string name, void (C::*fn)(int)) {
        info_.operations_.push_back(
            {std::move(name), true, [fn](Component& c, int v) { (static_cast<T&>(c).*fn)(v); }});
        return *this;
    }

    // Declares the check scene loading runs on every component of this type once its fields are
    // read (a component that refers to others and must agree with them).
    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Check(void (C::*fn)(const LoadContext&,
                                                                      const std::string&) const) {
        info_.check_ = [fn](const Component& c, const LoadContext& ctx, const std::string& at) {
            (static_cast<const T&>(c).*fn)(ctx, at);
        };
        return *this;
    }

  private:
    TypeInfo& info_;
};

class Registry {
  public:
    template <class T>
    void Add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name_ = std::move(name);
        info->type_ = std::type_index(typeid(T));
        info->create_ = [] { return std::make_unique<T>(); };
        TypeBuilder<T> builder(*info);
        if constexpr (requires { T::Describe(builder); })
            T::Describe(builder);
        Insert(std::move(info));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // A new component of the named type, or null when the type is unknown.
    std::unique_ptr<Component> Create(std::string_view name) const;
    std::vector<std::string> Names() const;

  private:
    void Insert(std::unique_ptr<TypeInfo> info);

    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace engine
