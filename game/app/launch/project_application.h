// The game's application object. Enabling it fixes the run-time settings, registers and starts everything, and enters
// the start-up scene; a restart enables it again.
#pragma once

#include "framework/core/app/f_application.h"
#include "framework/core/singleton/base_mgr.h"

namespace tarvok {

class ProjectApplication final : public FApplication {
public:
    // Created on first use; empty once the application is quitting.
    static Handle<ProjectApplication> Instance();

    void Init() override;
    void Enable() override;

    // The display modes. These setters store the mode and apply it.
    bool IsHDMode() const { return isHDMode; }
    void SetIsHDMode(bool isOn);
    bool IsHFRMode() const { return isHFRMode; }
    void SetIsHFRMode(bool isOn);
    // These only apply it.
    void SetHighDefinitionMode(bool isOn);
    void SetHighFrameRateMode(bool isOn);
    // At the end of the frame, with the cameras off for one frame.
    void SetScreenResolution(float width, float height, bool isFullScreen);

    bool isNewInstall = false;  // This process is the first since the installation.

private:
    static void InitDefine();
    static void InitAppSetting();
    void InitSettingMode();
    static void InitPlugin();
    void StartUpGameMain() const;
    static Routine OnSetScreenResolution(float width, float height, bool isFullScreen);

    static inline constinit Handle<ProjectApplication> m_instance;
    bool isHDMode = true;
    bool isHFRMode = true;
};

// A manager with nothing in it, to try things out in; it is not registered.
class TestMgr final : public BaseComponentMgr<TestMgr> {};

}  // namespace tarvok
