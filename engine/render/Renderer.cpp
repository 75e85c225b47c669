#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/input/Input.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace {

const Json& RenderSection(const ProjectSettings& project) {
    static const Json kNone = Json::object();
    const auto it = project.sections.find("render");
    return it == project.sections.end() ? kNone : *it;
}

float Fraction(const Json& j, std::size_t i, float fallback) {
    return j.is_array() && j.size() > i && j[i].is_number() ? j[i].get<float>() : fallback;
}

// `dest` with its edges rounded to whole pixels, not its size, so pieces laid side by side
// meet without gaps; null far off the output, where a whole-pixel position cannot hold it.
std::optional<SDL_Rect> PixelEdges(const SDL_FRect& dest) {
    constexpr float kReach = 1e7f;
    if (!(std::fabs(dest.x) < kReach && std::fabs(dest.y) < kReach && dest.w < kReach &&
          dest.h < kReach))
        return std::nullopt;
    const int x = static_cast<int>(std::lround(dest.x));
    const int y = static_cast<int>(std::lround(dest.y));
    return SDL_Rect{x, y, static_cast<int>(std::lround(dest.x + dest.w)) - x,
                    static_cast<int>(std::lround(dest.y + dest.h)) - y};
}

// A scaled copy much larger than the output (a close zoom) costs more than sampling directly.
bool WorthCopying(int width, int height, SDL_Point output) {
    return static_cast<double>(width) * height <= 4.0 * output.x * output.y;
}

// The two triangles of a quad whose corners come top-left, top-right, bottom-left, bottom-right.
constexpr int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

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
    if (options.width <= 0 || options.height <= 0 || options.width > 16384 ||
        options.height > 16384)
        ctx.Fail("/render", "the output size must be between 1 and 16384 pixels each way");
    return options;
}

Renderer::Renderer(Engine& engine, RendererOptions options)
    : engine_(engine),
      mode_(options.mode),
      drawOnlyForScreenshots_(options.drawOnlyForScreenshots) {
    quality_ = ReadQualityLevels(RenderSection(engine.Project()), engine.App().QualityLevelCount(),
                                 "project.json");
    CreateOutput(options);
    RegisterLoaders();
    ApplyQuality(engine.App().QualityLevel());
    engine.App().OnQualityChanged([this, life = life_](int level) {
        if (life->alive)
            ApplyQuality(level);
    });
}

Renderer::~Renderer() {
    atlas_.Clear();
    scaledCopies_.Clear();
    backdrop_.Clear();
    SDL_DestroyRenderer(renderer_);
    life_->alive = false;
    if (surface_)
        SDL_FreeSurface(surface_);
    window_.reset();
}

