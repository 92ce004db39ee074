/*
 * Casts rays into small worlds of spheres, boxes and capsules and checks what is hit, how far away
 * and with which normal. A test builds its own world, hangs colliders on nodes through Shape and
 * asks Raycast for the nearest hit or RaycastAll for the sorted list. The expected distances
 * follow by hand from the ray's start and the front of the shape. The last two tests move the
 * collider with a model's joint and make the ray from a screen point.
 */
#include "engine/scene3d/physics.h"

#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/capsule_collider.h"
#include "engine/scene3d/scene_camera.h"
#include "engine/scene3d/sphere_collider.h"
#include "scene3d_fixture.h"

namespace virir::test {
namespace {

// The position is local, so a parent's scale or rotation acts on it as well as on the shape. The
// component is returned; its node can be reached through GetNode().
template <class C>
C* Shape(World& w, const char* name, Vec3 at, Node* parent = nullptr) {
  Node* n = w.CreateNode(name, parent);
  n->SetLocalPosition(at);
  return n->Add<C>();
}

const Ray kDown{{0, 0, 10}, {0, 0, -1}};  // from 10 m out, along -Z through the origin

// Keeps the order of the hits, so comparing the names checks the sorting too.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> out;
  for (const RaycastHit& h : hits) out.push_back(h.collider->GetNode().Name());
  return out;
}

// The shapes are made in the order Ball, Box, Pill, but kDown meets Pill, Ball, Box. A list left
// in creation order would therefore fail the sorting check.
struct ThreeShapes : Scene3dFixture {
  SphereCollider* ball;
  BoxCollider* box;
  CapsuleCollider* pill;
  ThreeShapes() {
    ball = Shape<SphereCollider>(*world, "Ball", {0, 0, 0});  // radius 0.5: front at z = 0.5
    box = Shape<BoxCollider>(*world, "Box", {0, 0, -3});      // size 1: front at z = -2.5
    pill = Shape<CapsuleCollider>(*world, "Pill", {0, 0, 5});
    pill->axis = CapsuleAxis::Z;  // 2 m long along the ray, round end at z = 6
    pill->radius = 0.25f;
  }
};

TEST(Physics, RaycastFindsTheNearestAndRaycastAllSortsByDistance) {
  ThreeShapes f;
  const auto all = Physics::RaycastAll(*f.world, kDown);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"Pill", "Ball", "Box"}));
  ASSERT_EQ(all.size(), 3u);
  // From z = 10 to the fronts: 10 - 6 = 4, 10 - 0.5 = 9.5 and 10 + 2.5 = 12.5.
  EXPECT_FLOAT_EQ(all[0].distance, 4);
  EXPECT_FLOAT_EQ(all[1].distance, 9.5f);
  EXPECT_FLOAT_EQ(all[2].distance, 12.5f);
  ExpectNear(all[1].point, {0, 0, 0.5f});
  ExpectNear(all[1].normal, {0, 0, 1});
  ExpectNear(all[2].normal, {0, 0, 1});

  const auto nearest = Physics::Raycast(*f.world, kDown);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->collider.Get(), f.pill);
  // The limit of 10 falls between Ball at 9.5 and Box at 12.5, so Box drops out.
  EXPECT_EQ(Names(Physics::RaycastAll(*f.world, kDown, 10)),
            (std::vector<std::string>{"Pill", "Ball"}));
  EXPECT_FALSE(Physics::Raycast(*f.world, {{2, 0, 10}, {0, 0, -1}}));  // beside them all
}

TEST(Physics, OnlyActiveEnabledCollidersOnTheAskedLayersAreHit) {
  ThreeShapes f;
  // Pill is ruled out by its component and Ball by its node, which leaves Box as the one candidate
  // for the layer masks below.
  f.pill->SetEnabled(false);
  f.ball->GetNode().SetActive(false);
  f.box->GetNode().SetLayer(5);
  EXPECT_EQ(Names(Physics::RaycastAll(*f.world, kDown)), std::vector<std::string>{"Box"});
  // The mask holds one bit per layer: 1u << 5 asks for layer 5 alone, and its complement for all
  // the others.
  EXPECT_TRUE(Physics::RaycastAll(*f.world, kDown, Physics::kNoLimit, ~(1u << 5)).empty());
  EXPECT_EQ(Names(Physics::RaycastAll(*f.world, kDown, Physics::kNoLimit, 1u << 5)),
            std::vector<std::string>{"Box"});
}

