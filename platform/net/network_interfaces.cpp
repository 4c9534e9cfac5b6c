/*
 * Reads the link-layer addresses of the machine's interfaces from the list that getifaddrs builds.
 */
#include "platform/net/network_interfaces.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <memory>

namespace platform {

std::vector<std::string> HardwareAddresses() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    std::vector<std::string> addresses;
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        // An interface has an entry for each of its addresses, and some carry none; the AF_PACKET
        // one holds the hardware address.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET) continue;
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        const bool isLoopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // A loopback interface yields an empty string. The reported length is capped at the
        // array's size, so the join cannot read past it; six bytes give twelve digits.
        const std::size_t size = isLoopback ? 0 : std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr);
        addresses.push_back(fmt::format("{:02X}", fmt::join(link.sll_addr, link.sll_addr + size, "")));
    }
    return addresses;
}

}  // namespace platform
