#pragma once
// How each kind of scene-data field is read from JSON. A field's C++ type picks its reader:
// numbers, bools, text, vectors ([x, y]), colours ("#rrggbb[aa]" or [r, g, b, a]), arrays,
// object references (a path), component references (the path of the object that carries it),
// asset references (an asset path) and operation bindings.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/OperationBinding.h"
#include "engine/core/StdCompat.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"

namespace engine {

using Json = nlohmann::json;

std::string JsonTypeName(const Json& j);
// Reads "#rrggbb" or "#rrggbbaa"; false when the text is not such a colour.
bool ParseHexColor(const std::string& text, Color& out);
// The registered name of a component type, for messages.
std::string ComponentTypeName(const Registry& registry, const std::type_info& type);

template <class T, class Enable = void>
struct FieldCodec;  // no reader for this field type

// What a field of type F holds, as scene data writes it: F itself, or for a field type that
// wraps a value (telling someone when it is written), the value it wraps, named ValueType.
template <class F>
struct FieldValue {
    using Type = F;
};
template <class F>
requires requires {
    typename F::ValueType;
}
struct FieldValue<F> {
    using Type = typename F::ValueType;
};

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& out, const LoadContext& ctx, const std::string& at) {
        if (!j.is_boolean())
            ctx.Fail(at, "expected true or false, got " + JsonTypeName(j));
        out = j.get<bool>();
    }
};

template <>
struct FieldCodec<int> {
    static void Read(const Json& j, int& out, const LoadContext& ctx, const std::string& at) {
        if (!j.is_number_integer())
            ctx.Fail(at, "expected an integer, got " + JsonTypeName(j));
        // Unsigned values above the signed range would read as negative ones.
        const bool fits =
            j.is_number_unsigned()
                ? j.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
                : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                      j.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits)
            ctx.Fail(at, "integer " + j.dump() + " does not fit 32 bits");
        out = j.get<int>();
    }
};

// Any finite number the field's type holds; a float field refuses what would read as infinity.
template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static void Read(const Json& j, F& out, const LoadContext& ctx, const std::string& at) {
        if (!j.is_number())
            ctx.Fail(at, "expected a number, got " + JsonTypeName(j));
        const double value = j.get<double>();
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<F>::max())
            ctx.Fail(at, "number " + j.dump() + " is out of range");
        out = static_cast<F>(value);
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& out, const LoadContext& ctx,
                     const std::string& at) {
        if (!j.is_string())
            ctx.Fail(at, "expected text, got " + JsonTypeName(j));
        out = j.get<std::string>();
    }
};

template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& j, Vec2& out, const LoadContext& ctx, const std::string& at) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            ctx.Fail(at, "expected [x, y], got " + j.dump());
        Vec2 v;
        FieldCodec<float>::Read(j[0], v.x, ctx, at + "/0");
        FieldCodec<float>::Read(j[1], v.y, ctx, at + "/1");
        out = v;
    }
};

template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& out, const LoadContext& ctx, const std::string& at) {
        if (j.is_string() && ParseHexColor(j.get<std::string>(), out))
            return;
        if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
            float c[4] = {1, 1, 1, 1};
            for (std::size_t i = 0; i < j.size(); ++i) {
                if (!j[i].is_number())
                    ctx.Fail(at, "expected colour components as numbers");
                FieldCodec<float>::Read(j[i], c[i], ctx, at + "/" + std::to_string(i));
            }
            out = {c[0], c[1], c[2], c[3]};
            return;
        }
        ctx.Fail(at,
                 "expected a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]), got " + j.dump());
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, const LoadContext& ctx,
                     const std::string& at) {
        if (!j.is_array())
            ctx.Fail(at, "expected an array, got " + JsonTypeName(j));
        std::vector<T> values(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            FieldCodec<T>::Read(j[i], values[i], ctx, at + "/" + std::to_string(i));
        out = std::move(values);
    }
};

