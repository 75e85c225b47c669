#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include "app/Services.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "AppFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

namespace {

// The window follows what input reads from the event queue: here focus, which pauses sound.
// A hidden GL window stands in for a desktop one; without GL there is nothing to test.
TEST(Services, TheWindowFollowsTheEventsInputReads) {
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver keeps what it allocates for the life of the process; not ours to free.
    __lsan::ScopedDisabler driverAllocations;
#endif
    const auto engine = apptest::HeadlessEngine("services test");
    engine::Engine& e = *engine;
    app::ServiceOptions services;
    services.render.mode = engine::RenderMode::OffscreenAccelerated;
    services.render.width = 320;
    services.render.height = 180;
    try {
        app::AddServices(e, std::make_unique<engine::Input>(false), services);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "no accelerated renderer here: " << error.what();
    }
    engine::Window* window = e.GetSystem<engine::Renderer>()->GetWindow();
    ASSERT_NE(window, nullptr);
    auto& input = *e.GetSystem<engine::Input>();
    for (const bool focused : {false, true}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        input.Inject(event);
        e.Frame();
        EXPECT_EQ(window->Focused(), focused);
    }
}

}  // namespace
