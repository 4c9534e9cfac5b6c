// What shows a diamond or cash drop: a number that floats up, and five icons that fly to the balance. Each drop has
// its own two windows.
#pragma once

#include <array>
#include <span>

#include "framework/core/module/base_model.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/ui_bindings/G012_number/bindings.h"
#include "game/ui_bindings/G013_flyDiamond/bindings.h"

namespace tarvok {

enum class FlyNumberType { Cash = 0, Diamond = 1 };

struct FlyNumberInfo {
    FlyNumberType type = FlyNumberType::Cash;
    int diamond = 0;
    float cash = 0;
};

using FlyPropertyType = FlyNumberType;
using FlyPropertyInfo = FlyNumberInfo;

// Where drops appear, on the UI root.
Vec2 DropPosition();

// Flies the icons from there, one shortly after the other. Gives the tweens, of which the last ends last.
std::vector<platform::Tween> FlyIcons(std::span<const Handle<platform::ui::Image>> icons, Vec2 end);

class FlyNumberModel final : public BaseModel {};
class FlyPropertyModel final : public BaseModel {};

class FlyNumberUI final : public TypedUI<UI::G012_number::com_flyNumber> {
public:
    explicit FlyNumberUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "FlyNumberUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;
};

// Closes itself when its icons have arrived.
class FlyPropertyUI final : public TypedUI<UI::G013_flyDiamond::com_flyProperty> {
public:
    explicit FlyPropertyUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "FlyPropertyUI") {}

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const Payload& args) override;

    std::array<Handle<platform::ui::Image>, 5> diamondGraphs;
    std::array<Handle<platform::ui::Image>, 5> cashGraphs;
};

class FlyNumberUICtrl final : public MultiScreenCtrl<FlyNumberUI> {
public:
    FlyNumberUICtrl();

    void CloseUI(const Payload&) override { CloseAll(); }

private:
    void AddListener() override;
};

class FlyPropertyUICtrl final : public MultiScreenCtrl<FlyPropertyUI> {
public:
    FlyPropertyUICtrl();

    void CloseUI(const Payload&) override { CloseAll(); }
};

}  // namespace tarvok
