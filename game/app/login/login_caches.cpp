/*
 * Decides what the device can offer the server in a login request and brings the copies up to date
 * from the answer. The checks before the request read and decode the stored files, and only a
 * usable copy yields a hash. After the answer, new content is tried and written first, and the
 * preference that vouches for it last, so a failure between the two never announces content that
 * was not stored. Settings reach the game inside the answer or by download, where configCurrUrl
 * and onSettingsReady_ carry the login across the wait.
 */
#include "game/app/login/login_caches.h"

#include <algorithm>

#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/messages/app_msg.h"
#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer_util.h"
#include "framework/foundation/compression/zlib_helper.h"
#include "framework/foundation/config/json_config_parser.h"
#include "framework/foundation/crypto/base64_encode_util.h"
#include "framework/foundation/crypto/symmetric_ciphers.h"
#include "framework/foundation/storage/path_util.h"
#include "framework/foundation/storage/prefs_util.h"
#include "framework/net/channel/channel.h"
#include "framework/net/http/http_mgr.h"
#include "framework/net/messages/secret_mask.h"
#include "framework/net/net_const.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/statistics/statistic_const.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

namespace tarvok {
namespace {

using platform::IsPlainFileName;
using platform::ReadFile;
using platform::WriteFile;

// Renaming a key makes the value stored on existing devices count as absent.
constexpr char kVersionCodeKey[] = "LoginCtrl_beforeVerCode";
constexpr char kUidKey[] = "LoginCtrl_localUid";
constexpr char kOperationHashKey[] = "LoginCtrl_operationConfigLocalHash";
constexpr char kInlineSettingsHashKey[] = "LoginCtrl_wssGameConfigLocalHash";
constexpr char kSettingsUrlKey[] = "LoginCtrl_configLocalUrl";

// The login waits for a download with the first limit; nobody waits for the background one, so it
// gets longer.
constexpr int kDownloadTimeout = 5;
constexpr int kBackgroundTimeout = 10;
constexpr float kBackgroundDelay = 10;

// Encrypted bytes are not text, so Base64 comes last here and is undone first in Unseal. The
// result can then be kept in a preference string.
std::string Seal(std::string_view text) { return Base64EncodeUtil::Base64EncodeString(AESEncryptUtil::Encrypt(text)); }
std::string Unseal(std::string_view stored) {
    return AESEncryptUtil::Decrypt(Base64EncodeUtil::Base64DecodeBytes(stored));
}

// A cache that cannot be used is no failure: the server simply sends its content again.
template <class Work>
bool Succeeds(Work work) {
    // Only exceptions derived from std::exception become false. Steps done before the throw stay
    // done, so callers put the step that makes new content count at the end of the work or after
    // it.
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        LogUtil::LogFormat("[LoginCtrl]Cache not usable: {0}", error.what());
        return false;
    }
}

// Joins the parts without a check, so a name that comes from the server has to pass
// IsPlainFileName first.
std::string SettingsPath(const std::string& version) { return PathConst::ConfigDir() + version + ".bytes"; }

// Decodes the whole file and drops the result; the only question is whether reading or decoding
// throws.
bool HasSoundSettings(const std::string& version) {
    return Succeeds([&] { JsonConfigParser::Decode(ReadFile(SettingsPath(version))); });
}

std::string InlineSettingsName(const std::string& hash) { return PathConst::WssGameConfigFilePrefix + hash; }

// The path and the version change together, and the version carries the prefixed name, not the
// bare hash.
void UseInlineSettings(const std::string& name) {
    PathConst::WssGameConfigPath = SettingsPath(name);
    AppConst::ConfigServerVersion = name;
}

// A missing key, text that does not unseal and a result that is no id all read as no id, which
// lets SetLocalUid write over a damaged one.
std::optional<std::string> ReadUid() {
    std::string uid;
    if (!PrefsUtil::HasKey(kUidKey) || !Succeeds([&] { uid = Unseal(PrefsUtil::ReadString(kUidKey)); }))
        return std::nullopt;
    // Any whole number of blocks decrypts to something; only an id is printable.
    const bool isId = !uid.empty() && std::ranges::all_of(uid, [](char c) { return c >= ' ' && c <= '~'; });
    return isId ? std::optional(uid) : std::nullopt;
}

}  // namespace

