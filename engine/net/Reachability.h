#pragma once
// The device's network reachability. On the desktop: the local network when
// any interface other than loopback is up with an address, else not
// reachable (there is no carrier network). An override (a setting, or a test)
// replaces the probe for the whole process.
#include "engine/net/NetworkReachability.h"

#include <optional>
#include <string>

struct ifaddrs;

namespace engine {

class Reachability {
public:
    static NetworkReachability internetReachability();

    static void SetOverride(std::optional<NetworkReachability> value);
    static std::optional<NetworkReachability> Override();
    // "none", "carrier" or "lan"; nothing for anything else.
    static std::optional<NetworkReachability> Parse(const std::string& name);

    // The desktop rule over a getifaddrs list.
    static NetworkReachability FromInterfaces(const ifaddrs* list);
};

} // namespace engine
