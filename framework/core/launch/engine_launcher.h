// The framework's first code. Adding this component to "[Launcher]" sets up logging, the log viewer and the event
// system, reads the application information and calls the game's main entry, all within that call.
#pragma once

#include "framework/core/singleton/singleton_component.h"
#include "platform/base/prelude.h"

namespace banyox {

class LogViewer;

class EngineLauncher final : public SingletonComponentSimple<EngineLauncher> {
public:
    // Empty unless `LauncherConst::IsShowLogViewer` was on at launch.
    static inline constinit Handle<banyox::LogViewer> LogViewer;

    // Call before the launcher is created.
    static void SetEnterAppMainFunc(Action action);

    // The launch without the log set-up and the event system.
    void StartLauncher() { StartLauncherProcess(); }
    void StartLauncherProcess();

private:
    void OnCreate() override;
    void InitLog();
};

}  // namespace banyox
