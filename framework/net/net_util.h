// Facts about the machine's network interfaces.
#pragma once

#include <string>
#include <vector>

namespace banyox::NetUtil {

constexpr int GetVerificationCode() { return 0; }

// The hardware address of every interface that has one.
std::vector<std::string> GetMacList();

// The first hardware address, or the device identifier when there is none.
std::string GetToServerdMac();

}  // namespace banyox::NetUtil
