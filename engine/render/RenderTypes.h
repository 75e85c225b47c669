#pragma once
// The render module's component types: Camera, SpriteRenderer, ShapeRenderer, TerrainStrip,
// ParticleSystem, Animator.
namespace engine {

class Registry;

void RegisterRenderTypes(Registry& registry);

}  // namespace engine