void Renderer::CreateOutput(const RendererOptions& options) {
    switch (options.mode) {
        case RenderMode::OffscreenSoftware:
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                                      SDL_PIXELFORMAT_RGB888);
            if (surface_)
                renderer_ = SDL_CreateSoftwareRenderer(surface_);
            if (renderer_)
                raster_ = std::make_unique<SoftwareRaster>(surface_);
            break;
        case RenderMode::OffscreenAccelerated:
            // Only this driver offers GL without a display; the user's setting is put back.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            {
                // Nothing here tests depth: without a depth buffer a software GL has none to
                // clear and carry through its tiles. Put back to SDL's default for any other
                // window. GL attributes can only be set while video is up.
                const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
                SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
                auto restore = [video] {
                    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
                    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
                    if (video)
                        SDL_QuitSubSystem(SDL_INIT_VIDEO);
                };
                try {
                    window_ = std::make_unique<Window>(options.title, options.width, options.height,
                                                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
                } catch (...) {
                    restore();
                    throw;
                }
                renderer_ = SDL_CreateRenderer(window_->Handle(), -1, SDL_RENDERER_ACCELERATED);
                restore();
            }
            break;
        case RenderMode::Window:
            window_ = std::make_unique<Window>(options.title, options.width, options.height);
            renderer_ = SDL_CreateRenderer(window_->Handle(), -1, SDL_RENDERER_ACCELERATED);
            if (!renderer_) {
                Log::ErrorLine("No accelerated renderer (", SDL_GetError(),
                               "); drawing in software");
                renderer_ = SDL_CreateRenderer(window_->Handle(), -1, SDL_RENDERER_SOFTWARE);
            }
            window_->OnResized([this] { SyncInputSize(); });
            break;
    }
    if (!renderer_) {
        const std::string why = SDL_GetError();
        if (surface_)
            SDL_FreeSurface(surface_);
        surface_ = nullptr;
        window_.reset();
        throw std::runtime_error("cannot create the renderer: " + why);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (BackendName().rfind("opengl", 0) == 0) {
        glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
}

std::string Renderer::BackendName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

SDL_Point Renderer::OutputSize() const {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

// --- assets ----------------------------------------------------------------------------------

std::string Renderer::AssetPathOf(const std::filesystem::path& file) const {
    const Assets& assets = engine_.GetAssets();
    for (const auto& root : {assets.AssetDir(), assets.DataDir()}) {
        const auto relative = file.lexically_relative(root);
        if (!relative.empty() && *relative.begin() != "..")
            return relative.generic_string();
    }
    return file.generic_string();
}

void Renderer::RegisterLoaders() {
    // Initialised here, on one thread, before pictures are decoded on several.
    IMG_Init(IMG_INIT_PNG);
    Assets& assets = engine_.GetAssets();
    assets.AddLoader<Texture>([this](const std::filesystem::path& file, std::string& why) {
        if (const std::optional<SDL_Point> size = PictureSize(file)) {
            auto texture = std::make_shared<Texture>(
                NewTextureTarget(), size->x, size->y,
                [file](std::string& problem) { return DecodePicture(file, problem); });
            Track(texture);
            return texture;
        }
        // Other formats tell their size only by decoding.
        SDL_Surface* picture = DecodePicture(file, why);
        if (!picture)
            return std::shared_ptr<Texture>();
        auto texture = CreateTexture(picture, &why);
        SDL_FreeSurface(picture);
        return texture;
    });
    assets.AddLoader<Sprite>([this](const std::filesystem::path& file, std::string& why) {
        return LoadSprite(file, why);
    });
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

std::shared_ptr<Sprite> Renderer::LoadSprite(const std::filesystem::path& file, std::string& why) {
    const std::string path = AssetPathOf(file);
    auto texture = engine_.GetAssets().Load<Texture>(path, &why);
    if (!texture)
        return nullptr;
    if (!manifest_) {
        manifest_ = Json::object();
        const auto manifestFile = engine_.GetAssets().AssetDir() / "manifest.json";
        if (std::filesystem::exists(manifestFile)) {
            try {
                manifest_ = ReadJsonFile(manifestFile, "manifest.json");
                if (!manifest_->is_object()) {
                    manifest_ = Json::object();
                    throw DataError("manifest.json", "", "expected an object");
                }
            } catch (const DataError& e) {
                Log::ErrorLine("Sprites are placed without their manifest: ", e.what());
            }
        }
    }
    const SDL_Rect rect{0, 0, texture->Width(), texture->Height()};
    Vec2 pivot{0.5f, 0.5f};
    const Json& manifest = *manifest_;
    float pixelsPerUnit =
        manifest.contains("pixelsPerMetre") && manifest["pixelsPerMetre"].is_number()
            ? manifest["pixelsPerMetre"].get<float>()
            : 100.f;
    std::array<int, 4> slice{};
    // A temporary on either side of the choice would make `files` a copy of the whole list.
    static const Json kNoFiles = Json::object();
    const Json& files = manifest.contains("files") ? manifest["files"] : kNoFiles;
    if (files.is_object() && files.contains(path) && files[path].is_object()) {
        const Json& entry = files[path];
        if (entry.contains("pivot"))
            pivot = {Fraction(entry["pivot"], 0, 0.5f), Fraction(entry["pivot"], 1, 0.5f)};
        const float worldWidth =
            entry.contains("worldSize") ? Fraction(entry["worldSize"], 0, 0.f) : 0.f;
        if (worldWidth > 0.f)
            pixelsPerUnit = static_cast<float>(rect.w) / worldWidth;
        if (entry.contains("slice"))
            for (std::size_t i = 0; i < 4; ++i)
                slice[i] = static_cast<int>(Fraction(entry["slice"], i, 0.f));
    }
    auto sprite = std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
    sprite->SetSlice(slice);
    return sprite;
}

TextureTarget Renderer::NewTextureTarget() const {
    return {renderer_, life_, raster_ != nullptr,
            Quality().linearFiltering ? SDL_ScaleModeLinear : SDL_ScaleModeNearest,
            !drawOnlyForScreenshots_};
}

void Renderer::Track(const std::shared_ptr<Texture>& texture) {
    std::erase_if(textures_, [](const std::weak_ptr<Texture>& t) { return t.expired(); });
    textures_.push_back(texture);
}

std::shared_ptr<Texture> Renderer::CreateTexture(SDL_Surface* surface, std::string* why) {
    auto texture = std::make_shared<Texture>(NewTextureTarget(), surface->w, surface->h, nullptr);
    std::string problem;
    if (!texture->Fill(*surface, problem)) {
        if (why)
            *why = problem;
        return nullptr;
    }
    Track(texture);
    return texture;
}

std::shared_ptr<Texture> Renderer::LoadTexture(const std::string& path, std::string* why) {
    return engine_.GetAssets().Load<Texture>(path, why);
}

// --- drawing ---------------------------------------------------------------------------------

void Renderer::FillRect(const SDL_FRect& rect, Color color) {
    ReleaseHeld();
    const SDL_Color c = ToSdlColor(color);
    if (raster_) {
        raster_->FillRect(rect, c);
        return;
    }
    const SDL_Vertex corners[4] = {{{rect.x, rect.y}, c, {0.f, 0.f}},
                                   {{rect.x + rect.w, rect.y}, c, {0.f, 0.f}},
                                   {{rect.x, rect.y + rect.h}, c, {0.f, 0.f}},
                                   {{rect.x + rect.w, rect.y + rect.h}, c, {0.f, 0.f}}};
    Queue(nullptr, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, corners, 4, kQuadIndices,
          6);
}

void Renderer::DrawTexture(const Texture& texture, const SDL_Rect* source, const SDL_FRect& dest,
                           Color tint, double degrees, const SDL_FPoint* center, bool flipX,
                           bool flipY) {
    const SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
    const SDL_Rect& src = source ? *source : whole;
    const SDL_FPoint pivot = center ? *center : SDL_FPoint{dest.w * 0.5f, dest.h * 0.5f};
    if (holding_) {
        backdrop_.Hold({&texture, texture.Serial(), src, dest, tint, degrees, pivot, flipX, flipY});
        return;
    }
    const SDL_Color c = ToSdlColor(tint);
    if (degrees == 0.0 && (raster_ ? CopyInSoftware(texture, source, dest, c, flipX, flipY)
                                   : CopyOnGpu(texture, source, dest, c, flipX, flipY)))
        return;
    // Everything else goes as a textured quad: in software our raster draws turned and
    // mirrored pictures directly, and on the GPU quads of one atlas page go out together.
    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    float u0 = src.x / w;
    float u1 = (src.x + src.w) / w;
    float v0 = src.y / h;
    float v1 = (src.y + src.h) / h;
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(v0, v1);
    const float radians = static_cast<float>(degrees) * kDegToRad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    auto corner = [&](float x, float y, float u, float v) {
        const float dx = x - pivot.x;
        const float dy = y - pivot.y;
        return SDL_Vertex{{dest.x + pivot.x + dx * cosine - dy * sine,
                           dest.y + pivot.y + dx * sine + dy * cosine},
                          c,
                          {u, v}};
    };
    const SDL_Vertex quad[4] = {corner(0, 0, u0, v0), corner(dest.w, 0, u1, v0),
                                corner(0, dest.h, u0, v1), corner(dest.w, dest.h, u1, v1)};
    if (raster_) {
        DrawGeometry(&texture, quad, 4, kQuadIndices, 6);
        return;
    }
    // Blending an opaque picture changes nothing but costs a full read of the target.
    Queue(&texture, texture.Opaque() && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, quad,
          4, kQuadIndices, 6);
}

void Renderer::DrawGeometry(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                            const int* indices, int indexCount) {
    ReleaseHeld();
    if (vertexCount <= 0)
        return;
    if (raster_) {
        raster_->DrawTriangles(texture ? texture->Pixels() : nullptr, vertices, indices,
                               indices ? indexCount : vertexCount);
        return;
    }
    // As with pictures, blending what is opaque throughout only costs a read of the target.
    const bool opaque = (!texture || texture->Opaque()) &&
                        std::all_of(vertices, vertices + vertexCount,
                                    [](const SDL_Vertex& v) { return v.color.a == 255; });
    Queue(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, vertices, vertexCount,
          indices, indexCount);
}

void Renderer::Queue(const Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                     int vertexCount, const int* indices, int indexCount) {
    if (!texture) {
        batch_.Add(renderer_, nullptr, blend, vertices, vertexCount, indices, indexCount);
        return;
    }
    // Coordinates past the picture's edge clamp to it on its own texture, but in a page they
    // would reach the neighbours.
    const bool inside = std::all_of(vertices, vertices + vertexCount, [](const SDL_Vertex& v) {
        return v.tex_coord.x >= 0.f && v.tex_coord.x <= 1.f && v.tex_coord.y >= 0.f &&
               v.tex_coord.y <= 1.f;
    });
    const SDL_ScaleMode scaleMode =
        Quality().linearFiltering ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    const TextureAtlas::Place* place =
        inside ? atlas_.Find(renderer_, *texture, scaleMode) : nullptr;
    if (place) {
        // Pages hold pictures with and without alpha; blending opaque texels is exact.
        batch_.Add(renderer_, place->page, SDL_BLENDMODE_BLEND, vertices, vertexCount, indices,
                   indexCount, &place->area);
        return;
    }
    if (SDL_Texture* handle = texture->Handle())
        batch_.Add(renderer_, handle, blend, vertices, vertexCount, indices, indexCount);
}

void Renderer::FlushBatch() const {
    if (!raster_)
        batch_.Flush(renderer_);
}

bool Renderer::CopyInSoftware(const Texture& texture, const SDL_Rect* source, const SDL_FRect& dest,
                              SDL_Color tint, bool flipX, bool flipY) {
    const SDL_Surface* pixels = texture.Pixels();
    const SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
    SDL_Rect part;
    if (!pixels || !SDL_IntersectRect(source ? source : &whole, &whole, &part))
        return true;
    // Far off the output the quad path clamps what a whole-pixel position cannot hold.
    const std::optional<SDL_Rect> edges = PixelEdges(dest);
    if (!edges)
        return false;
    const auto [x, y, width, height] = *edges;
    if (width <= 0 || height <= 0)
        return true;
    if (width == part.w && height == part.h && !flipX && !flipY) {
        raster_->Copy(*pixels, part, x, y, tint, texture.Opaque());
        return true;
    }
    if (!WorthCopying(width, height, OutputSize()))
        return false;
    const SDL_Surface* copy =
        scaledCopies_.Get(texture, part, width, height, flipX, flipY, Quality().linearFiltering);
    if (!copy)
        return false;
    raster_->Copy(*copy, {0, 0, width, height}, x, y, tint, texture.Opaque());
    return true;
}

bool Renderer::CopyOnGpu(const Texture& texture, const SDL_Rect* source, const SDL_FRect& dest,
                         SDL_Color tint, bool flipX, bool flipY) {
    // Small pictures are cheap to filter and are drawn from the atlas pages; unfiltered
    // sampling costs no more than a copy.
    constexpr double kLargePixels = 256.0 * 256.0;
    if (!Quality().linearFiltering || static_cast<double>(dest.w) * dest.h < kLargePixels)
        return false;
    const SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
    SDL_Rect part;
    const std::optional<SDL_Rect> edges = PixelEdges(dest);
    if (!SDL_IntersectRect(source ? source : &whole, &whole, &part) || !edges)
        return false;
    // Sized by the rounded size, which stays put while the position moves; the edges may then
    // differ by a pixel, a repeated column or row.
    const int width = static_cast<int>(std::lround(dest.w));
    const int height = static_cast<int>(std::lround(dest.h));
    if (width <= 0 || height <= 0 || (width == part.w && height == part.h) ||
        !WorthCopying(width, height, OutputSize()))
        return false;
    SDL_Texture* copy = scaledCopies_.OnGpu(renderer_, texture, part, width, height);
    if (!copy)
        return false;
    const float x0 = static_cast<float>(edges->x);
    const float y0 = static_cast<float>(edges->y);
    const float w = static_cast<float>(edges->w);
    const float h = static_cast<float>(edges->h);
    // Copy coordinates (0..1 over `part`) to output pixels, mirrored as asked.
    auto corner = [&](float u, float v) {
        return SDL_Vertex{
            {x0 + (flipX ? 1.f - u : u) * w, y0 + (flipY ? 1.f - v : v) * h}, tint, {u, v}};
    };
    // Quads to blend, and quads solid throughout (tint included) that need no blending.
    for (CellQuads& quads : cellQuads_) {
        quads.vertices.clear();
        quads.indices.clear();
    }
    auto quad = [&](CellQuads& quads, float u0, float v0, float u1, float v1) {
        const int first = static_cast<int>(quads.vertices.size());
        quads.vertices.insert(quads.vertices.end(),
                              {corner(u0, v0), corner(u1, v0), corner(u0, v1), corner(u1, v1)});
        quads.indices.insert(quads.indices.end(),
                             {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    };
    CellQuads& blended = cellQuads_[0];
    CellQuads& solid = cellQuads_[1];
    const AlphaCells& cells = texture.Cells();
    // Clear cells are left out where the copy magnifies: each copy pixel then reads within a
    // texel or two of its place in the picture, inside the cells' margin.
    const bool trim = !cells.Opaque() && width >= part.w && height >= part.h &&
                      cells.Columns() * AlphaCells::kSize >= texture.Width() &&
                      cells.Rows() * AlphaCells::kSize >= texture.Height();
    if (!trim) {
        quad(cells.Opaque() && tint.a == 255 ? solid : blended, 0.f, 0.f, 1.f, 1.f);
    } else {
        const int columnFrom = part.x / AlphaCells::kSize;
        const int columnTo = (part.x + part.w - 1) / AlphaCells::kSize;
        auto u = [&](int column) {
            const int x = std::clamp(column * AlphaCells::kSize, part.x, part.x + part.w);
            return static_cast<float>(x - part.x) / static_cast<float>(part.w);
        };
        auto v = [&](int row) {
            const int y = std::clamp(row * AlphaCells::kSize, part.y, part.y + part.h);
            return static_cast<float>(y - part.y) / static_cast<float>(part.h);
        };
        for (int row = part.y / AlphaCells::kSize; row <= (part.y + part.h - 1) / AlphaCells::kSize;
             ++row)
            for (int column = columnFrom; column <= columnTo;) {
                if (!cells.Visible(column, row)) {
                    ++column;
                    continue;
                }
                // A run of visible cells that all blend, or are all solid, goes as one quad.
                const bool runSolid = tint.a == 255 && cells.Solid(column, row);
                const int runFrom = column;
                while (column <= columnTo && cells.Visible(column, row) &&
                       (tint.a == 255 && cells.Solid(column, row)) == runSolid)
                    ++column;
                quad(runSolid ? solid : blended, u(runFrom), v(row), u(column), v(row + 1));
            }
    }
    // The two sets cover different pixels, so either may go first.
    for (const auto& [quads, blend] :
         {std::pair{&blended, SDL_BLENDMODE_BLEND}, std::pair{&solid, SDL_BLENDMODE_NONE}})
        batch_.Add(renderer_, copy, blend, quads->vertices.data(),
                   static_cast<int>(quads->vertices.size()), quads->indices.data(),
                   static_cast<int>(quads->indices.size()));
    return true;
}

void Renderer::DrawPolyline(const SDL_FPoint* points, int count, float width, Color color) {
    if (count < 2 || width <= 0.f)
        return;
    // Each point gets a mitred offset so segments meet without gaps; sharp corners are capped
    // so the mitre cannot shoot off.
    const bool soft = Quality().lineSmoothing;
    const float half = width * 0.5f;
    constexpr float kFeather = 1.f;
    const SDL_Color solid = ToSdlColor(color);
    const SDL_Color clear{solid.r, solid.g, solid.b, 0};
    const int perPoint = soft ? 4 : 2;
    std::vector<SDL_Vertex>& vertices = lineVertices_;
    vertices.clear();
    auto normalOf = [](SDL_FPoint a, SDL_FPoint b) {
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        return length > 0.f ? SDL_FPoint{-dy / length, dx / length} : SDL_FPoint{0.f, 0.f};
    };
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint before = i > 0 ? normalOf(points[i - 1], points[i]) : SDL_FPoint{};
        const SDL_FPoint after = i + 1 < count ? normalOf(points[i], points[i + 1]) : SDL_FPoint{};
        SDL_FPoint n{before.x + after.x, before.y + after.y};
        const float length = std::sqrt(n.x * n.x + n.y * n.y);
        if (length > 0.f) {
            const SDL_FPoint unit{n.x / length, n.y / length};
            const SDL_FPoint side = i > 0 ? before : after;
            const float cosine = std::max(unit.x * side.x + unit.y * side.y, 0.5f);
            n = {unit.x / cosine, unit.y / cosine};
        }
        const SDL_FPoint p = points[i];
        auto at = [&](float offset, SDL_Color c) {
            vertices.push_back({{p.x + n.x * offset, p.y + n.y * offset}, c, {0.f, 0.f}});
        };
        at(half, solid);
        at(-half, solid);
        if (soft) {
            at(half + kFeather, clear);
            at(-half - kFeather, clear);
        }
    }
    std::vector<int>& indices = lineIndices_;
    indices.clear();
    auto quad = [&](int a, int b, int c, int d) {
        indices.insert(indices.end(), {a, b, c, b, d, c});
    };
    for (int i = 0; i + 1 < count; ++i) {
        const int s = i * perPoint;
        const int e = s + perPoint;
        quad(s, s + 1, e, e + 1);
        if (soft) {
            quad(s + 2, s, e + 2, e);
            quad(s + 1, s + 3, e + 1, e + 3);
        }
    }
    DrawGeometry(nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                 static_cast<int>(indices.size()));
}

void Renderer::PushClip(const SDL_Rect& rect) {
    ReleaseHeld();
    SDL_Rect clip = rect;
    if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &rect, &clip))
        clip = {clips_.back().x, clips_.back().y, 0, 0};
    clips_.push_back(clip);
    ApplyClip();
}

void Renderer::PopClip() {
    ReleaseHeld();
    if (!clips_.empty())
        clips_.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    const SDL_Rect* clip = clips_.empty() ? nullptr : &clips_.back();
    if (raster_) {
        raster_->SetClip(clip);
        return;
    }
    FlushBatch();
    SDL_RenderSetClipRect(renderer_, clip);
    const SDL_Point size = OutputSize();
    batch_.SetBounds(clip ? *clip : SDL_Rect{0, 0, size.x, size.y});
}

// --- frame composition -----------------------------------------------------------------------

int Renderer::AddOverlay(int order, std::function<void(Renderer&)> draw) {
    const int id = nextOverlayId_++;
    // Stable by order: equal orders draw in the order they were added.
    const auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                                     [](int o, const Overlay& e) { return o < e.order; });
    overlays_.insert(at, Overlay{id, order, std::move(draw)});
    return id;
}

void Renderer::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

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
    renderer.sequence_ = nextSequence_++;
    renderers_.push_back(&renderer);
}

