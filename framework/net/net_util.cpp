/*
 * Lists the hardware addresses and picks one that stands for this machine.
 */
#include "framework/net/net_util.h"

#include "framework/core/app/device_const.h"
#include "platform/net/network_interfaces.h"

namespace banyox {

std::vector<std::string> NetUtil::GetMacList() {
    std::vector<std::string> addresses = platform::HardwareAddresses();
    // An empty entry left in could become front() below and keep the device identifier from being
    // used.
    std::erase(addresses, "");
    return addresses;
}

std::string NetUtil::GetToServerdMac() {
    const std::vector<std::string> addresses = GetMacList();
    return addresses.empty() ? DeviceConst::DeviceIdentifier() : addresses.front();
}

}  // namespace banyox
