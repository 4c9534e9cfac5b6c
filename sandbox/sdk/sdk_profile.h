// What the stand-in SDK remembers between runs, in "sdk.json" in the data folder.
#pragma once

#include <string>

namespace sandbox {

struct SdkProfile {
    // Makes and saves new random ids on the first run, and when the file cannot be read.
    static SdkProfile Load();
    void Save() const;

    std::string installId;
    std::string deviceId;
    std::string pushToken;
    std::string signedInWith;  // "facebook" or "google"; empty while signed out.
};

}  // namespace sandbox
