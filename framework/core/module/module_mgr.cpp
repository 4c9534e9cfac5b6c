/*
 * Keeps models, controllers and screen controllers in three ordered registries and runs life-cycle
 * steps over them. The templates at the top do the shared work: one walks a registry, one disposes
 * and empties it, and two look a name up, differing only in whether a miss is logged or thrown.
 * Modules arrive here already initialised, so adding one only names and stores it.
 */
#include "framework/core/module/module_mgr.h"

#include "framework/core/log/log_util.h"

namespace banyox {
namespace {

template <class Module>
using Registry = OrderedMap<std::string, Owned<Module>>;

// By position, since a module may register another from inside the call.
template <class Module, class Step>
void ForEach(const Registry<Module>& modules, Step step) {
    // The size is read afresh each round, so a module added meanwhile gets the same step: when the
    // second of three adds a fourth, the loop goes on to index 3.
    for (size_t i = 0; i < modules.size(); ++i) std::invoke(step, *(modules.begin() + i)->second);
}

template <class Module>
void DisposeAll(Registry<Module>& modules) {
    // All stay registered until the last is disposed, so they can still look each other up.
    ForEach(modules, &Module::Dispose);
    modules.clear();
}

std::string MissingText(std::string_view kind, std::string_view name) {
    return Format("[ModuleManager]No Have This {0} {1}", kind, name);
}

template <class Module>
Module* FindOrLog(const Registry<Module>& modules, std::string_view kind, std::string_view name) {
    if (const auto* found = modules.Find(name)) return found->get();
    LogUtil::LogError(MissingText(kind, name));
    return nullptr;
}

template <class Module>
Module& FindOrThrow(const Registry<Module>& modules, std::string_view kind, std::string_view name) {
    if (const auto* found = modules.Find(name)) return **found;
    throw Error(MissingText(kind, name));
}

}  // namespace

void ModuleMgr::AddModel(std::string_view modelName, Owned<BaseModel> model) {
    // Named before the move, which leaves `model` empty.
    model->modelName = modelName;
    modelDict_[modelName] = std::move(model);
}

void ModuleMgr::AddCtrl(std::string_view ctrlName, Owned<BaseCtrl> ctrl) {
    ctrl->ctrlName = ctrlName;
    ctrlDict_[ctrlName] = std::move(ctrl);
}

void ModuleMgr::AddUICtrl(std::string_view ctrlName, Owned<BaseUICtrl> uiCtrl) {
    uiCtrl->ctrlName = ctrlName;
    uiCtrlDict_[ctrlName] = std::move(uiCtrl);
}

BaseModel* ModuleMgr::GetModel(std::string_view modelName) const { return FindOrLog(modelDict_, "Model", modelName); }
BaseCtrl* ModuleMgr::GetCtrl(std::string_view ctrlName) const { return FindOrLog(ctrlDict_, "Ctrl", ctrlName); }
BaseModel& ModuleMgr::RequireModel(std::string_view modelName) const {
    return FindOrThrow(modelDict_, "Model", modelName);
}
BaseCtrl& ModuleMgr::RequireCtrl(std::string_view ctrlName) const { return FindOrThrow(ctrlDict_, "Ctrl", ctrlName); }

void ModuleMgr::ResetModel(std::string_view modelName) { RequireModel(modelName).Reset(); }
void ModuleMgr::ResetAllModel() { ForEach(modelDict_, &BaseModel::Reset); }
void ModuleMgr::ModuleReadData() { ForEach(modelDict_, &BaseModel::ReadData); }

void ModuleMgr::DisposeAllModel() { DisposeAll(modelDict_); }

void ModuleMgr::DisposeAllCtrl() {
    DisposeAll(ctrlDict_);
    DisposeAll(uiCtrlDict_);
}

void ModuleMgr::DisposeAllModule() {
    // Models go first; from then on a controller's `OnDispose` finds no model, and `RequireModel`
    // throws.
    DisposeAllModel();
    DisposeAllCtrl();
}

void ModuleMgr::Dispose() {
    BaseMgr::Dispose();
    modelDict_.clear();
    ctrlDict_.clear();
    uiCtrlDict_.clear();
}

}  // namespace banyox
