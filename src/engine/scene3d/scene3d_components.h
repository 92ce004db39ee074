#pragma once
// Lists the 3D components under the names content uses for them, and the systems that step and
// draw them.

namespace virir {

class ComponentRegistry;
class SceneBackend;
class World;

/// MeshRenderer, SkinnedMesh, Camera, Light, Collider, SphereCollider, CapsuleCollider,
/// BoxCollider and ParticleEmitter.
void RegisterScene3dComponents(ComponentRegistry& registry);

/// Adds the particle system (animate phase) and the scene draw system (draw phase).
void AddScene3dSystems(World& world, SceneBackend* backend = nullptr);

}  // namespace virir