void Renderer::Remove(WorldRenderer& renderer) {
    std::erase(renderers_, &renderer);
}

int Renderer::SortingLayerIndex(const std::string& name) const {
    const auto& layers = engine_.Project().sortingLayers;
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
    if (renderer.resolvedLayer_ == renderer.sortingLayer)
        return;
    if (!HasSortingLayer(renderer.sortingLayer))
        Log::ErrorLine(renderer.GetObject().Path(), ": no sorting layer '", renderer.sortingLayer,
                       "' in the project file; drawn in Default");
    renderer.layerIndex_ = SortingLayerIndex(renderer.sortingLayer);
    renderer.resolvedLayer_ = renderer.sortingLayer;
}

// --- the frame -------------------------------------------------------------------------------

void Renderer::AttachToInput() {
    if (inputChecked_)
        return;
    inputChecked_ = true;
    input_ = engine_.GetSystem<Input>();
    if (input_ && window_)
        input_->AddEventListener([this](const SDL_Event& event) { window_->Handle(event); });
    SyncInputSize();
}

void Renderer::SyncInputSize() {
    if (!input_)
        return;
    const SDL_Point size = OutputSize();
    input_->SetWindowSize(size.x, size.y);
}

void Renderer::BeginFrame(Engine& engine) {
    AttachToInput();
    if (mode_ != RenderMode::Window)
        return;
    if (!input_) {
        // Nobody else reads the event queue; keep the window alive and closable.
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            window_->Handle(event);
            if (event.type == SDL_QUIT)
                engine.App().Quit();
        }
    }
    // A frame limiter of our own replaces vsync when a rate is asked for.
    const int fps = engine.App().TargetFrameRate();
    if (fps != vsyncFor_) {
        SDL_RenderSetVSync(renderer_, fps > 0 ? 0 : 1);
        vsyncFor_ = fps;
    }
}

