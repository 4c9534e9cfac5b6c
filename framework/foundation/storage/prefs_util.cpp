#include "framework/foundation/storage/prefs_util.h"

#include <algorithm>

#include "framework/core/log/log_util.h"
#include "platform/device/preference_store.h"

namespace banyox {
namespace {

constexpr int kStoredTrue = 1;
constexpr int kStoredFalse = 2;
constexpr std::string_view kSecretKeys[] = {"LoginCtrl_localUid", "Channel_newAidTest"};

platform::PreferenceStore& Store() { return platform::Service<platform::PreferenceStore>(); }

void LogAccess(std::string_view operation, std::string_view key, platform::FormatArg value) {
    if (std::ranges::count(kSecretKeys, key) > 0) value = "***";
    LogUtil::LogFormat("[PrefsUtil {0}]Key: {1}\n{2}", operation, key, value);
}

}  // namespace

void PrefsUtil::WriteInt(std::string_view key, int data) {
    Store().SetInt(key, data);
    LogAccess("WriteInt", key, data);
}

void PrefsUtil::WriteBool(std::string_view key, bool data) {
    Store().SetInt(key, data ? kStoredTrue : kStoredFalse);
    LogAccess("WriteBool", key, data);
}

void PrefsUtil::WriteString(std::string_view key, std::string_view data) {
    Store().SetString(key, data);
    LogAccess("WriteString", key, data);
}

void PrefsUtil::WriteObjectText(std::string_view key, std::string_view json) {
    Store().SetString(key, json);
    LogAccess("WriteObject", key, json);
}

int PrefsUtil::ReadInt(std::string_view key, int defalutValue) {
    const int value = Store().GetInt(key, defalutValue);
    LogAccess("ReadInt", key, value);
    return value;
}

bool PrefsUtil::ReadBool(std::string_view key, bool defalutValue) {
    if (!HasKey(key)) return defalutValue;
    const bool value = Store().GetInt(key) == kStoredTrue;
    LogAccess("ReadBool", key, value);
    return value;
}

std::string PrefsUtil::ReadString(std::string_view key) {
    std::string value = Store().GetString(key);
    LogAccess("ReadString", key, value);
    return value;
}

std::string PrefsUtil::ReadObjectText(std::string_view key) {
    std::string json = Store().GetString(key);
    if (!HasKey(key)) {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, Not Has Key", key);
    } else if (json.empty()) {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, Data Is Null", key);
    } else {
        LogAccess("ReadObject", key, json);
    }
    return json;
}

bool PrefsUtil::HasKey(std::string_view key) { return Store().HasKey(key); }
void PrefsUtil::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

}  // namespace banyox
