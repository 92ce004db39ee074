#pragma once
// Whether the surface that the current context draws on keeps its picture through a present.
// A window whose swap leaves its back buffer undefined must be drawn in full, or drawn offscreen
// and copied whole; one that keeps it can be drawn on in part, straight.

namespace virir {

/// Asks the current EGL window surface to keep its picture through a swap; true when it does,
/// and for a surface that no swap touches (an offscreen one). False with no EGL surface current.
bool KeepPictureThroughSwaps();

}  // namespace virir
