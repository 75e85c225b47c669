/*
 * Gives each test an engine and renderer over its own temporary asset directory, and compares the
 * colours read back. SetUp makes the directory, WriteImage fills it with generated pictures, and
 * Start builds the engine on it, which AddCamera then needs. Start returns false where an output
 * can't be made, so that the test can skip.
 */
#include "RenderFixture.h"

#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/render/RenderTypes.h"

namespace rendertest {

void RenderTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps apart runs of the same test by other checkouts on this machine.
    assetDir_ =
        std::filesystem::temp_directory_path() / ("tt_render_" + std::to_string(getpid()) + "_" +
                                                  info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(assetDir_);
    // Parameterised tests have slashes in their names, so this path can be several directories
    // deep.
    std::filesystem::create_directories(assetDir_);
}

void RenderTest::TearDown() {
    // The engine owns the renderer, so renderer_ must not be used after this; both go before the
    // files they load from.
    engine_.reset();
    if (offscreenVideo_)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    std::filesystem::remove_all(assetDir_);
}

bool RenderTest::Start(int qualityLevel, bool drawOnlyForScreenshots, engine::RenderMode mode,
                       engine::PainterChoice painter) {
    if (mode == engine::RenderMode::Window) {
        offscreenVideo_ = true;
        // Override priority beats a driver named in the environment. The hint holds for the whole
        // process, so the flag is set first and TearDown resets it even when the start fails.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    const engine::Json project = {
        {"scenes", {{{"name", "Sprites"}, {"file", "scenes/sprites.json"}}}},
        {"sortingLayers", {"Background", "Default", "snow", "Foreground", "UI"}},
        {"quality", {{"levels", {"Low", "Medium", "High"}}, {"default", qualityLevel}}},
        {"render", {{"width", kWidth}, {"height", kHeight}}}};
    engine::EngineOptions options;
    options.headless = true;
    options.seed = 7;
    options.profilePath = ":memory:";
    options.dataDir = TT_TEST_DATA_DIR;
    options.assetDir = assetDir_;
    const auto settings = engine::ProjectSettings::FromJson(project, "project.json");
    engine_ = std::make_unique<engine::Engine>(settings, std::move(options));
    engine::RegisterRenderTypes(engine_->GetRegistry());
    auto renderOptions = engine::RendererOptions::FromProject(settings, true);
    renderOptions.drawOnlyForScreenshots = drawOnlyForScreenshots;
    renderOptions.mode = mode;
    renderOptions.painter = painter;
    std::unique_ptr<engine::Renderer> renderer;
    try {
        renderer = std::make_unique<engine::Renderer>(*engine_, renderOptions);
    } catch (const std::runtime_error&) {
        // Software drawing needs no GPU, so its failure is an error and fails the test; for the
        // other modes it means the output is unavailable. The engine then exists without a
        // renderer.
        if (mode == engine::RenderMode::OffscreenSoftware)
            throw;
        return false;
    }
    // Taken before the move, which leaves the local pointer null.
    renderer_ = renderer.get();
    engine_->AddSystem(std::move(renderer));
    return true;
}

engine::Camera& RenderTest::AddCamera(engine::Vec2 position, float halfHeight,
                                      engine::Color background) {
    auto& object = E().CreateObject("Camera");
    object.SetPosition(position);
    auto& camera = object.AddComponent<engine::Camera>();
    // Half the height in world units: 0.9 over 180 rows gives 100 pixels a unit.
    camera.orthographicSize = halfHeight;
    camera.backgroundColor = background;
    return camera;
}

void RenderTest::WriteImage(const std::string& relativePath, int width, int height,
                            const std::function<engine::Color(int, int)>& pixel) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const SDL_Color c = engine::ToSdlColor(pixel(x, y));
            // Rows are pitch bytes apart, which may be more than width * 4. RGBA32 keeps the bytes
            // in r, g, b, a order on any machine.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    const auto file = assetDir_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
}

std::string OutputName(const ::testing::TestParamInfo<Output>& info) {
    return info.param.name;
}

::testing::AssertionResult Near(engine::Color actual, engine::Color expected, float tolerance) {
    // Alpha is not compared. Each channel must be within the tolerance by itself: at 0.05, 0.47
    // passes for 0.5 and 0.4 fails.
    const bool near = std::fabs(actual.r - expected.r) <= tolerance &&
                      std::fabs(actual.g - expected.g) <= tolerance &&
                      std::fabs(actual.b - expected.b) <= tolerance;
    if (near)
        return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected ("
        << expected.r << ", " << expected.g << ", " << expected.b << ")";
    return ::testing::AssertionFailure() << out.str();
}

}  // namespace rendertest
