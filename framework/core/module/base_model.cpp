/*
 * Runs a model's life cycle and ties its saved data to one key in the preference store. All four
 * storage helpers go through `GetLocalStorageKey`, so before the login they throw unless a custom
 * key was set.
 */
#include "framework/core/module/base_model.h"

#include "framework/core/app/app.h"
#include "framework/foundation/storage/prefs_util.h"

namespace banyox {

void BaseModel::Init() {
    AddListener();
    OnInit();
}

void BaseModel::Dispose() {
    RemoveListener();
    StopListening();
    OnDispose();
}

void BaseModel::Reset() {
    Dispose();
    Init();
}

const std::string& BaseModel::GetLocalStorageKey() {
    if (!localStorageKey_.empty()) return localStorageKey_;
    if (!App::UserInfo) throw Error(Format("{0} has no storage key before the login", modelName));
    // Model `BagModel` of user 42 gets "M_BagModel_42"; the assignment also caches it for later
    // calls.
    return localStorageKey_ = Format("M_{0}_{1}", modelName, App::UserInfo->userId);
}

void BaseModel::SetCustomLocalStorageKey(std::string_view customSuffixKey) {
    localStorageKey_ = Format("{0}_{1}", modelName, customSuffixKey);
}

bool BaseModel::HasLocalStorage() { return PrefsUtil::HasKey(GetLocalStorageKey()); }
void BaseModel::DeleteLocalStorage() { PrefsUtil::DeleteKey(GetLocalStorageKey()); }
void BaseModel::WriteLocalJson(const Json& json) { PrefsUtil::WriteObject(GetLocalStorageKey(), json); }
Json BaseModel::ReadLocalJson() { return PrefsUtil::ReadObject<Json>(GetLocalStorageKey()).value_or(Json()); }

}  // namespace banyox
