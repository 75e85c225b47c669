#pragma once
// The rendering system and its drawing API. Each frame it clears to the first camera's
// background, draws every world renderer through every enabled camera (by depth, then sorting
// layer, then order in layer), then the overlays in their order (the UI, test ads), takes any
// screenshot asked for, and presents.
//
// The draw calls below work in output pixels, origin top-left, y down; overlays and world
// renderers use them while the frame is being drawn. They go to the painter of the output: the
// GPU path (GpuPainter) or the software path (SoftwarePainter); what the frame shows goes out
// through the RenderOutput.
#include <SDL2/SDL_render.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/System.h"
#include "engine/render/AssetManifest.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/Polyline.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderOutput.h"
#include "engine/render/RenderView.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Engine;
class Painter;
struct ProjectSettings;
class Window;
class WorldRenderer;

struct RendererOptions {
    RenderMode mode = RenderMode::OffscreenSoftware;
    int width = 1280;  // window size in points, or the surface size in pixels
    int height = 720;
    std::string title;  // of the window
    // Who draws a window's frames (a headless run's: our raster, or Gpu for the hidden GL
    // window).
    PainterChoice painter = PainterChoice::Automatic;
    // Draw a frame only when a screenshot of it was asked for (long headless runs).
    bool drawOnlyForScreenshots = false;

    // Window mode, or the offscreen surface when headless; the size comes from the project's
    // "render" section ({"width": 1280, "height": 720}) when it has one.
    static RendererOptions FromProject(const ProjectSettings& project, bool headless);
};

class Renderer final : public System {
  public:
    // Throws std::runtime_error when the output cannot be created, DataError on a malformed
    // "render" section. Registers the Texture, Sprite and AnimatorController loaders.
    Renderer(Engine& engine, RendererOptions options);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Handle() const { return output_->Renderer(); }
    RenderMode Mode() const { return output_->Mode(); }
    // SDL's name of the renderer in use ("software", "opengl", ...).
    std::string BackendName() const { return output_->BackendName(); }
    // Who draws the frames: "gpu" (SDL's accelerated renderer) or "software" (our raster).
    const char* PainterName() const { return output_->OwnRaster() ? "software" : "gpu"; }
    // The GL renderer of the GPU path ("llvmpipe ...", a GPU's name); empty for our raster.
    const std::string& GlRenderer() const { return output_->GlRenderer(); }
    // The window; null offscreen.
    Window* GetWindow() const { return output_->GetWindow(); }
    // Output size in pixels (HiDPI windows have more pixels than points).
    SDL_Point OutputSize() const { return output_->Size(); }

    // --- textures
    // A texture from an SDL surface (text, generated images); null with `why` on failure.
    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface, std::string* why = nullptr);
    std::shared_ptr<Texture> LoadTexture(const std::string& path, std::string* why = nullptr);

    // --- drawing, in output pixels
    void FillRect(const SDL_FRect& rect, Color color);
    // `source` null: the whole texture. Rotation is clockwise on screen, in degrees, about
    // `center` (relative to `dest`; null: its middle).
    void DrawTexture(const Texture& texture, const SDL_Rect* source, const SDL_FRect& dest,
                     Color tint = Color::White(), double degrees = 0.0,
                     const SDL_FPoint* center = nullptr, bool flipX = false, bool flipY = false);
    // Triangles; `texture` null draws vertex colours only.
    void DrawGeometry(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                      const int* indices = nullptr, int indexCount = 0);
    // A line strip `width` pixels wide; soft-edged when the quality level smooths lines.
    void DrawPolyline(const SDL_FPoint* points, int count, float width, Color color);
    // Clip rects nest: each push clips to the intersection with the current one.
    void PushClip(const SDL_Rect& rect);
    void PopClip();

    // --- frame composition
    // Drawn after the world, lowest order first; returns an id for RemoveOverlay.
    int AddOverlay(int order, std::function<void(Renderer&)> draw);
    void RemoveOverlay(int id);
    // The camera whose view world renderers are being drawn through; null outside the world pass.
    const RenderView* CurrentView() const { return currentView_; }
    // The view of the first enabled camera (for turning pointer positions into world points).
    std::optional<RenderView> MainView() const;

    // --- screenshots
    // Writes this frame, as presented, to a PNG named `fileName` in the working directory.
    // The name must be a plain file name (no folders); false, with `why`, when refused.
    bool CaptureScreenshot(const std::string& fileName, std::string* why = nullptr);
    // Writes what has been drawn so far to `file` now (tests, the headless surface).
    bool SavePng(const std::string& file, std::string* why = nullptr) const;
    // Reads one output pixel of what has been drawn so far.
    Color ReadPixel(int x, int y) const;

    // --- quality
    const QualityLevel& Quality() const;
    // Waits until the GPU has finished the frame (accelerated modes; a no-op in software).
    void Finish();

    // --- registration by cameras and world renderers (while enabled)
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(WorldRenderer& renderer);
    void Remove(WorldRenderer& renderer);
    // The index of a sorting layer of the project file; "Default" (or 0) for unknown names.
    int SortingLayerIndex(const std::string& name) const;
    bool HasSortingLayer(const std::string& name) const;

    // Draws one frame of the world and the overlays without presenting (Render, benchmarks).
    void DrawFrame();
    // While held, frames are worked through but not drawn: the window keeps the last picture
    // (a replay racing to the moment it seeks).
    void HoldFrames(bool held) { framesHeld_ = held; }

    void BeginFrame(Engine& engine) override;
    void Render(Engine& engine) override;

  private:
    struct Overlay {
        int id;
        int order;
        std::function<void(Renderer&)> draw;
    };

    void RegisterLoaders();
    void ApplyQuality(int level);
    void ApplyClip();
    void DrawWorld(const Camera& camera);
    void WritePendingScreenshots();
    void ResolveLayer(WorldRenderer& renderer) const;

    Engine& engine_;
    bool drawOnlyForScreenshots_;
    bool framesHeld_ = false;
    std::unique_ptr<RenderOutput> output_;
    std::unique_ptr<Painter> painter_;
    PictureLoader pictures_;
    AssetManifest manifest_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<QualityLevel> quality_;
    int qualityLevel_ = 0;
    int vsyncFor_ = -2;  // frame rate the vsync setting was chosen for

    std::vector<Camera*> cameras_;
    std::vector<WorldRenderer*> renderers_;
    // Shared with the copy a frame draws from, so one removed while drawing lives until then.
    std::vector<std::shared_ptr<const Overlay>> overlays_;
    int nextOverlayId_ = 1;
    std::vector<SDL_Rect> clips_;
    const RenderView* currentView_ = nullptr;
    std::vector<std::string> pendingShots_;
    std::uint64_t nextSequence_ = 0;
    // Reused every frame instead of allocated anew.
    std::vector<WorldRenderer*> drawList_;
    std::vector<int> hiddenFrom_;  // per drawList_ entry: the row it is cut off at
    std::vector<std::shared_ptr<const Overlay>> overlayList_;
    std::vector<Camera*> drawCameras_;
    PolylineMesh line_;
};

// SDL's colour for an engine colour.
SDL_Color ToSdlColor(Color color);

}  // namespace engine
