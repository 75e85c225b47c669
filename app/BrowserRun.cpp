#ifdef __EMSCRIPTEN__

#include "app/BrowserRun.h"

#include <emscripten.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "app/ReplayClock.h"
#include "app/ScreenLocator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

// How long one display refresh may race through a replay's frames, keeping the page responsive.
constexpr double kRacingMilliseconds = 30.0;

struct Run {
    std::unique_ptr<engine::Engine> engine;
    const ReplayClock* clock;
    std::function<int(engine::Engine&)> finish;
    std::int64_t frames = 0;
    // The page holds the game still (behind its turn-your-phone notice, while hidden): the
    // browser's frames come and go without one of the game's.
    bool held = false;
};

// The one run of the page.
Run* current = nullptr;

// A frame that throws ends the run here, said on the page, rather than unwinding into the
// browser's frame callback, which would call it again on a half-done frame.
void StopOnError(const char* what) {
    emscripten_cancel_main_loop();
    engine::Log::ErrorLine("The game stopped: ", what);
    EM_ASM(
        {
            if (Module.onGameError)
                Module.onGameError(UTF8ToString($0));
        },
        what);
}

void RunFrame() {
    Run& run = *current;
    if (run.held)
        return;
    const double began = emscripten_get_now();
    bool more = true;
    do {
        try {
            run.engine->Frame();
        } catch (const std::exception& error) {
            StopOnError(error.what());
            return;
        }
        if (++run.frames == 1)
            EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
        more = !run.engine->App().QuitRequested();
    } while (more && run.clock && run.clock->Racing() &&
             emscripten_get_now() - began < kRacingMilliseconds);
    if (more)
        return;
    emscripten_cancel_main_loop();
    const int status = run.finish(*run.engine);
    delete current;
    current = nullptr;
    emscripten_force_exit(status);
}

}  // namespace

void RunInBrowser(std::unique_ptr<engine::Engine> engine, const ReplayClock* clock,
                  std::function<int(engine::Engine&)> finish) {
    current = new Run{std::move(engine), clock, std::move(finish)};
    current->engine->App().SetFramesPacedByDisplay(true);
    // 0 frames a second: at the display's refresh. Never returns: the page calls RunFrame. The
    // callers' frames are unwound with their destructors run (WebAssembly's exceptions), so
    // whatever the frames use belongs to the run.
    emscripten_set_main_loop(RunFrame, 0, /*simulate_infinite_loop=*/1);
    __builtin_unreachable();
}

}  // namespace app

// What the page and its tests may ask the running game.
extern "C" {

// Where a finger would tap the element at `path`: its centre in page pixels (CSS pixels) into
// out[0] and out[1]. 0 while it is not on screen.
EMSCRIPTEN_KEEPALIVE int tt_locate(const char* path, float* out) {
    if (!app::current)
        return 0;
    const std::optional<engine::Vec2> at = app::LocateOnScreen(*app::current->engine, path);
    if (!at)
        return 0;
    // The canvas has this many of the renderer's pixels to a page pixel.
    const double density = EM_ASM_DOUBLE(
        { return Module.canvas.width / Module.canvas.getBoundingClientRect().width; });
    out[0] = static_cast<float>(at->x / density);
    out[1] = static_cast<float>(at->y / density);
    return 1;
}

// What the Text at `path` says; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* tt_text(const char* path) {
    const engine::Object* object = app::current ? app::current->engine->Find(path) : nullptr;
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text.c_str() : "";
}

// Holds the game still (1) or lets it go on (0). The first frame after is one short step, as
// after any stall.
EMSCRIPTEN_KEEPALIVE void tt_hold(int hold) {
    if (app::current)
        app::current->held = hold != 0;
}

// The active scene's name; empty before the first frame.
EMSCRIPTEN_KEEPALIVE const char* tt_scene() {
    return app::current ? app::current->engine->ActiveSceneName().c_str() : "";
}

// Who draws the frames: "gpu" (WebGL) or "software" (our raster into a 2D canvas); empty
// before the game runs.
EMSCRIPTEN_KEEPALIVE const char* tt_painter() {
    const engine::Renderer* renderer =
        app::current ? app::current->engine->GetSystem<engine::Renderer>() : nullptr;
    return renderer ? renderer->PainterName() : "";
}

// Game time since the start, in seconds.
EMSCRIPTEN_KEEPALIVE double tt_game_time() {
    return app::current ? app::current->engine->GetTime().time : 0.0;
}
}

#endif
