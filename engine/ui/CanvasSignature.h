#pragma once
// Hashes of what a canvas's layout and its raycasts are made from. Each rect
// transform the layout reaches gets one of its own state: its object's active
// state, its values, the enabled states of its components and the fields of
// the graphics, groups, masks, layout groups, fitters, texts and canvases that
// the layout or a raycast reads, and which children it has. The canvas's hash
// folds those with the screen size, the canvas's place in the world and its
// event camera. Equal hashes mean a layout pass would change nothing there
// and a raycast at the same point would find the same. Below an inactive
// object nothing is hashed (nothing there is laid out or hit). Raycast
// filters are taken to answer from this state alone; a layout element of a
// type not known here makes its node's hash differ every time.
#include <cstdint>
#include <functional>

namespace engine {

class Canvas;
class RectTransform;

class CanvasSignature {
public:
    // Called with each rect node and the hash of its own state.
    using NodeVisit = std::function<void(RectTransform& node, std::uint64_t own)>;
    static std::uint64_t Of(Canvas& canvas, const NodeVisit& visit = {});
    // The part of Of that lies outside the canvas's tree: the screen size,
    // the place its parent gives it and its event camera.
    static std::uint64_t Surroundings(const Canvas& canvas);
    // Grows with every layout element of a type not known here that a walk
    // met (its node changes every time).
    static std::uint64_t Volatiles();
};

} // namespace engine