// Object and component references: a path, or null for none.
template <class T>
struct FieldCodec<Weak<T>> {
    static void Read(const Json& j, Weak<T>& out, const LoadContext& ctx, const std::string& at) {
        if (j.is_null()) {
            out.Reset();
            return;
        }
        if (!j.is_string())
            ctx.Fail(at, "expected an object path, got " + JsonTypeName(j));
        const auto path = j.get<std::string>();
        Object* object = ctx.FindObject(path);
        if (!object)
            ctx.Fail(at, "dangling reference: no object at '" + path + "'");
        if constexpr (std::is_same_v<T, Object>) {
            out = object;
        } else {
            T* component = object->template GetComponent<T>();
            if (!component)
                ctx.Fail(at, "dangling reference: object '" + path + "' has no " +
                                 ComponentTypeName(*ctx.registry, typeid(T)) + " component");
            out = component;
        }
    }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Read(const Json& j, std::shared_ptr<T>& out, const LoadContext& ctx,
                     const std::string& at) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!j.is_string())
            ctx.Fail(at, "expected an asset path, got " + JsonTypeName(j));
        std::string why;
        out = ctx.assets->template Load<T>(j.get<std::string>(), &why);
        if (!out)
            ctx.Fail(at, "missing asset '" + j.get<std::string>() + "': " + why);
    }
};

template <>
struct FieldCodec<OperationBinding> {
    static void Read(const Json& j, OperationBinding& out, const LoadContext& ctx,
                     const std::string& at);
};

// The values a number field can use, for fields that declare it (a radius Box2D can simulate,
// a particle count a frame can draw); vectors and lists hold each of their numbers to it.
struct FieldRange {
    double min;
    double max;
};

[[noreturn]] void FailOutOfRange(std::string_view value, FieldRange range, const LoadContext& ctx,
                                 const std::string& at);

// Fails with the field's place when `value` lies outside `range`.
template <class N>
requires std::is_arithmetic_v<N>
void CheckInRange(N value, FieldRange range, const LoadContext& ctx, const std::string& at) {
    if (value >= range.min && value <= range.max)
        return;
    char text[32];
    // Whole numbers as scene data writes them, not as 2e+06.
    const bool whole =
        std::is_integral_v<N> || (std::trunc(value) == value && value < 1e15 && value > -1e15);
    // A float as the float it is, not as the double it widens to.
    using Real = std::conditional_t<std::is_same_v<N, float>, float, double>;
    char* const end =
        whole ? std::to_chars(text, text + sizeof text, static_cast<long long>(value)).ptr
              : FormatDecimal(text, text + sizeof text, static_cast<Real>(value));
    FailOutOfRange({text, static_cast<std::size_t>(end - text)}, range, ctx, at);
}

inline void CheckInRange(Vec2 value, FieldRange range, const LoadContext& ctx,
                         const std::string& at) {
    CheckInRange(value.x, range, ctx, at + "/0");
    CheckInRange(value.y, range, ctx, at + "/1");
}

template <class T>
void CheckInRange(const std::vector<T>& values, FieldRange range, const LoadContext& ctx,
                  const std::string& at) {
    for (std::size_t i = 0; i < values.size(); ++i)
        CheckInRange(values[i], range, ctx, at + "/" + std::to_string(i));
}

// Positions, offsets, sizes and points of scene data stay this close to the origin: room for
// any course or screen, and float arithmetic (and so the physics) still exact to a few
// hundredths of a unit out there.
inline constexpr double kMaxCoordinate = 1e6;
inline constexpr FieldRange kAnyCoordinate{-kMaxCoordinate, kMaxCoordinate};
inline constexpr FieldRange kAnyLength{0, kMaxCoordinate};
// Amounts that cannot be negative: prices, rewards.
inline constexpr FieldRange kNonNegativeInt{0, std::numeric_limits<int>::max()};

}  // namespace engine
