/*
 * Turns the JSON of an ads file into rules on three levels (one slot, one network, everything) and
 * answers from them how a load ends and how long a video runs. Load reads the file and passes it
 * to FromJson, which descends through the JSON with a Reader and throws at the first fault, so a
 * caller gets a complete config or none. OutcomeFor and VideoSecondsFor then search the levels
 * from the slot outwards and change nothing.
 */
#include "sdk/ads/AdServerConfig.h"

#include <initializer_list>

#include "engine/core/DataError.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/ProjectSettings.h"

namespace sdk::ads {
namespace {

// Holds the file name so that a failure deep in the JSON can still name it. The `at` arguments
// grow as reading descends, for example "/admob" and then "/admob/units".
class Reader {
  public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& at, const std::string& what) const {
        throw engine::DataError(file_, at, what);
    }

    // Rejects keys outside the list, so a misspelt "latncy" stops the load instead of quietly
    // leaving the default in force.
    void ExpectObject(const engine::Json& j, const std::string& at,
                      std::initializer_list<const char*> keys) const {
        if (!j.is_object())
            Fail(at, "expected an object, got " + engine::JsonTypeName(j));
        for (const auto& [key, value] : j.items()) {
            bool known = false;
            std::string names;
            for (const char* k : keys) {
                known = known || key == k;
                names += (names.empty() ? "" : ", ") + std::string(k);
            }
            if (!known)
                Fail(at + "/" + engine::JsonPointerToken(key),
                     "unknown key; expected one of " + names);
        }
    }

    // Accepts whole and fractional numbers alike; 0 is valid and means no wait.
    double Seconds(const engine::Json& j, const std::string& at) const {
        if (!j.is_number() || j.get<double>() < 0.0)
            Fail(at, "expected seconds (a number, 0 or more), got " + j.dump());
        return j.get<double>();
    }

    // Reads the rule keys of `j` into `rule`; other keys are the caller's.
    void Rule(const engine::Json& j, const std::string& at, AdRule& rule) const {
        // An absent key leaves its optional empty, and that is what lets a lookup go on to the
        // next level. A written false is a set value and ends the search.
        if (j.contains("fill")) {
            if (!j["fill"].is_boolean())
                Fail(at + "/fill", "expected true or false, got " + j["fill"].dump());
            rule.fill = j["fill"].get<bool>();
        }
        if (j.contains("latency"))
            rule.latency = Seconds(j["latency"], at + "/latency");
        if (j.contains("videoSeconds"))
            rule.videoSeconds = Seconds(j["videoSeconds"], at + "/videoSeconds");
        if (j.contains("error")) {
            // The presence of "error" is what makes a load fail, so an empty text is refused: the
            // failure would reach the game without a reason.
            if (!j["error"].is_string() || j["error"].get<std::string>().empty())
                Fail(at + "/error", "expected the error text of a failing load");
            rule.error = j["error"].get<std::string>();
        }
    }

    void Network(const engine::Json& j, const std::string& at, const char* slotsKey,
                 NetworkRules& rules) const {
        // The one slots key allowed depends on the network, so "placements" under "admob" is an
        // unknown key.
        ExpectObject(j, at, {"fill", "latency", "error", "videoSeconds", slotsKey});
        Rule(j, at, rules.all);
        if (!j.contains(slotsKey))
            return;
        const std::string slotsAt = at + "/" + slotsKey;
        const engine::Json& slots = j[slotsKey];
        if (!slots.is_object())
            Fail(slotsAt, "expected an object of rules by name");
        for (const auto& [name, rule] : slots.items()) {
            // Ad unit ids contain a slash, so the name goes through JsonPointerToken before it
            // joins the path.
            const std::string ruleAt = slotsAt + "/" + engine::JsonPointerToken(name);
            ExpectObject(rule, ruleAt, {"fill", "latency", "error", "videoSeconds"});
            // Indexing creates the entry even for an empty rule object; with its four fields unset
            // it behaves like a slot that isn't listed.
            Rule(rule, ruleAt, rules.slots[name]);
        }
    }

