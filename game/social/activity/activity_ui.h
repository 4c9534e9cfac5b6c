// The list of running activities: check-in and invitations where they are switched on, then the game's pages on
// social networks. Each row leads to its activity.
#pragma once

#include "framework/core/module/base_model.h"
#include "framework/core/ui/g_ctrl.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/app/common/list_rows.h"
#include "game/ui_bindings/CS606_sprintActivity/bindings.h"

namespace tarvok {

struct ShareConfigVO;

class ActivityModel final : public BaseModel {
public:
    // With the gift switch on, the check-in promises cash.
    void UpdataActivityContent();

    std::vector<std::shared_ptr<const ShareConfigVO>> activityList;
    OrderedMap<std::string, std::string> activityContentDic;  // Introductions, by a row's `jump`.

private:
    void OnReadData() override;
    void InitActivityContentDic();
    void InitActivityList();
};

// Shows a `ShareConfigVO`.
class ActivityItemGCtrl final : public GCtrl<UI::CS606_sprintActivity::com_sprintActivityList> {
public:
    using GCtrl::GCtrl;

private:
    void AddListener() override;
    void OnFreshView() override;
    void OnLetGoEvent();
};

class ActivityUI : public TypedUI<UI::CS606_sprintActivity::com_sprintActivity> {
public:
    explicit ActivityUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "ActivityUI") {}

protected:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;

    ListRows<ActivityItemGCtrl> mActivitytems;
};

class ActivityUIReailze final : public ActivityUI {
public:
    using ActivityUI::ActivityUI;

private:
    void OnBind() override;
};

class ActivityUICtrl final : public ScreenCtrl<ActivityUIReailze> {
public:
    ActivityUICtrl();

private:
    void AddListener() override;
};

}  // namespace tarvok
