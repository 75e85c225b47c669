/*
 * Builds an animator controller from JSON and checks it on the way. Parameters and states are read
 * before the default state and the transitions, which refer to them by name. State names become
 * indexes into the list, so its order must not change afterwards, while conditions keep their
 * parameter names. The code after each failed check relies on Fail not returning.
 */
#include "engine/render/AnimatorController.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/LoadContext.h"

namespace engine {

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& j,
                                                                 const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    if (!j.is_object())
        ctx.Fail("", "expected an object with states and transitions");
    auto controller = std::make_shared<AnimatorController>();

    if (j.contains("parameters")) {
        const Json& params = j["parameters"];
        if (!params.is_object())
            ctx.Fail("/parameters", "expected {\"name\": false, ...}");
        // Indexing the map creates the entry, and the codec then writes the default into it.
        for (const auto& [name, value] : params.items())
            FieldCodec<bool>::Read(value, controller->parameters[name], ctx, "/parameters/" + name);
    }

    // At least one state is needed because defaultState is 0 when the file names none.
    if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
        ctx.Fail("/states", "expected a non-empty list of states");
    for (std::size_t i = 0; i < j["states"].size(); ++i) {
        const std::string at = "/states/" + std::to_string(i);
        const Json& s = j["states"][i];
        if (!s.is_object() || !s.contains("name"))
            ctx.Fail(at, "expected {\"name\": ..., \"clip\": {...}}");
        AnimatorState state;
        FieldCodec<std::string>::Read(s["name"], state.name, ctx, at + "/name");
        // Runs before the state is added, so it compares with earlier ones only. Duplicates would
        // be unreachable, as FindState returns the first match.
        if (controller->FindState(state.name) >= 0)
            ctx.Fail(at + "/name", "state '" + state.name + "' is listed twice");
        // A state without a clip keeps an empty one, which has length 0 and drives no property.
        if (s.contains("clip"))
            state.clip = AnimationClip::FromJson(s["clip"], file, at + "/clip");
        controller->states.push_back(std::move(state));
    }

    if (j.contains("defaultState")) {
        std::string name;
        FieldCodec<std::string>::Read(j["defaultState"], name, ctx, "/defaultState");
        controller->defaultState = controller->FindState(name);
        if (controller->defaultState < 0)
            ctx.Fail("/defaultState", "no state '" + name + "'");
    }

    // A missing list becomes an empty array, so the loop below simply does not run.
    const Json transitions = j.value("transitions", Json::array());
    if (!transitions.is_array())
        ctx.Fail("/transitions", "expected a list");
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const std::string at = "/transitions/" + std::to_string(i);
        const Json& t = transitions[i];
        if (!t.is_object() || !t.contains("from") || !t.contains("to"))
            ctx.Fail(at, "expected {\"from\", \"to\", \"when\"}");
        AnimatorTransition transition;
        std::string from;
        std::string to;
        FieldCodec<std::string>::Read(t["from"], from, ctx, at + "/from");
        FieldCodec<std::string>::Read(t["to"], to, ctx, at + "/to");
        // -1 means both "from any state" and "not found", so the check below looks at the name as
        // well. Without it a misspelt source would turn into a transition from any state.
        transition.from = from == "Any" ? -1 : controller->FindState(from);
        if (from != "Any" && transition.from < 0)
            ctx.Fail(at + "/from", "no state '" + from + "'");
        // "Any" has no special meaning here; it would have to be the name of a real state.
        transition.to = controller->FindState(to);
        if (transition.to < 0)
            ctx.Fail(at + "/to", "no state '" + to + "'");
        // Without "when" there are no conditions, which counts as all of them holding, so only the
        // exit time, if given, delays the transition.
        if (t.contains("when")) {
            if (!t["when"].is_object())
                ctx.Fail(at + "/when", "expected {\"parameter\": true|false}");
            for (const auto& [name, value] : t["when"].items()) {
                // The animator reads an unknown parameter as false, so a misspelt name would go
                // unnoticed at run time.
                if (!controller->parameters.contains(name))
                    ctx.Fail(at + "/when/" + name, "no parameter '" + name + "'");
                bool wanted = false;
                FieldCodec<bool>::Read(value, wanted, ctx, at + "/when/" + name);
                transition.conditions.emplace_back(name, wanted);
            }
        }
        if (t.contains("exitTime")) {
            float exit = 0.f;
            // A share of the clip, not seconds. Values above 1 work too: 2.5 on a 2 s clip waits
            // for 5 s of state time.
            FieldCodec<float>::Read(t["exitTime"], exit, ctx, at + "/exitTime");
            transition.exitTime = exit;
        }
        controller->transitions.push_back(std::move(transition));
    }
    return controller;
}

}  // namespace engine