  private:
    std::string file_;
};

// Tests whether a value is present, not what it is: a slot latency of 0 beats a network latency of
// 2, and the fallback counts when the three are empty.
template <class T>
T Pick(const std::optional<T>& slot, const std::optional<T>& network, const std::optional<T>& all,
       T fallback) {
    return slot ? *slot : network ? *network : all ? *all : fallback;
}

}  // namespace

AdServerConfig AdServerConfig::FromJson(const engine::Json& j, const std::string& file) {
    const Reader read(file);
    AdServerConfig config;
    read.ExpectObject(
        j, "", {"fill", "latency", "error", "videoSeconds", "admob", "second", "remoteSettings"});
    // The sections sit beside the general rule keys in the same object; Rule picks out its own
    // four keys and leaves the sections to the code below.
    read.Rule(j, "", config.all);
    if (j.contains("admob"))
        read.Network(j["admob"], "/admob", "units", config.admob);
    if (j.contains("second"))
        read.Network(j["second"], "/second", "placements", config.second);
    if (j.contains("remoteSettings")) {
        const engine::Json& remote = j["remoteSettings"];
        read.ExpectObject(remote, "/remoteSettings", {"fetchDelay", "values"});
        if (remote.contains("fetchDelay"))
            config.remote.fetchDelay =
                read.Seconds(remote["fetchDelay"], "/remoteSettings/fetchDelay");
        // The values are kept as written, with no check of their types; RemoteSettings::GetBool
        // gives its default for one that isn't a boolean.
        if (remote.contains("values")) {
            if (!remote["values"].is_object())
                read.Fail("/remoteSettings/values", "expected an object of values by key");
            config.remote.values = remote["values"];
        }
    }
    return config;
}

AdServerConfig AdServerConfig::Load(const std::filesystem::path& file) {
    const std::string shown = file.string();
    return FromJson(engine::ReadJsonFile(file, shown), shown);
}

// Latency is resolved apart from fill and error. A unit that sets just latency 2, under a network
// that sets just an error, fails with the network's text after 2 seconds.
LoadOutcome AdServerConfig::OutcomeFor(const AdSlot& slot) const {
    const NetworkRules& network = slot.network == AdNetwork::AdMob ? admob : second;
    const auto found = network.slots.find(slot.unit);
    // Stands in for a slot without rules, so `own` can be read and pointed to below without a
    // special case. It must live as long as `own`.
    const AdRule none;
    const AdRule& own = found != network.slots.end() ? found->second : none;
    LoadOutcome outcome;
    outcome.latency = Pick(own.latency, network.all.latency, all.latency, kDefaultLatency);
    // Fill and error decide together: the most specific level that says either one wins.
    for (const AdRule* rule : {&own, &network.all, &all}) {
        // Error is tested before fill, so a level that gives both "fill": true and an error fails.
        if (rule->error) {
            outcome.filled = false;
            outcome.error = *rule->error;
            return outcome;
        }
        // Leaves the loop for true as well as false: a unit with "fill": true still fills when its
        // network has an error.
        if (rule->fill) {
            outcome.filled = *rule->fill;
            break;
        }
    }
    // Reached with filled false when a level said so without giving an error, so the failure gets
    // a general text.
    if (!outcome.filled)
        outcome.error = "No fill.";
    return outcome;
}

double AdServerConfig::VideoSecondsFor(const AdSlot& slot) const {
    const NetworkRules& network = slot.network == AdNetwork::AdMob ? admob : second;
    const auto found = network.slots.find(slot.unit);
    // Empty both for an unlisted slot and for a listed one without videoSeconds; either way the
    // network's value is tried next.
    const std::optional<double> own =
        found != network.slots.end() ? found->second.videoSeconds : std::nullopt;
    return Pick(own, network.all.videoSeconds, all.videoSeconds, kDefaultVideoSeconds);
}

}  // namespace sdk::ads
