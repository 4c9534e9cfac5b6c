/*
 * Runs a step on all registered table models and counts those that report back. The models load
 * synchronously, so the last report arrives while ParseAllConfig is still looping, and the end is
 * announced from within that loop.
 */
#include "framework/foundation/config/config_mgr.h"

#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/messages/app_msg.h"
#include "framework/core/module/module_mgr.h"

namespace banyox {

void ConfigMgr::AddConfigVOModel(std::string_view configName, IVOModel& model) {
    if (configVOModelDict_.contains(configName)) throw Error(Format("The table {0} is already registered", configName));
    configVOModelDict_[configName] = Cast<Object>(model);
}

void ConfigMgr::ParseAllConfig() {
    LogUtil::LogFormat("[ConfigMgr]ConfigInternalVersion: {0} | ConfigServerVersion: {1}",
                       AppConst::ConfigInternalVersion, AppConst::ConfigServerVersion);
    LogUtil::LogFormat("[ConfigMgr]Total Config Number:{0}", configVOModelDict_.size());
    // Without tables no model would ever report, so the end is announced directly.
    if (configVOModelDict_.empty()) return OnAllConfigComplete();
    CallEach(&IVOModel::Init);
}

void ConfigMgr::OnOnceConfigComplete() {
    // With three tables the third report makes the counts equal. Tables therefore have to be
    // registered before parsing starts.
    if (++completeConfigCount_ == configVOModelDict_.size()) OnAllConfigComplete();
}

void ConfigMgr::OnAllConfigComplete() {
    LogUtil::Log("[ConfigMgr]Parse End");
    CallEach(&IVOModel::ReleaseAsset);
    // Modules read their data before the message goes out, so its listeners find that done.
    ModuleMgr::Instance().ModuleReadData();
    AppDispatcher::Instance().Dispatch(AppMsg::System_ConfigInitComplete);
}

void ConfigMgr::DisposeAllConfig() { CallEach(&IVOModel::Dispose); }

void ConfigMgr::Dispose() {
    BaseMgr::Dispose();
    // The models are disposed while the registry still lists them; clearing it first would leave
    // CallEach nothing to visit.
    DisposeAllConfig();
    configVOModelDict_.clear();
}

void ConfigMgr::CallEach(void (IVOModel::*step)()) {
    // A copy, because the last table announces the end from inside this loop, and a listener may dispose the manager.
    const auto models = configVOModelDict_;
    for (const auto& [name, model] : models) {
        if (model) (Cast<IVOModel>(*model).*step)();
    }
}

}  // namespace banyox
