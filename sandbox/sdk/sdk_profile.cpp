/*
 * Loads a small JSON profile, makes a random value for each of its three ids that is empty, and
 * writes the file back only when one was made.
 */
#include "sandbox/sdk/sdk_profile.h"

#include "platform/base/files.h"
#include "platform/base/json_fields.h"
#include "platform/base/random.h"

namespace sandbox {

using namespace platform;

BOOST_DESCRIBE_STRUCT(SdkProfile, (), (installId, deviceId, pushToken, signedInWith))

namespace {

constexpr size_t kIdBytes = 16;

std::filesystem::path ProfileFile() { return Folders::Data() / "sdk.json"; }

}  // namespace

SdkProfile SdkProfile::Load() {
    SdkProfile profile;
    if (std::filesystem::exists(ProfileFile())) {
        Guarded("the SDK's profile", [&] { ReadJson(Json::Parse(ReadFile(ProfileFile())), profile); });
    }
    bool isChanged = false;
    for (std::string* id : {&profile.installId, &profile.deviceId, &profile.pushToken}) {
        // An id that was read is kept, so a file that lacks one of them gains that one without
        // changing the others.
        if (!id->empty()) continue;
        *id = Random::SecureHex(kIdBytes);
        isChanged = true;
    }
    if (isChanged) profile.Save();
    return profile;
}

void SdkProfile::Save() const { WriteFile(ProfileFile(), ToJson(*this).Dump()); }

}  // namespace sandbox