void Renderer::Render(Engine&) {
    if (drawOnlyForScreenshots_ && pendingShots_.empty())
        return;
    DrawFrame();
    WritePendingScreenshots();
    SDL_RenderPresent(renderer_);
}

void Renderer::DrawFrame() {
    clips_.clear();
    ApplyClip();
    std::vector<Camera*> cameras = cameras_;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const Color background = cameras.empty() ? Color::Black() : cameras.front()->backgroundColor;
    const SDL_Color c = ToSdlColor(background);
    if (raster_) {
        raster_->Clear(c);
    } else {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
    }

    for (WorldRenderer* r : renderers_)
        ResolveLayer(*r);
    const auto before = [](const WorldRenderer* a, const WorldRenderer* b) {
        if (a->layerIndex_ != b->layerIndex_)
            return a->layerIndex_ < b->layerIndex_;
        if (a->orderInLayer != b->orderInLayer)
            return a->orderInLayer < b->orderInLayer;
        return a->sequence_ < b->sequence_;
    };
    // The order rarely changes between frames; checking it is one pass.
    if (!std::is_sorted(renderers_.begin(), renderers_.end(), before))
        std::sort(renderers_.begin(), renderers_.end(), before);
    for (const Camera* camera : cameras)
        DrawWorld(*camera, camera == cameras.front() ? &c : nullptr);
    StartDrawing();

    // On a copy: an overlay may add or remove overlays while drawing.
    overlayList_ = overlays_;
    for (const Overlay& overlay : overlayList_) {
        overlay.draw(*this);
        clips_.clear();
        ApplyClip();
    }
    FlushBatch();
    scaledCopies_.EndFrame();
    atlas_.EndFrame();
}

