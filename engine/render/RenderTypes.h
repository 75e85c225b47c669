#pragma once
// The render module's component types: Camera, SpriteRenderer, CoverView, ShapeRenderer,
// TerrainStrip, ParticleSystem, Animator, FollowCamera.
namespace engine {

class Registry;

void RegisterRenderTypes(Registry& registry);

}  // namespace engine
