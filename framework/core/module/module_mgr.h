// The registry that owns every model, controller and screen controller, each under its class's name.
#pragma once

#include <string>

#include "framework/core/module/base_ctrl.h"
#include "framework/core/module/base_model.h"
#include "framework/core/singleton/base_mgr.h"

namespace banyox {

// Every pass goes in registration order; an exception ends it and reaches the caller.
class ModuleMgr final : public BaseMgr<ModuleMgr> {
public:
    // A name that is taken keeps its place and gets the new module; the old one is dropped without disposal.
    void AddModel(std::string_view modelName, Owned<BaseModel> model);
    void AddCtrl(std::string_view ctrlName, Owned<BaseCtrl> ctrl);
    void AddUICtrl(std::string_view ctrlName, Owned<BaseUICtrl> uiCtrl);

    // Creates a module of any of the three kinds and registers it under its class's name.
    template <class Module>
    Module& Add() {
        Owned<Module> module = Create<Module>();
        Module& added = *module;
        if constexpr (std::derived_from<Module, BaseModel>) {
            AddModel(platform::TypeName<Module>(), std::move(module));
        } else if constexpr (std::derived_from<Module, BaseUICtrl>) {
            AddUICtrl(platform::TypeName<Module>(), std::move(module));
        } else {
            AddCtrl(platform::TypeName<Module>(), std::move(module));
        }
        return added;
    }
    template <class... Modules>
    void AddAll() {
        (Add<Modules>(), ...);
    }

    // Null, after an error line, when there is none. Screen controllers are reached only through their messages.
    BaseModel* GetModel(std::string_view modelName) const;
    BaseCtrl* GetCtrl(std::string_view ctrlName) const;
    // These throw an error that names the module instead.
    BaseModel& RequireModel(std::string_view modelName) const;
    BaseCtrl& RequireCtrl(std::string_view ctrlName) const;

    void ResetModel(std::string_view modelName);
    void ResetAllModel();
    // Tells every model that the configuration tables have been parsed.
    void ModuleReadData();

    void DisposeAllModel();
    // The controllers, then the screen controllers.
    void DisposeAllCtrl();
    void DisposeAllModule();
    // Drops the modules without disposing them.
    void Dispose() override;

private:
    OrderedMap<std::string, Owned<BaseModel>> modelDict_;
    OrderedMap<std::string, Owned<BaseCtrl>> ctrlDict_;
    OrderedMap<std::string, Owned<BaseUICtrl>> uiCtrlDict_;
};

// The model registered under its class's name. Throws an error that names it when there is none.
template <std::derived_from<BaseModel> T>
T& GetModel() {
    static const std::string name = platform::TypeName<T>();
    return Cast<T>(ModuleMgr::Instance().RequireModel(name));
}

// The same for a controller.
template <std::derived_from<BaseCtrl> T>
T& GetCtrl() {
    static const std::string name = platform::TypeName<T>();
    return Cast<T>(ModuleMgr::Instance().RequireCtrl(name));
}

}  // namespace banyox