void LoginCaches::CheckApkInstall() {
    const int versionCode = Channel::Current().ver_code();
    const bool isKnown = PrefsUtil::HasKey(kVersionCodeKey);
    // With 5 stored, versions 5 and 4 stop here, while 6 is recorded and empties the folder. On a
    // first run nothing is known, so the number is only recorded. The hashes in the preferences
    // stay, and the checks on the files behind them decide whether they still count.
    if (isKnown && PrefsUtil::ReadInt(kVersionCodeKey) >= versionCode) return;
    PrefsUtil::WriteInt(kVersionCodeKey, versionCode);
    if (isKnown) std::filesystem::remove_all(PathConst::ConfigDir());
}

void LoginCaches::CreateDirectory() { platform::CreatePrivateFolder(PathConst::ConfigDir()); }

std::optional<std::string> LoginCaches::GetLocalUid() {
    std::optional<std::string> uid = ReadUid();
    // The log tells that an id exists, never which.
    if (uid) LogUtil::LogFormat("[LoginCtrl]GetLocalUid:{0}", kMaskedSecret);
    return uid;
}

void LoginCaches::SetLocalUid(const std::string& uid) {
    if (ReadUid()) return;
    PrefsUtil::WriteString(kUidKey, Seal(uid));
    LogUtil::LogFormat("[LoginCtrl]SetLocalUid:{0}", kMaskedSecret);
}

std::optional<std::string> LoginCaches::CheckLocalOperationConfig() {
    // Cleared first, so that a read that throws cannot leave an earlier copy standing. The hash is
    // returned only with the configuration in memory, because an answer without one is filled from
    // there.
    operationConfig = nullptr;
    const std::string hash = PrefsUtil::ReadString(kOperationHashKey);
    if (hash.empty()) return std::nullopt;
    Succeeds([&] {
        operationConfig = SerializeUtil::ToObject<Nullable<Conf>>(Unseal(ReadFile(PathConst::OperationConfigPath())));
    });
    return operationConfig ? std::optional(hash) : std::nullopt;
}

void LoginCaches::SetOperationConfig(S2C_reg_login_data& answer) const {
    if (!answer.conf) {
        answer.conf = operationConfig;
        return;
    }
    // The hash follows the file: after a failed write the new hash is not stored, and the next
    // request does not claim the new configuration.
    if (!Succeeds([&] { WriteFile(PathConst::OperationConfigPath(), Seal(SerializeUtil::ToJson(answer.conf))); }))
        return;
    PrefsUtil::WriteString(kOperationHashKey, answer.conf_hash);
    LogUtil::Log("[LoginCtrl]Update OperationConfig Succeed");
}

std::optional<std::string> LoginCaches::CheckLocalWssGameConfig() {
    const std::string hash = PrefsUtil::ReadString(kInlineSettingsHashKey);
    if (!IsPlainFileName(hash) || !HasSoundSettings(InlineSettingsName(hash))) return std::nullopt;
    // Puts the copy to use already, before the answer, because an answer without new content
    // changes nothing in SetWssGameConfig.
    UseInlineSettings(InlineSettingsName(hash));
    return hash;
}

void LoginCaches::SetWssGameConfig(const S2C_reg_login_data& answer) {
    const Nullable<GameSettingsInfo>& settings = answer.game_settings_info;
    if (!settings || settings->zip.empty()) return;
    const std::string name = InlineSettingsName(settings->hash);
    const auto store = [&] {
        const std::string sealed = Seal(ZlibHelper::DecompressString(settings->zip));
        // A trial run on exactly the text that will be written; if it throws, the file on the
        // device is not touched.
        JsonConfigParser::Decode(sealed);
        WriteFile(SettingsPath(name), sealed);
    };
    if (!IsPlainFileName(settings->hash) || !Succeeds(store))
        return LogUtil::LogWarning("[LoginCtrl]Update Config Failed");
    UseInlineSettings(name);
    PrefsUtil::WriteString(kInlineSettingsHashKey, settings->hash);
    LogUtil::Log("[LoginCtrl]Update WssGameConfig Succeed: " + name);
}

