#pragma once
// The rendering system: the output (a window, or an offscreen surface when headless), the
// texture and sprite loaders, and the frame's drawing. Each frame it clears to the first
// camera's background, draws every world renderer through every enabled camera (by depth, then
// sorting layer, then order in layer), then the overlays in their order (the UI, test ads),
// takes any screenshot asked for, and presents.
//
// The draw calls below work in output pixels, origin top-left, y down; overlays and world
// renderers use them while the frame is being drawn. Drawn through SDL (a window, the GL
// offscreen output) they are queued and go out in batches; reading the output (ReadPixel,
// SavePng, Finish) sends what is queued first.
#include <SDL2/SDL_render.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/System.h"
#include "engine/core/Vec2.h"
#include "engine/render/BackdropCache.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderView.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

class Camera;
class Engine;
struct ProjectSettings;
class Input;
class Sprite;
class Window;
class WorldRenderer;

enum class RenderMode {
    Window,                // a desktop window; the accelerated renderer if there is one
    OffscreenSoftware,     // a surface in memory, drawn by SDL's software renderer
    OffscreenAccelerated,  // a hidden window on SDL's offscreen driver, drawn with OpenGL (EGL)
};

struct RendererOptions {
    RenderMode mode = RenderMode::OffscreenSoftware;
    int width = 1280;  // window size in points, or the surface size in pixels
    int height = 720;
    std::string title = "Torque Trail";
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

    SDL_Renderer* Handle() const { return renderer_; }
    RenderMode Mode() const { return mode_; }
    // SDL's name of the renderer in use ("software", "opengl", ...).
    std::string BackendName() const;
    // The window; null offscreen.
    Window* GetWindow() const { return window_.get(); }
    // Output size in pixels (HiDPI windows have more pixels than points).
    SDL_Point OutputSize() const;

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

    void BeginFrame(Engine& engine) override;
    void Render(Engine& engine) override;

  private:
    struct Overlay {
        int id;
        int order;
        std::function<void(Renderer&)> draw;
    };

    void CreateOutput(const RendererOptions& options);
    void RegisterLoaders();
    void ApplyQuality(int level);
    void ApplyClip();
    void AttachToInput();
    void SyncInputSize();
    // `cleared`: the colour the output was cleared to just before, for the camera drawn first.
    void DrawWorld(const Camera& camera, const SDL_Color* cleared);
    // On the GPU, the background layers the camera drawn first starts with: held back while
    // they draw and then drawn from, or composed into, the backdrop cache. Returns how many
    // entries of drawList_ it took.
    std::size_t DrawBackdrop(const RenderView& view, SDL_Color cleared);
    // Draws the held pictures as they are, or the copy of them composed now or before.
    void DrawHeld(const RenderView& view, SDL_Color cleared);
    SDL_Texture* Compose(SDL_Point size, SDL_Color cleared);
    void ReplayHeld();
    // A draw other than a picture came: if pictures are being held back, what was held is
    // drawn now, in order, and the rest of the stack as it comes.
    void ReleaseHeld();
    // The software path of DrawTexture for unturned images; false when the image is too big
    // to keep a scaled copy of and must go as triangles.
    bool CopyInSoftware(const Texture& texture, const SDL_Rect* source, const SDL_FRect& dest,
                        SDL_Color tint, bool flipX, bool flipY);
    // The GPU path of DrawTexture for large magnified or shrunk images: drawn 1:1 from a
    // scaled copy; false when it draws as usual.
    bool CopyOnGpu(const Texture& texture, const SDL_Rect* source, const SDL_FRect& dest,
                   SDL_Color tint, bool flipX, bool flipY);
    // Outputs drawn through SDL: queues triangles with the rest of the batch.
    void Queue(const Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
               int vertexCount, const int* indices, int indexCount);
    // Sends the queued triangles to SDL (nothing to do for our own raster).
    void FlushBatch() const;
    // Sends what is queued on to the GPU and lets it start drawing.
    void StartDrawing();
    // Sends the batch through SDL and then makes `glCall` (glFlush, glFinish) when there is one.
    void SendToGpu(void (*glCall)());
    void WritePendingScreenshots();
    void ResolveLayer(WorldRenderer& renderer) const;
    std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& file, std::string& why);
    // What a texture made now needs to make its SDL side.
    TextureTarget NewTextureTarget() const;
    // Keeps a texture's scale mode in step with the quality level while it lives.
    void Track(const std::shared_ptr<Texture>& texture);
    std::string AssetPathOf(const std::filesystem::path& file) const;

    Engine& engine_;
    RenderMode mode_;
    bool drawOnlyForScreenshots_;
    std::unique_ptr<Window> window_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Offscreen software output: drawn by our own raster, SDL only reads the pixels back.
    std::unique_ptr<SoftwareRaster> raster_;
    ScaledCopies scaledCopies_;  // software, or on the GPU when filtering
    BackdropCache backdrop_;
    bool holding_ = false;  // DrawTexture calls go to backdrop_ instead of drawing
    std::shared_ptr<RendererLife> life_ = std::make_shared<RendererLife>();
    std::vector<std::weak_ptr<Texture>> textures_;
    std::vector<QualityLevel> quality_;
    int qualityLevel_ = 0;
    int vsyncFor_ = -2;  // target frame rate the vsync setting was chosen for
    Input* input_ = nullptr;
    bool inputChecked_ = false;

    std::vector<Camera*> cameras_;
    std::vector<WorldRenderer*> renderers_;
    std::vector<Overlay> overlays_;
    int nextOverlayId_ = 1;
    std::vector<SDL_Rect> clips_;
    const RenderView* currentView_ = nullptr;
    std::vector<std::string> pendingShots_;
    void (*glFinish_)() = nullptr;
    void (*glFlush_)() = nullptr;
    // Outputs drawn through SDL: draws wait here to go out together, small pictures drawn from
    // shared atlas pages.
    mutable GeometryBatch batch_;
    TextureAtlas atlas_;
    std::uint64_t nextSequence_ = 0;
    std::optional<Json> manifest_;  // the asset folder's manifest.json, once read
    // Reused every frame instead of allocated anew.
    std::vector<WorldRenderer*> drawList_;
    std::vector<int> hiddenFrom_;  // per drawList_ entry: the row it is cut off at
    std::vector<Overlay> overlayList_;
    std::vector<SDL_Vertex> lineVertices_;
    std::vector<int> lineIndices_;
    struct CellQuads {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    CellQuads cellQuads_[2];  // CopyOnGpu's quads to blend and to draw unblended
};

// SDL's colour for an engine colour.
SDL_Color ToSdlColor(Color color);

}  // namespace engine
