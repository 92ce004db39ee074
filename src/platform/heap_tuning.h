#pragma once
// How the C library's allocator keeps the memory the game frees. Left to itself it hands the top
// of its heap back to the system once a little over 128 KiB lie free there, while the GL driver
// of a software rasteriser takes and frees about a megabyte in each frame it draws: every drawn
// frame then starts on fresh pages, each one faulted in and zeroed by the system, and gives them
// back at its end. Kept up to a few MiB, those pages are reused. Blocks of a MiB or more (decoded
// pictures, the driver's copies of them) are mapped on their own instead, so that they go back to
// the system whole when they are freed and leave no holes in the heap.

namespace virir {

/// Sets the allocator's thresholds for the game's process. Call it first thing in main, before
/// any thread starts. Does nothing with a C library that has no such settings.
void TuneHeap();

}  // namespace virir