void LoginCaches::SetGameConfig(const S2C_reg_login_data& answer, Action onReady) {
    configCurrUrl = answer.game_settings_url;
    // A path such as "a/b/v12.json" gives "v12". Without a slash, rfind returns npos, adding 1
    // wraps to 0, and the whole text is taken.
    const std::string version = platform::ReplaceAll(configCurrUrl.substr(configCurrUrl.rfind('/') + 1), ".json", "");
    if (!IsPlainFileName(version)) {
        LogUtil::LogWarning("[LoginCtrl]Update Config Failed");
        // An empty version also keeps WriteServerConfigToLocal from storing anything.
        AppConst::ConfigServerVersion.clear();
        return onReady();
    }
    AppConst::ConfigServerVersion = version;
    if (version == AppConst::ConfigInternalVersion) return onReady();
    // The address alone is not enough, since the file may have been removed or damaged after it
    // was recorded.
    if (PrefsUtil::ReadString(kSettingsUrlKey) == configCurrUrl && HasSoundSettings(version)) return onReady();

    // Should the download fail too, a damaged copy must not stand in the way of the built-in tables.
    if (!HasSoundSettings(version)) Succeeds([&] { std::filesystem::remove(SettingsPath(version)); });
    // Kept before the request goes out, as the download's outcome calls it.
    onSettingsReady_ = std::move(onReady);
    SendDownConfig();
}

void LoginCaches::SendDownConfig() {
    WSNetMgr::Instance().state = WSNetState::RequestConfiging;
    AppDispatcher::Instance().Dispatch(AppMsg::Http_RequestConfiging);
    ++sendConfigUrlTimes;
    HttpMgr::Instance().Send(configCurrUrl, Bind(this, &LoginCaches::OnDownUpdateConfig), kDownloadTimeout);

    ChannelMgr& channel = ChannelMgr::Instance();
    channel.SendStatisticEventWithParam(StatisticConst::game_settings_url_request, ToText(sendConfigUrlTimes));
    // The outcome is not known yet, so both timings start; OnDownUpdateConfig ends the one that
    // applies and deletes the other.
    channel.StartStatisticTimeEvent(StatisticConst::game_settings_url_success);
    channel.StartStatisticTimeEvent(StatisticConst::game_settings_url_fail);
    LogUtil::Log("[LoginCtrl]SendDownConfig: " + configCurrUrl);
}

void LoginCaches::OnDownUpdateConfig(bool isError, const platform::HttpResponse& response) {
    using StatisticConst::game_settings_url_fail, StatisticConst::game_settings_url_success;
    const bool isStored = !isError && WriteServerConfigToLocal(response);
    ChannelMgr::Instance().EndStatisticTimeEvent(isStored ? game_settings_url_success : game_settings_url_fail,
                                                 kNoTimeLimit, true);
    ChannelMgr::Instance().DeleteStatisticTimeEvent(isStored ? game_settings_url_fail : game_settings_url_success);
    if (isStored) {
        LogUtil::Log("[LoginCtrl]Update Config Succeed");
        return onSettingsReady_();
    }
    // The first failure finds a count of 1 and sends again; the second finds 2 and goes on below.
    // As the count is not reset, a later login that needs a download gets a single try.
    if (sendConfigUrlTimes < maxSendConfigUrlTimes) return SendDownConfig();

    // The game goes on with the tables it has, and tries once more for the next start.
    if (NetConst::IsNetAvailable()) {
        onSettingsReady_();
        TimerUtil::GlobalSimpleTimer().AddTimer(kBackgroundDelay, Bind(this, &LoginCaches::DownloadInBackground));
    }
    LogUtil::Log("[LoginCtrl]Update Config Failed");
}

// Only stores the file and does not call onSettingsReady_, for the login has already gone on. The
// address is read when the timer fires, so a later login's address is the one fetched.
void LoginCaches::DownloadInBackground() {
    const auto store = [this](bool isError, const platform::HttpResponse& response) {
        if (!isError && WriteServerConfigToLocal(response)) LogUtil::Log("[LoginCtrl]Save Update Config Succeed");
    };
    HttpMgr::Instance().Send(configCurrUrl, Bind(this, store), kBackgroundTimeout);
}

bool LoginCaches::WriteServerConfigToLocal(const platform::HttpResponse& response) const {
    return !AppConst::ConfigServerVersion.empty() && Succeeds([&] {
        // Decoding comes before writing, so a bad body does not replace the file. The address is
        // recorded last and so stands for content that was written.
        JsonConfigParser::Decode(response.body);
        WriteFile(SettingsPath(AppConst::ConfigServerVersion), response.body);
        PrefsUtil::WriteString(kSettingsUrlKey, configCurrUrl);
    });
}

}  // namespace tarvok
