/*
 * Ties the render module's component classes to the names they are registered under. The name is a
 * string given apart from the class, so renaming a class does not by itself change the name it is
 * found by.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Registry.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CoverView.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TerrainStrip.h"

namespace engine {

void RegisterRenderTypes(Registry& registry) {
    registry.Add<Camera>("Camera");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<CoverView>("CoverView");
    registry.Add<ShapeRenderer>("ShapeRenderer");
    registry.Add<TerrainStrip>("TerrainStrip");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<Animator>("Animator");
    registry.Add<FollowCamera>("FollowCamera");
}

}  // namespace engine
