/*
 * Tests the reachability rule on made-up interface lists, so the result does not depend on the
 * machine's network. Classify turns a short description into a linked ifaddrs list, the form
 * getifaddrs gives, and passes it to FromInterfaces. The other test covers the override, which is
 * static and so outlives a single test, and the words that Parse accepts.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

using engine::NetworkReachability;
using engine::Reachability;

namespace {

struct FakeInterface {
    unsigned flags;
    int family; // 0: no address
};

NetworkReachability Classify(const std::vector<FakeInterface>& interfaces) {
    // Both vectors get their full size up front, because the list entries hold pointers into them
    // and later growth would leave those dangling.
    std::vector<sockaddr_storage> addresses(interfaces.size());
    std::vector<ifaddrs> list(interfaces.size());
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        addresses[i].ss_family = static_cast<sa_family_t>(interfaces[i].family);
        list[i] = {};
        list[i].ifa_flags = interfaces[i].flags;
        list[i].ifa_addr = interfaces[i].family ? reinterpret_cast<sockaddr*>(&addresses[i]) : nullptr;
        list[i].ifa_next = i + 1 < list.size() ? &list[i + 1] : nullptr;
    }
    // data() of an empty vector need not be null, so an empty list is passed as a null pointer
    // explicitly.
    return Reachability::FromInterfaces(list.empty() ? nullptr : list.data());
}

TEST(ReachabilityTest, DesktopRuleOverInterfaces) {
    constexpr unsigned UP = IFF_UP;
    constexpr unsigned LOOP = IFF_UP | IFF_LOOPBACK;
    struct Case {
        const char* name;
        std::vector<FakeInterface> interfaces;
        NetworkReachability expected;
    };
    // Being up is not enough: an interface counts when it is up, is not loopback and has an IPv4
    // or IPv6 address. AF_PACKET is a link-layer address and does not count.
    const std::vector<Case> cases = {
        {"no interface", {}, NetworkReachability::NotReachable},
        {"loopback only", {{LOOP, AF_INET}, {LOOP, AF_INET6}}, NetworkReachability::NotReachable},
        {"ethernet up", {{LOOP, AF_INET}, {UP, AF_INET}}, NetworkReachability::ReachableViaLocalAreaNetwork},
        {"ipv6 only", {{UP, AF_INET6}}, NetworkReachability::ReachableViaLocalAreaNetwork},
        {"ethernet down", {{0, AF_INET}}, NetworkReachability::NotReachable},
        {"up without an address", {{UP, 0}, {UP, AF_PACKET}}, NetworkReachability::NotReachable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Classify(c.interfaces), c.expected) << c.name;
}

TEST(ReachabilityTest, OverrideReplacesTheProbe) {
    Reachability::SetOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    Reachability::SetOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::NotReachable);
    // Clears the override, so tests that run later in this process do not inherit it.
    Reachability::SetOverride(std::nullopt);
    EXPECT_FALSE(Reachability::Override());

    EXPECT_EQ(Reachability::Parse("none"), NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::Parse("carrier"), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Reachability::Parse("lan"), NetworkReachability::ReachableViaLocalAreaNetwork);
    // An unknown word gives an empty result, not a default.
    EXPECT_FALSE(Reachability::Parse("wifi"));
}

} // namespace
