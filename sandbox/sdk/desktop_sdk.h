// The phone's SDK on a desktop. It stands where the Android activity would, behind the Java bridge, so the game's real
// channel is what runs. Every request gets its answer on a later frame, and nothing leaves the machine.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/java_bridge.h"
#include "sandbox/sdk/sdk_profile.h"

namespace sandbox {

class SdkOverlay;

enum class VideoOutcome {
    Plays,      // The card shows; watched to its end, it rewards.
    NotLoaded,  // The SDK has no video.
    Fails,      // It claims to have one, then fails to show it.
    Silent,     // It claims to have one, then never answers.
};

// The program sets `debug`; the rest are for tests, and may change at any time.
struct SdkSettings {
    bool debug = false;
    std::string packageName = "com.ostrelle.tarvok";
    int versionCode = 1;
    VideoOutcome video = VideoOutcome::Plays;
    float videoSeconds = 3;
    bool isInterstitialLoaded = true;
    float interstitialSeconds = 2;
    bool failsSignIn = false;
    std::string installReferrer;
};

// A request as the game made it: the method without its prefix, and the arguments as text.
struct SdkCall {
    std::string method;
    std::vector<std::string> args;

    bool operator==(const SdkCall&) const = default;
};

class DesktopSdk final : public platform::JavaObject {
public:
    // Puts the SDK behind the bridge until the engine shuts down. Call it once the data folder is set, and before the
    // game starts.
    static DesktopSdk& Install(SdkSettings settings = {});

    DesktopSdk();
    ~DesktopSdk() override;

    platform::JavaValue Call(std::string_view method, std::span<const platform::JavaValue> args) override;

    // Tells the game too, when it is a change.
    void SetNetworkAvailable(bool isAvailable);
    // Sends the game any callback, as the Java side would.
    static void Answer(std::string callback, std::string text = {});

    SdkOverlay& Overlay() const { return *overlay_; }

    // The latest requests, oldest first. Questions, which are answered at once, are not among them.
    const std::deque<SdkCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    int CountCalls(std::string_view method) const;
    // The names of the analytics events among them.
    std::vector<std::string> Events() const;

    SdkSettings settings;

private:
    platform::JavaValue AnswerQuestion(std::string_view name) const;
    void Perform(const SdkCall& call);

    void ShowVideo(const std::string& placement);
    void ShowInterstitial(const std::string& placement);
    void SignIn(const std::string& provider);
    void SignOut();
    void Share(const std::string& contentJson);
    void Copy(const std::string& text, const std::string& hint);
    bool InterceptLink(const std::string& address);

    SdkProfile profile_ = SdkProfile::Load();
    platform::Owned<SdkOverlay> overlay_;
    std::deque<SdkCall> calls_;
    bool isNetworkAvailable_ = true;
};

}  // namespace sandbox
