// The machine's network interfaces.
#pragma once

#include <string>
#include <vector>

namespace platform {

// One entry an interface, as upper-case hexadecimal digits; empty for one with no hardware address.
std::vector<std::string> HardwareAddresses();

}  // namespace platform
