/*
 * Turns JSON into colours and operation bindings, and words failures for field readers. A binding
 * is resolved in steps: path to object, type name to registered type, then that object's
 * component, then the type's operation. Each step uses the result of the one before, so ctx.Fail
 * must not return.
 */
#include "engine/core/FieldCodec.h"

#include <cstdio>

#include "engine/core/Registry.h"

namespace engine {

// The article belongs to the result, so that it can follow "got " in a message.
std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "text";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

// `out` is written only once every digit has parsed; a false return leaves it as it was.
bool ParseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    float c[4] = {1, 1, 1, 1};
    // Pair i starts at text[i * 2 + 1]. In "#ff8000", i = 1 reads "80": 8 * 16 + 0 = 128, and 128
    // / 255 is about 0.502. Six digits leave alpha at 1.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int value = 0;
        for (int k = 1; k <= 2; ++k) {
            const char ch = text[i * 2 + k];
            int digit;
            if (ch >= '0' && ch <= '9')
                digit = ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                digit = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                digit = ch - 'A' + 10;
            else
                return false;
            value = value * 16 + digit;
        }
        c[i] = value / 255.f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

void FailOutOfRange(std::string_view value, FieldRange range, const LoadContext& ctx,
                    const std::string& at) {
    char bounds[64];
    // Ten digits show the largest int in full, 2147483647; the default six would give 2.14748e+09.
    std::snprintf(bounds, sizeof bounds, "%.10g to %.10g", range.min, range.max);
    ctx.Fail(at, "expected a number from " + std::string(bounds) + ", got " + std::string(value));
}

void FieldCodec<OperationBinding>::Read(const Json& j, OperationBinding& out,
                                        const LoadContext& ctx, const std::string& at) {
    if (!j.is_object())
        ctx.Fail(at, "expected {object, component, operation}, got " + j.dump());
    // A const Json must not be indexed by a key it lacks, so contains() comes first.
    for (const char* key : {"object", "component", "operation"})
        if (!j.contains(key) || !j[key].is_string())
            ctx.Fail(at + "/" + key, std::string("expected text naming the ") + key);
    const auto path = j["object"].get<std::string>();
    Object* object = ctx.FindObject(path);
    if (!object)
        ctx.Fail(at + "/object", "dangling reference: no object at '" + path + "'");
    const auto typeName = j["component"].get<std::string>();
    const TypeInfo* type = ctx.registry->Find(typeName);
    if (!type)
        ctx.Fail(at + "/component", "unknown component type '" + typeName + "'");
    Component* target = nullptr;
    // The scan does not stop at a match: of several components of this exact type, the last is
    // bound.
    for (const auto& c : object->Components())
        if (c->Type() == type)
            target = c.get();
    if (!target)
        ctx.Fail(at + "/component", "object '" + path + "' has no " + typeName + " component");
    const auto opName = j["operation"].get<std::string>();
    const OperationInfo* op = type->FindOperation(opName);
    if (!op)
        ctx.Fail(at + "/operation", typeName + " has no operation '" + opName + "'");
    // Stays 0 when the data gives no argument, even if the operation takes one.
    int argument = 0;
    if (j.contains("argument")) {
        if (!op->takesInt)
            ctx.Fail(at + "/argument", typeName + "." + opName + " takes no argument");
        FieldCodec<int>::Read(j["argument"], argument, ctx, at + "/argument");
    }
    out.target = target;
    out.operation = op;
    out.argument = argument;
}

}  // namespace engine
