#include "app/Services.h"

#include <memory>

#include "ads/TestAdOverlay.h"
#include "app/FrameTimeOverlay.h"
#include "app/PhysicsDebugOverlay.h"
#include "editor/EditorSession.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Window.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiSystem.h"
#include "game/LevelToPlay.h"
#include "sdk/Analytics.h"
#include "services/ReviewDialogOverlay.h"

namespace app {
namespace {

// The window follows the events input reads (resizes, focus, the fullscreen keys), and touches
// are placed in output pixels, whose count changes with the window.
void ConnectWindowToInput(engine::Renderer& renderer, engine::Input& input) {
    const auto syncSize = [&renderer, &input] {
        const SDL_Point size = renderer.OutputSize();
        input.SetWindowSize(size.x, size.y);
    };
    syncSize();
    engine::Window* window = renderer.GetWindow();
    if (!window)
        return;
    input.AddEventListener([window](const SDL_Event& event) { window->Handle(event); });
    window->OnResized(syncSize);
}

}  // namespace

void AddServices(engine::Engine& engine, std::unique_ptr<engine::Input> input,
                 const ServiceOptions& options) {
    engine::Input& keys = *input;
    engine.AddSystem(std::move(input));
    // Right after input: ad events arrive first, and a full-screen ad keeps its taps from
    // everything beneath it.
    ads::TestAdOverlay::Install(engine, options.ads);
    // Before the UI: the open review dialog keeps its taps from the buttons beneath it.
    services::ReviewDialogOverlay::Install(engine);
    engine.AddSystem(std::make_unique<engine::Physics2D>(engine.Project()));
    auto renderer = std::make_unique<engine::Renderer>(engine, options.render);
    engine::Window* shown = renderer->GetWindow();
    ConnectWindowToInput(*renderer, keys);
    engine.AddSystem(std::move(renderer));
    engine.AddSystem(std::make_unique<engine::UiSystem>());
    engine.AddSystem(std::make_unique<engine::FocusNavigator>());
    engine.AddSystem(std::make_unique<PhysicsDebugOverlay>());
    engine.AddSystem(std::make_unique<FrameTimeOverlay>());
    auto audio = std::make_unique<engine::Audio>(engine);
    if (shown) {
        // Sound stops while the player is in another window.
        engine::Audio* sound = audio.get();
        shown->OnFocusChanged([sound](bool focused) {
            if (focused)
                sound->Resume();
            else
                sound->Pause();
        });
    }
    engine.AddSystem(std::move(audio));
    engine.AddSystem(std::make_unique<sdk::Analytics>(options.analyticsFile));
    engine.AddSystem(std::make_unique<game::LevelToPlay>());
    engine.AddSystem(
        std::make_unique<editor::EditorSession>(options.levelsFolder, options.program));
}

}  // namespace app
