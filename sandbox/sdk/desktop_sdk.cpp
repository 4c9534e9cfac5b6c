#include "sandbox/sdk/desktop_sdk.h"

#include <algorithm>

#include "platform/base/build_settings.h"
#include "platform/base/json.h"
#include "platform/device/application.h"
#include "platform/net/url.h"
#include "platform/scene/engine.h"
#include "sandbox/sdk/overlay/sdk_overlay.h"

namespace sandbox {

using namespace platform;

namespace {

constexpr std::string_view kMethodPrefix = "tromek_";
constexpr const char* kCallbackObject = "[Channel]";
constexpr std::string_view kPlaceholderDomain = "tarvok.example";
constexpr const char* kFictionalMobile = "+12025550100";
constexpr int kApiLevel = 29;
constexpr size_t kCallsKept = 1000;

constexpr std::pair<std::string_view, const char*> kFixedFacts[] = {
    {"lang", "en-US"},
    {"dev_fac", "desktop"},
    {"dev_model", "sandbox"},
    {"ver", build_settings::kVersion},
    {"os_ver", "10"},
    {"channel", "local"},
    {"imsi", ""},
    {"getCountry", "US"},
};

constexpr std::string_view kAnalyticsMethods[] = {"onEvent", "onEventParam", "onEventValue", "onFBEvent"};

// Requests that have nothing to show on a desktop, and no answer.
constexpr std::string_view kSilentMethods[] = {
    "sendUID",
    "directorInitSuccess",
    "hideSplashPage",
    "setAdConfig",
    "setAdLimitConfig",
    "setIntstitlAdInterval",
    "preLoadInterstitialAd",
    "preLoadVideoAd",
    "showBannerAdView",
    "hideBannerAdView",
    "showCenterBannerAd",
    "hideCenterBannerAd",
    "onProfileSignIn",
    "setPlayerLevel",
    "startLevel",
    "finishLevel",
    "failLevel",
    "vibrate",
    "virateCancel",
};

// Requests that lead somewhere only on a phone, and what the player is told instead.
constexpr const char* kNoStore = "There is no store page in local play";
constexpr const char* kNoPurchases = "Nothing can be bought in local play";
constexpr const char* kNoOffers = "There are no offers in local play";
constexpr std::pair<std::string_view, const char*> kExcuses[] = {
    {"feedback", "No mail is sent in local play"},
    {"openAppInGooglePlay", kNoStore},
    {"openAppInGooglePlayByPg", kNoStore},
    {"updateApp", kNoStore},
    {"clickInAppBtn", kNoPurchases},
    {"clickSubscribeBtn", kNoPurchases},
    {"openFyber", kNoOffers},
    {"openIronsource", kNoOffers},
    {"openTayjor", kNoOffers},
    {"openApp", "Other apps do not open in local play"},
};

bool IsAmong(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

const char* TextFor(std::span<const std::pair<std::string_view, const char*>> table, std::string_view name) {
    const auto found = std::ranges::find_if(table, [name](const auto& row) { return row.first == name; });
    return found == table.end() ? nullptr : found->second;
}

std::string ArgumentText(const JavaValue& value) {
    const auto toText = []<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return std::string();
        } else {
            return ToText(held);
        }
    };
    return std::visit(toText, value);
}

void ReportAd(const char* type, const std::string& placement, const char* event) {
    const Json report =
        Json::Object{{"sdk", "sandbox"}, {"type", type}, {"id", placement}, {"name", "placeholder"}, {"event", event}};
    DesktopSdk::Answer("onAdEvent", report.Dump());
}

}  // namespace

DesktopSdk& DesktopSdk::Install(SdkSettings settings) {
    DesktopSdk& sdk = Service<DesktopSdk>();
    sdk.settings = std::move(settings);
    return sdk;
}

DesktopSdk::DesktopSdk() : overlay_(Create<SdkOverlay>()) {
    JavaBridge::Instance().SetStaticObject(JavaBridge::kPlayerClass, JavaBridge::kCurrentActivity, this);
    Application::Hooks().interceptUrl = [self = Handle(this)](const std::string& address) {
        return self && self->InterceptLink(address);
    };
}

DesktopSdk::~DesktopSdk() = default;

JavaValue DesktopSdk::Call(std::string_view method, std::span<const JavaValue> args) {
    if (!method.starts_with(kMethodPrefix)) throw Error(Format("The SDK has no method {0}", method));
    method.remove_prefix(kMethodPrefix.size());
    if (JavaValue answer = AnswerQuestion(method); !std::holds_alternative<std::monostate>(answer)) return answer;

    SdkCall call{.method = std::string(method)};
    std::ranges::transform(args, std::back_inserter(call.args), ArgumentText);
    Perform(call);
    if (calls_.size() == kCallsKept) calls_.pop_front();
    calls_.push_back(std::move(call));
    return {};
}

