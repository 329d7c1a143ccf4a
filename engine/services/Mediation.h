#pragma once
// Mediation partners of the advertising network. The stand-in has no
// partners to call; it records which adapters the program started.
#include <string>
#include <vector>

namespace engine {

class Mediation {
public:
    static void InitializeAdapter(const std::string& partner);
    static std::vector<std::string> InitializedAdapters();
};

} // namespace engine