TEST(Physics, ShapesTakeOnTheScaleOfTheirAncestors) {
  struct Case {
    const char* name;
    Vec3 parent_scale;
    float distance;  // along kDown
    Vec3 normal;
  };
  // Each shape sits at the origin under a scaled parent, so its front moves towards the ray.
  const Case cases[] = {
      {"Ball", {2, 2, 2}, 9, {0, 0, 1}},         // radius 0.5 becomes 1
      {"Box", {1, 1, 3}, 8.5f, {0, 0, 1}},       // 1 m deep becomes 3 m
      {"Pill", {2, 2, 2}, 9, {0, 0, 1}},         // its side, radius 0.5 becomes 1
      {"Ball", {4, 1, 0.5f}, 9.75f, {0, 0, 1}},  // stretched to an ellipsoid, 0.25 m deep
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps the shape of an earlier case out of the ray's way.
    Scene3dFixture f;
    Node* parent = f.world->CreateNode("Parent");
    parent->SetLocalScale(c.parent_scale);
    if (std::string(c.name) == "Ball") Shape<SphereCollider>(*f.world, "Ball", {0, 0, 0}, parent);
    if (std::string(c.name) == "Box") Shape<BoxCollider>(*f.world, "Box", {0, 0, 0}, parent);
    if (std::string(c.name) == "Pill") Shape<CapsuleCollider>(*f.world, "Pill", {0, 0, 0}, parent);
    // The fronts lie at z = 1, 1.5, 1 and 0.25, which gives 10 - 1 = 9, 10 - 1.5 = 8.5, 9 again
    // and 10 - 0.25 = 9.75.
    const auto hit = Physics::Raycast(*f.world, kDown);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    ExpectNear(hit->normal, c.normal);
  }
}

TEST(Physics, CapsuleSidesAndEndsAndRaysFromInside) {
  Scene3dFixture f;
  auto* pill = Shape<CapsuleCollider>(*f.world, "Pill", {0, 0, 0});  // along Y, 2 m, radius 0.5
  struct Case {
    Ray ray;
    std::optional<float> distance;
    Vec3 normal;
  };
  // Makes (-d, -d, 0) a unit vector, as 0.5 + 0.5 = 1. For the round bottom, the end's centre is
  // at y = -0.5; at x = 0.3 the surface is 0.4 below it, so the ray from y = -5 travels 4.1 and
  // the normal is (0.3, -0.4) / 0.5.
  const float d = std::sqrt(0.5f);
  const Case cases[] = {
      {{{5, 0, 0}, {-1, 0, 0}}, 4.5f, {1, 0, 0}},                       // the side
      {{{0, 5, 0}, {0, -1, 0}}, 4.0f, {0, 1, 0}},                       // the top end, at y = 1
      {{{5, 7, 0}, {-d, -d, 0}}, std::nullopt, {}},                     // passes above the shoulder
      {{{0.3f, -5, 0}, {0, 1, 0}}, 5 - 0.5f - 0.4f, {0.6f, -0.8f, 0}},  // the round bottom
      {{{0, 0, 0}, {1, 0, 0}}, std::nullopt, {}},                       // from inside
  };
  for (const Case& c : cases) {
    const auto hit = Physics::Raycast(*f.world, c.ray);
    // Both must agree on hit or miss before either optional is read.
    ASSERT_EQ(hit.has_value(), c.distance.has_value());
    if (!hit) continue;
    EXPECT_EQ(hit->collider.Get(), pill);
    EXPECT_NEAR(hit->distance, *c.distance, 1e-4f);
    ExpectNear(hit->normal, c.normal);
  }
}

TEST(Physics, AColliderOnAJointFollowsIt) {
  Scene3dFixture f;
  Node* tube = InstantiateModel(*f.world, f.Tube());
  auto* tip = tube->Find("Armature/Root/Mid/Tip")->Add<SphereCollider>();
  tip->radius = 0.1f;
  const Ray at_rest{{0, 2, 10}, {0, 0, -1}};
  const Ray bent{{-1, 1, 10}, {0, 0, -1}};
  EXPECT_TRUE(Physics::Raycast(*f.world, at_rest));
  // Mid sits at (0, 1, 0), so a quarter turn about Z takes Tip's offset from (0, 1, 0) to (-1, 0,
  // 0). No world update is run in between: the next raycast must already see the new pose.
  tube->Find("Armature/Root/Mid")->SetLocalEuler({0, 0, 90});  // Tip swings to (-1, 1, 0)
  EXPECT_FALSE(Physics::Raycast(*f.world, at_rest));
  const auto hit = Physics::Raycast(*f.world, bent);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 9.9f, 1e-4f);
}

TEST(Physics, ATapOnTheScreenHitsWhatTheCameraShowsThere) {
  Scene3dFixture f;
  Node* cam_node = f.world->CreateNode("Camera");
  cam_node->SetLocalPosition({0, 1, 8});
  auto* cam = cam_node->Add<SceneCamera>();
  cam->viewport = {0, 0.5f, 1, 0.5f};
  auto* ball = Shape<SphereCollider>(*f.world, "Ball", {1.5f, 2, 0});
  auto* near_box = Shape<BoxCollider>(*f.world, "Near", {-1, 0, 0});
  const Vec3 screen = *cam->WorldToScreen({1.5f, 2, 0});
  const auto hit = Physics::Raycast(*f.world, cam->ScreenToRay(Vec2(screen)));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Get(), ball);
  // The vector from the camera at (0, 1, 8) to the ball's centre. The ray aims at that centre, so
  // it meets the surface one radius, 0.5, earlier.
  const float to_centre = glm::length(Vec3(1.5f, 1, -8));
  EXPECT_NEAR(hit->distance, to_centre - 0.5f, 1e-3f);
  const Vec3 box_screen = *cam->WorldToScreen({-1, 0, 0});
  EXPECT_EQ(Physics::Raycast(*f.world, cam->ScreenToRay(Vec2(box_screen)))->collider.Get(),
            near_box);
}

}  // namespace
}  // namespace virir::test
