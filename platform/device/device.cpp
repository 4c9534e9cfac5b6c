/*
 * Answers questions about the device. Platform and reachability are process-wide values that can
 * be set, while the hardware facts are read afresh from Linux on each call and fall back to a
 * default where they can be missing. The identifier is the one fact that is stored.
 */
#include "platform/device/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/base/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t kIdentifierBytes = 16;

// Atomic, so one thread may set it while others read it.
constinit std::atomic<RuntimePlatform> currentPlatform = RuntimePlatform::Android;
constinit std::atomic<NetworkReachability> currentReachability = NetworkReachability::LocalAreaNetwork;

// Empty when the file cannot be opened, which callers treat like an unknown value.
std::string FirstLine(const fs::path& file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

std::string ProcessorFact(std::string_view name) {
    std::ifstream facts("/proc/cpuinfo");
    for (std::string line; std::getline(facts, line);) {
        // Takes the first match, so on several cores the first one listed answers. "cpu MHz :
        // 2400.75" gives "2400.75".
        if (line.starts_with(name)) return std::string(Trim(std::string_view(line).substr(line.find(':') + 1)));
    }
    return {};
}

bool IsIdentifier(std::string_view text) {
    return text.size() == 2 * kIdentifierBytes && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

}  // namespace

RuntimePlatform Device::Platform() { return currentPlatform; }
void Device::SetPlatform(RuntimePlatform platform) { currentPlatform = platform; }
NetworkReachability Device::Reachability() { return currentReachability; }
void Device::SetReachability(NetworkReachability reachability) { currentReachability = reachability; }

std::string Device::Identifier() {
    // Apart from the preferences, so that the account is found again when those are lost.
    const fs::path file = Folders::Data() / "device_id";
    std::string identifier = fs::exists(file) ? std::string(Trim(ReadFile(file))) : "";
    // A file that is missing, cut short or otherwise not 32 hexadecimal digits leads to a new
    // identifier, which replaces it.
    if (IsIdentifier(identifier)) return identifier;
    // 16 bytes make the 32 digits that IsIdentifier asks for; another length would be rejected and
    // replaced at the next call.
    identifier = Random::SecureHex(kIdentifierBytes);
    WriteFile(file, identifier);
    return identifier;
}

std::string Device::OperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? Format("{0} {1}", system.sysname, system.release) : "Unknown";
}

std::string Device::ProcessorType() {
    const std::string model = ProcessorFact("model name");
    return model.empty() ? "Unknown" : model;
}

// The library may report 0 when it cannot tell.
int Device::ProcessorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

int Device::ProcessorFrequencyMHz() {
    return static_cast<int>(ParseNumber<double>(ProcessorFact("cpu MHz")).value_or(0));
}

int Device::SystemMemoryMB() {
    constexpr int64_t kMebibyte = 1 << 20;
    // For example, 4194304 pages of 4096 bytes are 16384 MB.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMebibyte);
}

Battery Device::ReadBattery() {
    std::error_code noSupplies;
    // With the error code, a missing folder gives an empty loop instead of an exception.
    for (const fs::path& supply : fs::directory_iterator("/sys/class/power_supply", noSupplies)) {
        if (FirstLine(supply / "type") != "Battery") continue;
        // A battery without a readable charge is passed over for the next; "85" becomes 0.85. If
        // none is left, the default level of -1 is returned.
        if (const auto percent = ParseNumber<float>(FirstLine(supply / "capacity")))
            return {*percent / 100, FirstLine(supply / "status")};
    }
    return {};
}

}  // namespace platform
