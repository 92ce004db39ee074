#pragma once
// Finds what the pointer would hit: canvases from the top (by sort order, then tree order), and in
// each the graphic drawn last under the point, among those that are raycast targets. Nothing below
// a disabled canvas, a disabled raycaster or a group that lets the pointer through is hit, nor
// anything outside its masks.

#include "engine/math.h"

namespace virir {

class Graphic;
class World;

/// The top-most graphic under a logical screen point that takes the pointer, or null.
Graphic* RaycastUi(World& world, Vec2 screen);

}  // namespace virir
