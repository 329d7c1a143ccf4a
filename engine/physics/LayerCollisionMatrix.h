#pragma once
// Which of the 32 layers collide with which; all of them, at first. Layers
// outside 0..31 collide with everything.
#include <cstdint>

namespace engine {

class LayerCollisionMatrix {
public:
    LayerCollisionMatrix();

    bool Collide(int layer1, int layer2) const;
    // False, with a logged error, for a layer outside 0..31.
    bool SetIgnore(int layer1, int layer2, bool ignore);

private:
    std::uint32_t collides[32];
};

} // namespace engine
