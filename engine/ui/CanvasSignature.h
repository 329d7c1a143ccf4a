#pragma once
// A hash of everything a canvas's layout and its raycasts are made from:
// the tree under it (objects, their order and active states), every rect
// transform's values, the enabled states of the components and the fields
// of the graphics, groups, masks, layout groups, fitters and texts that the
// layout or a raycast reads, the screen size and the event camera. Equal
// hashes mean the layout pass would change nothing and a raycast at the same
// point would find the same. Raycast filters are taken to answer from this
// state alone; a layout element of a type not known here makes the hash
// differ every time (no caching for that canvas).
#include <cstdint>

namespace engine {

class Canvas;

class CanvasSignature {
public:
    static std::uint64_t Of(const Canvas& canvas);
};

} // namespace engine
