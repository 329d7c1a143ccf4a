#pragma once
// The engine module that keeps the debug lines of the running engine and lets
// them go once their time is over (at the start of a frame).
#include "engine/core/Debug.h"
#include "engine/core/EngineSystem.h"

#include <vector>

namespace engine {

class DebugLines : public EngineSystem {
public:
    void Add(const DebugLine& line) { lines.push_back(line); }
    const std::vector<DebugLine>& Lines() const { return lines; }
    void BeginFrame() override;

private:
    std::vector<DebugLine> lines;
};

} // namespace engine
