#pragma once
// The block colour ramp: low values red, turning through yellow and green to
// cyan at blockValueEnd and above.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace Quarnish {

class BlockColorManager : public engine::Behaviour {
public:
    float a = 1.0f;
    float hBegin = 0.0f;
    float hEnd = 180.0f;
    float s = 210.0f; // 0-255
    float b = 210.0f; // 0-255
    int blockValueBegin = 1;
    int blockValueEnd = 50;

    static BlockColorManager* Instance() { return instance.get(); }
    int BlockValueBegin() const { return blockValueBegin; }
    int BlockValueEnd() const { return blockValueEnd; }

    engine::Color GetBlockColor(int blockValue) const;

    // A ramp whose two ends are equal is refused with a log line (the
    // defaults are used).
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<BlockColorManager> instance;
};

} // namespace Quarnish
