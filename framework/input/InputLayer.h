#pragma once
// Input layers switched off by name; the set lives for the whole run.
#include <set>
#include <string>

namespace UniButton {

class InputLayer {
public:
    static void Activate(const std::string& inputLayerName, bool active) {
        if (active)
            ms_oInactiveInputLayerNames.erase(inputLayerName);
        else
            ms_oInactiveInputLayerNames.insert(inputLayerName);
    }
    static bool IsActive(const std::string& inputLayerName) {
        return ms_oInactiveInputLayerNames.count(inputLayerName) == 0;
    }

private:
    static inline std::set<std::string> ms_oInactiveInputLayerNames;
};

} // namespace UniButton
