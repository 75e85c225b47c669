/*
 * Simulates particles as offsets from a centre and draws the visible ones as textured or plain
 * quads in one geometry call. Play fills the box and Update moves, recycles and recounts the
 * particles. Draw adds the centre and the sway without changing them. The playing flag decides
 * whether a particle that passes the floor starts again at the top or is removed.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {

void ParticleSystem::Start() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::Play() {
    // Playing again while already playing changes nothing, so the origin used when not following
    // the object stays that of the first call.
    if (playing_)
        return;
    playing_ = true;
    origin_ = GetObject().Position();
    // Start with a full sky instead of a sheet of snow entering from the top.
    const int target = TargetCount();
    while (static_cast<int>(particles_.size()) < target)
        particles_.push_back(Spawn(true));
}

void ParticleSystem::Stop() {
    playing_ = false;
}

// Without a renderer the full count applies. 200 particles at a scale of 0.25 give 50, and a
// negative product gives 0.
int ParticleSystem::TargetCount() const {
    const Renderer* renderer = GetRenderer();
    const float scale = renderer ? renderer->Quality().particleScale : 1.f;
    return std::max(0, static_cast<int>(std::lround(static_cast<float>(maxParticles) * scale)));
}

ParticleSystem::Particle ParticleSystem::Spawn(bool anywhere) {
    Random& rng = GetEngine().Rng();
    Particle p;
    const Vec2 half = area * 0.5f;
    p.offset = {rng.Range(-half.x, half.x), anywhere ? rng.Range(-half.y, half.y) : half.y};
    // A fallSpeed of 1.2 with a variation of 0.4 gives speeds from 0.72 to 1.68.
    p.speed = fallSpeed * (1.f + rng.Range(-speedVariation, speedVariation));
    p.phase = rng.Range(0.f, 6.2831853f);
    return p;
}

void ParticleSystem::Update() {
    const float dt = GetTime().deltaTime;
    const float floor = -area.y * 0.5f;
    const int target = playing_ ? TargetCount() : 0;
    // A lower target takes effect at once by cutting from the end; a stopped system is left out,
    // as its target of 0 would clear everything.
    if (static_cast<int>(particles_.size()) > target && playing_)
        particles_.resize(static_cast<std::size_t>(target));
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.offset.y -= p.speed * dt;
        if (p.offset.y >= floor) {
            ++i;
            continue;
        }
        // Stopped systems let their particles fall out instead of vanishing at once.
        if (playing_) {
            p = Spawn(false);
            ++i;
        } else {
            // The last particle fills the gap. The index stays put so that the moved particle
            // still gets its own step in this pass.
            p = particles_.back();
            particles_.pop_back();
        }
    }
    while (playing_ && static_cast<int>(particles_.size()) < target)
        particles_.push_back(Spawn(true));
}

void ParticleSystem::Draw(Renderer& renderer, const RenderView& view) {
    if (particles_.empty())
        return;
    const Vec2 center = followObject ? GetObject().Position() : origin_;
    const float time = static_cast<float>(GetTime().time);
    const float half = size * 0.5f * view.pixelsPerUnit;
    const SDL_Color c = ToSdlColor(color);
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    SDL_FPoint uv0{0.f, 0.f};
    SDL_FPoint uv1{1.f, 1.f};
    if (texture) {
        const SDL_Rect& r = sprite->Rect();
        const float w = static_cast<float>(texture->Width());
        const float h = static_cast<float>(texture->Height());
        // Turns the sprite's pixel rectangle into fractions of the texture: x 64 and width 32 in a
        // 256 wide texture span 0.25 to 0.375.
        uv0 = {r.x / w, r.y / h};
        uv1 = {(r.x + r.w) / w, (r.y + r.h) / h};
    }
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        // Sway is worked out from time and phase on each draw and never stored, so it cannot add
        // up into a sideways drift.
        const Vec2 world = center + p.offset + Vec2{sway * std::sin(time * 1.3f + p.phase), 0.f};
        if (!view.Sees(world, size))
            continue;
        const SDL_FPoint s = view.ToScreen(world);
        // Indices count from this quad's first vertex, so skipped particles leave no gaps.
        const int first = static_cast<int>(vertices_.size());
        vertices_.push_back({{s.x - half, s.y - half}, c, {uv0.x, uv0.y}});
        vertices_.push_back({{s.x + half, s.y - half}, c, {uv1.x, uv0.y}});
        vertices_.push_back({{s.x - half, s.y + half}, c, {uv0.x, uv1.y}});
        vertices_.push_back({{s.x + half, s.y + half}, c, {uv1.x, uv1.y}});
        indices_.insert(indices_.end(),
                        {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    }
    renderer.DrawGeometry(texture, vertices_.data(), static_cast<int>(vertices_.size()),
                          indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
