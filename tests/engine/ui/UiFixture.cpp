/*
 * Builds the headless engine of the UI tests and drives it by injected touches. MakeWorld
 * registers the UI types and the recording components, adds the systems and hands back a UiWorld
 * that owns the engine. It loads no scene, so a test does that before it looks anything up.
 */
#include "UiFixture.h"

#include "engine/render/Renderer.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiTypes.h"

namespace uitest {

void Counter::Describe(engine::TypeBuilder<Counter>& t) {
    t.Field("value", &Counter::value);
    t.Operation("Bump", &Counter::Bump);
    t.Operation("Add", &Counter::Add);
}

void Opener::Describe(engine::TypeBuilder<Opener>& t) {
    t.Field("target", &Opener::target);
    t.Operation("Open", &Opener::Open);
    t.Operation("Close", &Opener::Close);
}

void UiWorld::Touch(int id, engine::Vec2 position, engine::TouchPhase phase) {
    input->InjectTouch(id, position, phase);
    engine->Frame();
}

UiWorld MakeWorld(bool offscreen) {
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = TT_TEST_DATA_DIR;
    options.assetDir = TT_TEST_DATA_DIR;
    options.profilePath = ":memory:";
    const engine::Json project = {{"scenes",
                                   {{{"name", "Controls"}, {"file", "scenes/controls.json"}},
                                    {{"name", "Menu"}, {"file", "scenes/menu.json"}}}}};
    UiWorld world;
    world.engine = std::make_unique<engine::Engine>(
        engine::ProjectSettings::FromJson(project, "ui test project"), std::move(options));
    auto& registry = world.engine->GetRegistry();
    engine::RegisterUiTypes(registry);
    registry.Add<Counter>("Counter");
    registry.Add<PointerLog>("PointerLog");
    registry.Add<Opener>("Opener");
    // False as in GameFixture's `readDevices`: input comes from injected events, not from SDL's.
    world.engine->AddSystem(std::make_unique<engine::Input>(false));
    if (offscreen)
        world.engine->AddSystem(
            std::make_unique<engine::Renderer>(*world.engine, engine::RendererOptions{}));
    world.engine->AddSystem(std::make_unique<engine::UiSystem>());
    world.engine->AddSystem(std::make_unique<engine::FocusNavigator>());
    // The engine owns the systems by now. These plain pointers last as long as it does, also after
    // `world` is returned, since the engine itself stays in place on the heap.
    world.input = world.engine->GetSystem<engine::Input>();
    world.ui = world.engine->GetSystem<engine::UiSystem>();
    return world;
}

}  // namespace uitest
