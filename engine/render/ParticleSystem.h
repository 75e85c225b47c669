#pragma once
// Falling particles (snow) in a box around its object: they drift down with a sideways sway and
// wrap to the top when they leave the bottom. The count emitted is `maxParticles` scaled by
// the quality level.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class ParticleSystem : public WorldRenderer {
  public:
    // A frame draws every particle; the levels' heaviest snow is 140.
    static constexpr FieldRange kParticleCounts{0, 10000};

    int maxParticles = 200;
    Vec2 area{20.f, 12.f};  // world units, centred on the object
    float fallSpeed = 1.2f;
    float speedVariation = 0.4f;  // share of fallSpeed each particle differs by, up or down
    float sway = 0.3f;            // sideways amplitude, world units
    float size = 0.08f;           // world units
    Color color{1.f, 1.f, 1.f, 0.9f};
    std::shared_ptr<Sprite> sprite;  // null: square flakes
    bool playOnAwake = true;
    // Follow the object in world space (snow around a moving camera) or stay where emitted.
    bool followObject = true;

    static void Describe(TypeBuilder<ParticleSystem>& t) {
        DescribeBase(t);
        t.Field("maxParticles", &ParticleSystem::maxParticles, kParticleCounts);
        t.Field("area", &ParticleSystem::area);
        t.Field("fallSpeed", &ParticleSystem::fallSpeed);
        t.Field("speedVariation", &ParticleSystem::speedVariation);
        t.Field("sway", &ParticleSystem::sway);
        t.Field("size", &ParticleSystem::size);
        t.Field("color", &ParticleSystem::color);
        t.Field("sprite", &ParticleSystem::sprite);
        t.Field("playOnAwake", &ParticleSystem::playOnAwake);
        t.Field("followObject", &ParticleSystem::followObject);
        t.Operation("Play", &ParticleSystem::Play);
        t.Operation("Stop", &ParticleSystem::Stop);
    }

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Particles alive now.
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(Renderer& renderer, const RenderView& view) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    struct Particle {
        Vec2 offset;  // from the area's centre
        float speed;
        float phase;
    };

    int TargetCount() const;
    Particle Spawn(bool anywhere);

    bool playing_ = false;
    Vec2 origin_;
    std::vector<Particle> particles_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
