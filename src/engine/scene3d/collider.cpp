#include "engine/scene3d/collider.h"

#include "engine/scene/node.h"

#include <cmath>

namespace virir {

void Collider::Describe(Fields<Collider>& f) { f.Field("center", &Collider::center); }

std::optional<RaycastHit> Collider::Intersect(const Ray& ray, float max_distance) const {
  const Mat4& to_world = GetNode().LocalToWorld();
  if (std::abs(glm::determinant(glm::mat3(to_world))) < 1e-12f) return std::nullopt;  // flat
  const Mat4 to_local = glm::inverse(to_world);
  // The ray keeps its parameter in the node's space: origin + t * direction maps to the same t.
  const Vec3 origin = Vec3(to_local * Vec4(ray.origin, 1));
  const Vec3 direction = glm::mat3(to_local) * ray.direction;
  const std::optional<LocalHit> hit = IntersectLocal(origin, direction);
  if (!hit || hit->t < 0 || hit->t > max_distance) return std::nullopt;
  RaycastHit out;
  out.collider = const_cast<Collider*>(this);
  out.distance = hit->t;
  out.point = ray.At(hit->t);
  // Normals go to the world by the inverse transpose, which keeps them square to the surface.
  out.normal = glm::normalize(glm::transpose(glm::mat3(to_local)) * hit->normal);
  return out;
}

std::optional<float> Collider::EnterSphere(Vec3 origin, Vec3 direction, Vec3 center, float radius) {
  // |origin + t * direction - center|^2 = radius^2, a quadratic in t.
  const Vec3 oc = origin - center;
  const float a = glm::dot(direction, direction);
  const float b = glm::dot(oc, direction);
  const float c = glm::dot(oc, oc) - radius * radius;
  if (a <= 0 || c <= 0) return std::nullopt;  // no direction, or starting inside
  const float disc = b * b - a * c;
  if (disc < 0) return std::nullopt;
  const float t = (-b - std::sqrt(disc)) / a;
  if (t < 0) return std::nullopt;
  return t;
}

}  // namespace virir
