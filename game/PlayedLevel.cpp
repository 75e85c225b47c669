/*
 * Turns a level document into live scene objects under this component's object. The catalog and
 * the document are read in full first, then the start and finish points are moved, and last the
 * scenery and the parts are added as children holding their content as prefabs.
 */
#include "game/PlayedLevel.h"

#include <algorithm>
#include <memory>

#include "engine/core/DataError.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "game/LevelBuilder.h"
#include "game/LevelContent.h"
#include "game/SetPieceCatalog.h"

namespace game {

std::optional<int> PlayedLevel::Build(const LevelDocument& level, const std::string& shownName,
                                      std::optional<float> driveFrom, std::string& why) {
    engine::Engine& engine = GetEngine();
    try {
        // A DataError from either of these two calls leaves the scene as it was, because nothing
        // has been moved or created yet.
        const SetPieceCatalog catalog = SetPieceCatalog::Read(engine.GetAssets().DataDir());
        const BuiltLevel built =
            BuildLevel(level, shownName, catalog, engine.GetAssets(), driveFrom);
        if (start)
            start->SetPosition(built.start);
        if (finish)
            finish->SetPosition(built.finish);
        engine::Object& shell = GetObject();
        const auto add = [&](const std::string& name, engine::Json content) {
            engine::Object& part = engine.CreateObject(name, &shell);
            auto& holder = part.AddComponent<LevelContent>();
            holder.prefab = std::make_shared<engine::Prefab>(std::move(content), shownName);
            return &holder;
        };
        // Scenery keeps LevelContent's default range; only the parts get one.
        add("Scenery", built.scenery);
        for (std::size_t k = 0; k < built.parts.size(); ++k) {
            LevelContent* part = add("Part" + std::to_string(k), built.parts[k].content);
            // Limits open-ended ranges to the course plus a margin: with a finish at x 200 and a
            // margin of 30, a part reaching to 900 ends at 230.
            part->from = std::max(built.parts[k].from, -catalog.PartBeyond());
            part->to = std::min(built.parts[k].to, built.finish.x + catalog.PartBeyond());
            part->reach = catalog.PartReach();
        }
        return built.picture;
    } catch (const engine::DataError& e) {
        why = e.what();
        return std::nullopt;
    }
}

}  // namespace game