void Renderer::DrawWorld(const Camera& camera, const SDL_Color* cleared) {
    const SDL_Point size = OutputSize();
    const RenderView view = camera.ViewFor(size.x, size.y);
    currentView_ = &view;
    const int backgroundLayers = Quality().backgroundLayers;
    // On a copy: a renderer's Draw may enable or disable others.
    drawList_ = renderers_;
    // Rows an opaque renderer covers hide what comes before it there, so each renderer is cut
    // off at the highest such row of those drawn after it.
    hiddenFrom_.resize(drawList_.size());
    int hidden = view.height;
    for (std::size_t i = drawList_.size(); i-- > 0;) {
        hiddenFrom_[i] = hidden;
        if (drawList_[i]->backgroundLayer < backgroundLayers)
            hidden = std::min(hidden, drawList_[i]->OpaqueFromRow(view));
    }
    int clipped = view.height;
    std::size_t first = 0;
    if (cleared && !raster_)
        first = DrawBackdrop(view, *cleared);
    for (std::size_t i = first; i < drawList_.size(); ++i) {
        WorldRenderer* r = drawList_[i];
        if (r->backgroundLayer >= backgroundLayers)
            continue;
        if (hiddenFrom_[i] != clipped) {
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

std::size_t Renderer::DrawBackdrop(const RenderView& view, SDL_Color cleared) {
    std::size_t end = 0;
    while (end < drawList_.size() && drawList_[end]->backgroundLayer >= 0)
        ++end;
    if (end == 0) {
        backdrop_.Clear();
        return 0;
    }
    // Rows hidden from the last layer are hidden from every one before it, or covered there
    // by a later layer of the stack: the whole stack is cut off where the last one is.
    const int clip = hiddenFrom_[end - 1];
    if (clip < view.height)
        PushClip({0, 0, view.width, clip});
    backdrop_.Begin();
    holding_ = true;
    const int backgroundLayers = Quality().backgroundLayers;
    for (std::size_t i = 0; i < end; ++i)
        if (drawList_[i]->backgroundLayer < backgroundLayers)
            drawList_[i]->Draw(*this, view);
    if (holding_) {
        holding_ = false;
        DrawHeld(view, cleared);
    }
    if (clip < view.height)
        PopClip();
    // The backdrop fills the output: the GPU starts on it while the rest of the world is sent.
    StartDrawing();
    return end;
}

void Renderer::DrawHeld(const RenderView& view, SDL_Color cleared) {
    if (backdrop_.Held().empty()) {
        backdrop_.Clear();
        return;
    }
    const SDL_Point size{view.width, view.height};
    SDL_Texture* composed = nullptr;
    if (backdrop_.Settle({cleared, size, qualityLevel_}))
        composed = backdrop_.Composed() ? backdrop_.Composed() : Compose(size, cleared);
    if (!composed) {
        ReplayHeld();
        return;
    }
    const float w = static_cast<float>(size.x);
    const float h = static_cast<float>(size.y);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex quad[4] = {{{0.f, 0.f}, white, {0.f, 0.f}},
                                {{w, 0.f}, white, {1.f, 0.f}},
                                {{0.f, h}, white, {0.f, 1.f}},
                                {{w, h}, white, {1.f, 1.f}}};
    batch_.Add(renderer_, composed, SDL_BLENDMODE_NONE, quad, 4, kQuadIndices, 6);
}

SDL_Texture* Renderer::Compose(SDL_Point size, SDL_Color cleared) {
    SDL_Texture* target = backdrop_.ComposeInto(renderer_, size);
    FlushBatch();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (!target || SDL_SetRenderTarget(renderer_, target) != 0) {
        backdrop_.DropCopy();
        return nullptr;
    }
    // The clear colour is part of the copy, so the copy is opaque throughout. The copy is
    // kept while the clip changes, so all of it is drawn.
    SDL_SetRenderDrawColor(renderer_, cleared.r, cleared.g, cleared.b, 255);
    SDL_RenderClear(renderer_);
    batch_.SetBounds({0, 0, size.x, size.y});
    ReplayHeld();
    FlushBatch();
    SDL_SetRenderTarget(renderer_, previous);
    ApplyClip();
    return target;
}

void Renderer::ReplayHeld() {
    for (const BackdropCache::Picture& p : backdrop_.Held())
        DrawTexture(*p.texture, &p.source, p.dest, p.tint, p.degrees, &p.center, p.flipX, p.flipY);
}

void Renderer::ReleaseHeld() {
    if (!holding_)
        return;
    holding_ = false;
    ReplayHeld();
    backdrop_.Clear();
}

void Renderer::StartDrawing() {
    // A software GL draws on its own threads once told to start: they work on what is queued
    // while the rest of the frame is being sent.
    SendToGpu(glFlush_);
}

void Renderer::SendToGpu(void (*glCall)()) {
    FlushBatch();
    if (!glCall)
        return;
    SDL_RenderFlush(renderer_);
    glCall();
}

void Renderer::WritePendingScreenshots() {
    for (const std::string& name : std::exchange(pendingShots_, {})) {
        std::string why;
        if (WritePng(renderer_, std::filesystem::current_path() / name, why))
            Log::Line("Screenshot written to ", name);
        else
            Log::ErrorLine("Screenshot ", name, " failed: ", why);
    }
}

// --- screenshots and pixels ------------------------------------------------------------------

bool Renderer::CaptureScreenshot(const std::string& fileName, std::string* why) {
    if (!IsPlainFileName(fileName)) {
        const std::string problem =
            "screenshot name '" + fileName + "' is not a plain file name in the working directory";
        Log::Error(problem);
        if (why)
            *why = problem;
        return false;
    }
    pendingShots_.push_back(fileName);
    return true;
}

bool Renderer::SavePng(const std::string& file, std::string* why) const {
    FlushBatch();
    std::string problem;
    if (WritePng(renderer_, file, problem))
        return true;
    if (why)
        *why = problem;
    return false;
}

Color Renderer::ReadPixel(int x, int y) const {
    const SDL_Rect one{x, y, 1, 1};
    std::uint8_t rgba[4] = {0, 0, 0, 0};
    FlushBatch();
    if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4) != 0)
        return Color::Clear();
    return {rgba[0] / 255.f, rgba[1] / 255.f, rgba[2] / 255.f, rgba[3] / 255.f};
}

// --- quality ---------------------------------------------------------------------------------

const QualityLevel& Renderer::Quality() const {
    return quality_[static_cast<std::size_t>(qualityLevel_)];
}

void Renderer::ApplyQuality(int level) {
    qualityLevel_ = std::clamp(level, 0, static_cast<int>(quality_.size()) - 1);
    const SDL_ScaleMode mode =
        Quality().linearFiltering ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    std::erase_if(textures_, [](const std::weak_ptr<Texture>& t) { return t.expired(); });
    for (const auto& weak : textures_)
        if (auto texture = weak.lock())
            texture->SetScaleMode(mode);
}

void Renderer::Finish() {
    SendToGpu(glFinish_);
}

}  // namespace engine
