/*
 * Composes frames and serves as the drawing interface for what appears in them. Render runs
 * DrawFrame, which clears to the first camera's background, draws the world renderers once per
 * camera and then the overlays; their drawing calls come back through the methods here to the one
 * painter chosen for the output. Cameras and world renderers are held as bare pointers, so they
 * must be removed before they are destroyed. Screenshots are queued and written between drawing
 * and presenting. The quality level picks texture filtering, line smoothing and how many
 * background layers are drawn.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuPainter.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace {

// Gives an empty object when the project has no such section, so callers can look for keys without
// a null check. The result refers into the project, or to the static object, and is not a copy.
const Json& RenderSection(const ProjectSettings& project) {
    static const Json kNone = Json::object();
    const auto it = project.sections.find("render");
    return it == project.sections.end() ? kNone : *it;
}

SDL_ScaleMode ScaleModeOf(const QualityLevel& quality) {
    return quality.linearFiltering ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

// Goes by what the output ended up with, not by what the options asked for: a window wanted on the
// GPU may have fallen back to our raster.
std::unique_ptr<Painter> PainterFor(RenderOutput& output) {
    if (output.OwnRaster())
        return std::make_unique<SoftwarePainter>(output);
    return std::make_unique<GpuPainter>(output);
}

}  // namespace

SDL_Color ToSdlColor(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

RendererOptions RendererOptions::FromProject(const ProjectSettings& project, bool headless) {
    RendererOptions options;
    options.mode = headless ? RenderMode::OffscreenSoftware : RenderMode::Window;
    options.title = project.title;
    LoadContext ctx;
    ctx.file = "project.json";
    const Json& section = RenderSection(project);
    if (section.contains("width"))
        FieldCodec<int>::Read(section["width"], options.width, ctx, "/render/width");
    if (section.contains("height"))
        FieldCodec<int>::Read(section["height"], options.height, ctx, "/render/height");
    // Checked after both reads, so the limits hold for the defaults as well as for sizes from the
    // file.
    if (options.width <= 0 || options.height <= 0 || options.width > 16384 ||
        options.height > 16384)
        ctx.Fail("/render", "the output size must be between 1 and 16384 pixels each way");
    return options;
}

// The output has to exist before the painter and the picture loader, since both are built from it.
Renderer::Renderer(Engine& engine, RendererOptions options)
    : engine_(engine),
      drawOnlyForScreenshots_(options.drawOnlyForScreenshots),
      output_(std::make_unique<RenderOutput>(options.mode, options.title, options.width,
                                             options.height, options.painter)),
      painter_(PainterFor(*output_)),
      // Drawing in software keeps the decoded picture as its one copy, so it may as well be
      // decoded ahead; on the GPU a picture decoded before it is drawn is a second copy.
      pictures_(output_->Renderer(), output_->OwnRaster(),
                output_->OwnRaster() && !options.drawOnlyForScreenshots, SDL_ScaleModeLinear),
      manifest_(engine.GetAssets()) {
    quality_ = ReadQualityLevels(RenderSection(engine.Project()), engine.App().QualityLevelCount(),
                                 "project.json");
    RegisterLoaders();
    // Needs the levels read above. It also replaces the linear filtering the picture loader was
    // built with by what the level asks for.
    ApplyQuality(engine.App().QualityLevel());
    // The callback can outlive this renderer, so it holds its own hold on the alive flag and looks
    // at it before touching any member. The destructor clears the flag.
    engine.App().OnQualityChanged([this, alive = alive_](int level) {
        if (*alive)
            ApplyQuality(level);
    });
}

Renderer::~Renderer() {
    *alive_ = false;
}

// --- assets ----------------------------------------------------------------------------------

void Renderer::RegisterLoaders() {
    Assets& assets = engine_.GetAssets();
    assets.AddLoader<Texture>([this](const std::filesystem::path& file, std::string& why) {
        return pictures_.FromFile(file, why);
    });
    // A sprite takes two steps: the manifest says which picture holds it, the picture is loaded as
    // a Texture asset, and the manifest then places the sprite within it. If the texture fails,
    // its reason is passed on through why.
    assets.AddLoader<Sprite>([this](const std::filesystem::path& file, std::string& why) {
        auto texture = engine_.GetAssets().Load<Texture>(manifest_.PathOf(file), &why);
        return texture ? manifest_.Place(std::move(texture), file) : nullptr;
    });
    // Reading reports errors by throwing, while a loader answers null with a reason, so DataError
    // is translated here. The null is spelled out with its type because both returns of the lambda
    // must have the same one.
    assets.AddLoader<AnimatorController>([](const std::filesystem::path& file, std::string& why) {
        try {
            const std::string shown = file.filename().string();
            return AnimatorController::FromJson(ReadJsonFile(file, shown), shown);
        } catch (const DataError& e) {
            why = e.what();
            return std::shared_ptr<AnimatorController>();
        }
    });
}

std::shared_ptr<Texture> Renderer::CreateTexture(SDL_Surface* surface, std::string* why) {
    return pictures_.FromSurface(surface, why);
}

std::shared_ptr<Texture> Renderer::LoadTexture(const std::string& path, std::string* why) {
    return engine_.GetAssets().Load<Texture>(path, why);
}

// --- drawing ---------------------------------------------------------------------------------

void Renderer::FillRect(const SDL_FRect& rect, Color color) {
    painter_->FillRect(rect, ToSdlColor(color));
}

void Renderer::DrawTexture(const Texture& texture, const SDL_Rect* source, const SDL_FRect& dest,
                           Color tint, double degrees, const SDL_FPoint* center, bool flipX,
                           bool flipY) {
    // Without a source the whole texture is drawn, and without a center it turns about the middle
    // of dest. The center counts from the corner of dest: for a dest of 100 by 40 it is (50, 20),
    // wherever dest lies.
    const SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
    painter_->DrawPicture({&texture, source ? *source : whole, dest, ToSdlColor(tint), degrees,
                           center ? *center : SDL_FPoint{dest.w * 0.5f, dest.h * 0.5f}, flipX,
                           flipY});
}

void Renderer::DrawGeometry(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                            const int* indices, int indexCount) {
    painter_->DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
}

void Renderer::DrawPolyline(const SDL_FPoint* points, int count, float width, Color color) {
    // The mesh is a member, so its vectors can be used again for the next line. Its contents hold
    // only until the next call.
    StrokePolyline(points, count, width, ToSdlColor(color), Quality().lineSmoothing, line_);
    DrawGeometry(nullptr, line_.vertices.data(), static_cast<int>(line_.vertices.size()),
                 line_.indices.data(), static_cast<int>(line_.indices.size()));
}

void Renderer::PushClip(const SDL_Rect& rect) {
    // A clip can only narrow the one around it: inside (0, 0, 100, 100), a rect of (50, 50, 100,
    // 100) becomes (50, 50, 50, 50). Without any overlap an empty rect is still pushed, so that
    // each push keeps its matching pop.
    SDL_Rect clip = rect;
    if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &rect, &clip))
        clip = {clips_.back().x, clips_.back().y, 0, 0};
    clips_.push_back(clip);
    ApplyClip();
}

void Renderer::PopClip() {
    if (!clips_.empty())
        clips_.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    // Null lifts the clip. The pointer leads into the stack, whose storage may move as it grows,
    // so the clip is handed over again after each change.
    painter_->SetClip(clips_.empty() ? nullptr : &clips_.back());
}

// --- frame composition -----------------------------------------------------------------------

int Renderer::AddOverlay(int order, std::function<void(Renderer&)> draw) {
    const int id = nextOverlayId_++;
    // Stable by order: equal orders draw in the order they were added.
    const auto at = std::upper_bound(
        overlays_.begin(), overlays_.end(), order,
        [](int o, const std::shared_ptr<const Overlay>& e) { return o < e->order; });
    // Shared, so that the copy of the list DrawFrame walks keeps an overlay's function alive even
    // if the overlay removes itself while running. An overlay removed by an earlier one is still
    // drawn in that frame.
    overlays_.insert(at, std::make_shared<const Overlay>(Overlay{id, order, std::move(draw)}));
    return id;
}

void Renderer::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const std::shared_ptr<const Overlay>& o) { return o->id == id; });
}

// Picks the camera of lowest depth, the first added among equals. DrawFrame sorts by the same
// rule, so this is also the camera whose background fills the frame.
std::optional<RenderView> Renderer::MainView() const {
    const Camera* main = nullptr;
    for (const Camera* c : cameras_)
        if (!main || c->depth < main->depth)
            main = c;
    if (!main)
        return std::nullopt;
    const SDL_Point size = OutputSize();
    return main->ViewFor(size.x, size.y);
}

void Renderer::Add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
        cameras_.push_back(&camera);
}

void Renderer::Remove(Camera& camera) {
    std::erase(cameras_, &camera);
}

void Renderer::Add(WorldRenderer& renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), &renderer) != renderers_.end())
        return;
    // The number settles ties in the draw order. A renderer that is removed and added again gets a
    // new one and so moves behind its equals in the list, drawing over them.
    renderer.sequence_ = nextSequence_++;
    renderers_.push_back(&renderer);
}

void Renderer::Remove(WorldRenderer& renderer) {
    std::erase(renderers_, &renderer);
}

int Renderer::SortingLayerIndex(const std::string& name) const {
    const auto& layers = engine_.Project().sortingLayers;
    // Tries the wanted name, then Default, then settles for the first layer. With the layers
    // Background, Default, Front, the name Front gives 2 and an unknown name gives 1.
    for (const std::string& wanted : {name, std::string("Default")})
        for (std::size_t i = 0; i < layers.size(); ++i)
            if (layers[i] == wanted)
                return static_cast<int>(i);
    return 0;
}

bool Renderer::HasSortingLayer(const std::string& name) const {
    const auto& layers = engine_.Project().sortingLayers;
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

void Renderer::ResolveLayer(WorldRenderer& renderer) const {
    // The last resolved name is remembered, so the search runs only when the name changes, and an
    // unknown layer is logged once rather than each frame.
    if (renderer.resolvedLayer_ == renderer.sortingLayer)
        return;
    if (!HasSortingLayer(renderer.sortingLayer))
        Log::ErrorLine(renderer.GetObject().Path(), ": no sorting layer '", renderer.sortingLayer,
                       "' in the project file; drawn in Default");
    renderer.layerIndex_ = SortingLayerIndex(renderer.sortingLayer);
    renderer.resolvedLayer_ = renderer.sortingLayer;
}

// --- the frame -------------------------------------------------------------------------------

void Renderer::BeginFrame(Engine& engine) {
    if (Mode() != RenderMode::Window)
        return;
    // Our own frame limiter replaces vsync when a rate is asked for; measuring runs have none.
    const int fps = engine.App().LimitedFrameRate();
    // One number stands for the three cases: -1 for uncapped, 0 for no limit of our own, otherwise
    // the limit. Only 0 turns vsync on; 60 and -1 both turn it off. Comparing with the last value
    // avoids setting it again each frame.
    const int vsyncFor = engine.App().FrameRateUncapped() ? -1 : fps;
    if (vsyncFor != vsyncFor_) {
        output_->SetVSync(vsyncFor == 0);
        vsyncFor_ = vsyncFor;
    }
}

void Renderer::Render(Engine&) {
    if (framesHeld_ || (drawOnlyForScreenshots_ && pendingShots_.empty()))
        return;
    DrawFrame();
    // Must come before Present, since SDL does not promise what the back buffer holds afterwards.
    WritePendingScreenshots();
    output_->Present();
}

void Renderer::DrawFrame() {
    painter_->BeginFrame();
    // Drops clips left over from the last frame, which would otherwise cut this one.
    clips_.clear();
    ApplyClip();
    // On a copy kept from frame to frame: a renderer's Draw may enable or disable cameras.
    drawCameras_ = cameras_;
    // Strictly less, so cameras of equal depth are not swapped and stay in the order they were
    // added: depths 2, 0, 0 become 0, 0, 2 with both zeros in their old order.
    const auto shallower = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
    // Sorting in place, without the buffer a stable sort takes: there are a camera or two.
    for (std::size_t i = 1; i < drawCameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && shallower(drawCameras_[j], drawCameras_[j - 1]); --j)
            std::swap(drawCameras_[j], drawCameras_[j - 1]);
    // The output is cleared once, with the color of the first camera. Later cameras draw over the
    // picture so far, and their own background colors are not used.
    const Color background =
        drawCameras_.empty() ? Color::Black() : drawCameras_.front()->backgroundColor;
    painter_->Clear(ToSdlColor(background));

    // The comparison below reads the layer index, so the layers are resolved before sorting.
    for (WorldRenderer* r : renderers_)
        ResolveLayer(*r);
    const auto before = [](const WorldRenderer* a, const WorldRenderer* b) {
        if (a->layerIndex_ != b->layerIndex_)
            return a->layerIndex_ < b->layerIndex_;
        if (a->orderInLayer != b->orderInLayer)
            return a->orderInLayer < b->orderInLayer;
        // Each renderer has its own number, so no two compare equal and std::sort, which is not
        // stable, still gives one fixed order.
        return a->sequence_ < b->sequence_;
    };
    // The order rarely changes between frames; checking it is one pass.
    if (!std::is_sorted(renderers_.begin(), renderers_.end(), before))
        std::sort(renderers_.begin(), renderers_.end(), before);
    for (const Camera* camera : drawCameras_)
        DrawWorld(*camera);

    // On a copy: an overlay may add or remove overlays while drawing.
    overlayList_ = overlays_;
    for (const auto& overlay : overlayList_) {
        overlay->draw(*this);
        // A clip an overlay pushed and did not pop must not cut the next one.
        clips_.clear();
        ApplyClip();
    }
    painter_->EndFrame();
}

void Renderer::DrawWorld(const Camera& camera) {
    const SDL_Point size = OutputSize();
    const RenderView view = camera.ViewFor(size.x, size.y);
    // Points at a local, so it is set back to null before this function returns.
    currentView_ = &view;
    const int backgroundLayers = Quality().backgroundLayers;
    // On a copy: a renderer's Draw may enable or disable others.
    drawList_ = renderers_;
    // Rows an opaque renderer covers hide what comes before it there, so each renderer is cut
    // off at the highest such row of those drawn after it.
    hiddenFrom_.resize(drawList_.size());
    int hidden = view.height;
    // Runs from the last drawn to the first. With a height of 720 and three renderers, the last
    // opaque from row 500 and the middle one from row 600, the limits become 500, 500, 720.
    for (std::size_t i = drawList_.size(); i-- > 0;) {
        hiddenFrom_[i] = hidden;
        // Renderers beyond the quality level's background layers are not drawn below, so they must
        // not hide anything either.
        if (drawList_[i]->backgroundLayer < backgroundLayers)
            hidden = std::min(hidden, drawList_[i]->OpaqueFromRow(view));
    }
    // The limit now in force, where the full height means no clip is pushed. In the example above,
    // 500 is pushed once for the first two renderers and popped before the third.
    int clipped = view.height;
    for (std::size_t i = 0; i < drawList_.size(); ++i) {
        WorldRenderer* r = drawList_[i];
        if (r->backgroundLayer >= backgroundLayers)
            continue;
        if (hiddenFrom_[i] != clipped) {
            // The old clip goes first. Limits only grow along the list, and a larger clip pushed
            // inside a smaller one would be cut down to it.
            if (clipped < view.height)
                PopClip();
            clipped = hiddenFrom_[i];
            if (clipped < view.height)
                PushClip({0, 0, view.width, clipped});
        }
        r->Draw(*this, view);
    }
    if (clipped < view.height)
        PopClip();
    currentView_ = nullptr;
}

void Renderer::WritePendingScreenshots() {
    // The queue is emptied before writing, so a screenshot that fails is logged and not tried
    // again next frame.
    for (const std::string& name : std::exchange(pendingShots_, {})) {
        std::string why;
        if (SavePng((std::filesystem::current_path() / name).string(), &why))
            Log::Line("Screenshot written to ", name);
        else
            Log::ErrorLine("Screenshot ", name, " failed: ", why);
    }
}

// --- screenshots and pixels ------------------------------------------------------------------

bool Renderer::CaptureScreenshot(const std::string& fileName, std::string* why) {
    // Names are checked here, before queuing, because the writing later simply joins them to the
    // working directory.
    if (!IsPlainFileName(fileName)) {
        const std::string problem =
            "screenshot name '" + fileName + "' is not a plain file name in the working directory";
        Log::Error(problem);
        if (why)
            *why = problem;
        return false;
    }
    // True means only that the screenshot is queued; the file is written after the next frame
    // drawn, and a failure then goes to the log.
    pendingShots_.push_back(fileName);
    return true;
}

bool Renderer::SavePng(const std::string& file, std::string* why) const {
    // Our raster may have drawn beside the window's pixels. Without this step SDL would read back
    // an older picture.
    output_->Settle();
    std::string problem;
    if (WritePng(Handle(), file, problem))
        return true;
    if (why)
        *why = problem;
    return false;
}

Color Renderer::ReadPixel(int x, int y) const {
    const SDL_Rect one{x, y, 1, 1};
    std::uint8_t rgba[4] = {0, 0, 0, 0};
    output_->Settle();
    // This format means the bytes lie in the order red, green, blue, alpha on any machine, so they
    // can be taken by index. If reading fails the answer is the clear color, with no error
    // reported.
    if (SDL_RenderReadPixels(Handle(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4) != 0)
        return Color::Clear();
    return {rgba[0] / 255.f, rgba[1] / 255.f, rgba[2] / 255.f, rgba[3] / 255.f};
}

// --- quality ---------------------------------------------------------------------------------

const QualityLevel& Renderer::Quality() const {
    // The index needs no check here: ApplyQuality clamps it, and the table has at least one level.
    return quality_[static_cast<std::size_t>(qualityLevel_)];
}

void Renderer::ApplyQuality(int level) {
    // Stored first, because Quality() below reads it. With three levels, 5 becomes 2 and -1
    // becomes 0.
    qualityLevel_ = std::clamp(level, 0, static_cast<int>(quality_.size()) - 1);
    pictures_.SetScaleMode(ScaleModeOf(Quality()));
    painter_->SetQuality(Quality());
}

void Renderer::Finish() {
    painter_->Finish();
}

}  // namespace engine
