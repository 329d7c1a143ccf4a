/*
 * Reports how the device is connected: an override wins if set, otherwise the system's network
 * interfaces are scanned on each call. No result is cached, so a change shows at the next query.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {
namespace {
// Built on first use, so it is ready even for a caller that runs during static initialization.
std::optional<NetworkReachability>& OverrideValue() {
    static std::optional<NetworkReachability> value;
    return value;
}
} // namespace

NetworkReachability Reachability::internetReachability() {
    if (OverrideValue())
        return *OverrideValue();
    ifaddrs* list = nullptr;
    // On failure there is no list to free, and the answer is the same as for no connection.
    if (getifaddrs(&list) != 0)
        return NetworkReachability::NotReachable;
    NetworkReachability found = FromInterfaces(list);
    freeifaddrs(list);
    return found;
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) {
    OverrideValue() = value;
}
std::optional<NetworkReachability> Reachability::Override() {
    return OverrideValue();
}

std::optional<NetworkReachability> Reachability::Parse(const std::string& name) {
    if (name == "none")
        return NetworkReachability::NotReachable;
    if (name == "carrier")
        return NetworkReachability::ReachableViaCarrierDataNetwork;
    if (name == "lan")
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::nullopt;
}

NetworkReachability Reachability::FromInterfaces(const ifaddrs* list) {
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An entry may have no address, so that is tested before the family is read. Loopback is
        // skipped because it is up even on an offline device.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK) || !(entry->ifa_flags & IFF_UP))
            continue;
        int family = entry->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6)
            return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

} // namespace engine
