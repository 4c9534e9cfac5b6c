// Facts about the device. To the game it is an Android phone; the hardware figures are the real machine's.
#pragma once

#include <string>

namespace platform {

enum class RuntimePlatform { Android, IPhone, Desktop };
enum class NetworkReachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

struct Battery {
    float level = -1;                // From 0 to 1; -1 when there is none.
    std::string status = "Unknown";  // Otherwise as the system words it: "Charging", "Discharging", "Full" ...
};

class Device {
public:
    // Android unless a test says otherwise.
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsMobile() { return Platform() != RuntimePlatform::Desktop; }

    // A local network unless a test says otherwise.
    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability reachability);

    // 32 random hexadecimal digits, made on first use and kept in the data folder. It can log a player in: keep it
    // out of the log.
    static std::string Identifier();

    // These three say nothing about the machine or its owner, since the server is told them.
    static std::string Model() { return "Tarvok Desktop"; }
    static std::string Name() { return "Tarvok"; }
    static std::string Type() { return IsMobile() ? "Handheld" : "Desktop"; }

    static std::string OperatingSystem();
    static std::string ProcessorType();
    static int ProcessorCount();
    static int ProcessorFrequencyMHz();  // 0 when unknown.
    static int SystemMemoryMB();
    static Battery ReadBattery();
};

}  // namespace platform