JavaValue DesktopSdk::AnswerQuestion(std::string_view name) const {
    if (name == "isNetworkAvailable") return isNetworkAvailable_;
    if (name == "network") return std::string(isNetworkAvailable_ ? "wifi" : "none");
    if (name == "debug") return settings.debug;
    if (name == "pg") return settings.packageName;
    if (name == "ver_code") return settings.versionCode;
    if (name == "sdk_int") return kApiLevel;
    if (name == "aid") return profile_.installId;
    if (name == "umid") return profile_.deviceId;
    if (name == "getFirebaseToken") return profile_.pushToken;
    if (name == "firebaseIsLogin") return !profile_.signedInWith.empty();
    if (name == "getAdWords") return settings.installReferrer;
    if (name == "isPreLoadIntersititialAd") return settings.isInterstitialLoaded;
    if (name == "isPreLoadVideoAdSuccess") return settings.video != VideoOutcome::NotLoaded;
    if (const char* fact = TextFor(kFixedFacts, name)) return std::string(fact);
    return {};
}

void DesktopSdk::Perform(const SdkCall& call) {
    const std::string& name = call.method;
    const auto arg = [&](size_t index) -> const std::string& {
        if (index >= call.args.size()) throw Error(Format("Too few arguments for the SDK's {0}", name));
        return call.args[index];
    };
    if (IsAmong(kAnalyticsMethods, name)) return void(arg(0));
    if (IsAmong(kSilentMethods, name)) return;
    if (const char* excuse = TextFor(kExcuses, name)) return overlay_->ShowToast(excuse);
    if (name == "toast") return overlay_->ShowToast(arg(0));
    if (name == "showVideoAd") return ShowVideo(arg(0));
    if (name == "showInterstitialAd") return ShowInterstitial(arg(0));
    if (name == "facebookLogin") return SignIn("facebook");
    if (name == "googleLogin") return SignIn("google");
    if (name == "firebaseSignOut") return SignOut();
    if (name == "accountKitTokenCheck") return Answer("onAccountKitMobile", arg(0).empty() ? kFictionalMobile : arg(0));
    if (name == "share") return Share(arg(0));
    if (name == "copy") return Copy(arg(0), arg(1));
    if (name == "clearAdWords") return settings.installReferrer.clear();
    if (name == "queryPurchaseHistory") return Answer("onHandlePurchase", "[]");
    if (name == "openWebPage") return void(Application::OpenUrl(arg(0)));
    throw Error(Format("The SDK has no method {0}{1}", kMethodPrefix, name));
}

void DesktopSdk::SetNetworkAvailable(bool isAvailable) {
    if (std::exchange(isNetworkAvailable_, isAvailable) == isAvailable) return;
    Answer("networkStatusChanged", isAvailable ? "true" : "false");
}

void DesktopSdk::Answer(std::string callback, std::string text) {
    JavaBridge::SendMessage(kCallbackObject, std::move(callback), std::move(text));
}

int DesktopSdk::CountCalls(std::string_view method) const {
    return static_cast<int>(std::ranges::count(calls_, method, &SdkCall::method));
}

std::vector<std::string> DesktopSdk::Events() const {
    std::vector<std::string> names;
    for (const SdkCall& call : calls_) {
        if (IsAmong(kAnalyticsMethods, call.method)) names.push_back(call.args.front());
    }
    return names;
}

void DesktopSdk::ShowVideo(const std::string& placement) {
    if (settings.video == VideoOutcome::Silent) return;
    if (settings.video != VideoOutcome::Plays) return Answer("onVideoAdFaiToLoaded", placement);

    Answer("onVideoAdOpen", placement);
    ReportAd("video", placement, "impression");
    overlay_->ShowCard(AdKind::Video, settings.videoSeconds, Bind(this, [placement](bool wasWatched) {
                           if (wasWatched) Answer("onVideoAdRewarded", placement);
                           Answer("onVideoAdClosed", placement);
                       }));
}

void DesktopSdk::ShowInterstitial(const std::string& placement) {
    const Callback<bool> close = Bind(this, [placement] { Answer("onInterstitialAdClose", placement); });
    if (!settings.isInterstitialLoaded) return close(false);
    ReportAd("interstitial", placement, "impression");
    overlay_->ShowCard(AdKind::Interstitial, settings.interstitialSeconds, close);
}

void DesktopSdk::SignIn(const std::string& provider) {
    Json record = Json::Object{{"isSuccess", !settings.failsSignIn}, {"type", provider}};
    if (!settings.failsSignIn) {
        profile_.signedInWith = provider;
        profile_.Save();
        record["id"] = "local";
        record["nick"] = "Local Player";
        record["firebase_token"] = profile_.pushToken;
        overlay_->ShowToast("Signed in for local play only");
    }
    Answer("onLoginBindToken", record.Dump());
}

void DesktopSdk::SignOut() {
    profile_.signedInWith.clear();
    profile_.Save();
}

void DesktopSdk::Share(const std::string& contentJson) {
    const bool isShared = Guarded("sharing", [&] {
        Copy(Json::Parse(contentJson).Get("more").AsText(), "Invitation copied: paste it to a friend");
    });
    Answer("shareSuccess", isShared ? "true" : "false");
}

void DesktopSdk::Copy(const std::string& text, const std::string& hint) {
    Application::SetClipboard(text);
    overlay_->ShowToast(hint);
}

bool DesktopSdk::InterceptLink(const std::string& address) {
    const std::optional<Url> url = Url::Parse(address);
    if (!url || !("." + url->host).ends_with(Format(".{0}", kPlaceholderDomain))) return false;
    overlay_->ShowToast("This link leads nowhere in local play:\n" + address);
    return true;
}

}  // namespace sandbox
