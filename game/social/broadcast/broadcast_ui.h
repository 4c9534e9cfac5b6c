// The ticker: a thin bar in which news lines scroll from right to left, two at a time. It opens when a line arrives
// and closes when the last has left.
#pragma once

#include <deque>
#include <optional>

#include "framework/core/module/base_model.h"
#include "framework/core/ui/screen_ctrl.h"
#include "game/protocol/social_messages.h"
#include "game/ui_bindings/CS607_broadcast/bindings.h"

namespace tarvok {

// The lines that are waiting, the highest priority first.
class BroadcastModel final : public BaseModel {
public:
    static constexpr float broadcastSpeed = 200;     // UI units a second.
    static constexpr float broadcastDistance = 250;  // The gap between two lines.

    // A line with no message is dropped.
    void AddBroadcast(const S2C_broadcast_data& data);
    // Takes the next line, as it is to be shown.
    std::optional<std::string> GetNewBroadcast();
    bool HasBroadcast() const { return !broadcastList.empty(); }

private:
    std::deque<S2C_broadcast_data> broadcastList;
};

class BroadcastUI final : public TypedUI<UI::CS607_broadcast::com_broadcast> {
public:
    explicit BroadcastUI(BaseUICtrl& ctrl) : TypedUI(ctrl, "BroadcastUI") {}

    bool IsClosing() const { return ui->com_broad->tra_broadcastClose->IsPlaying(); }

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Payload& args) override;
    void Update() override;

    void AddBroadcastMoveEvent();

    std::vector<Handle<platform::ui::TextField>> useTextFieldList;  // The moving texts, oldest first.
    bool isRunning_ = false;
};

class BroadcastUICtrl final : public ScreenCtrl<BroadcastUI> {
public:
    BroadcastUICtrl();

private:
    void AddListener() override;
    void AddServerListener() override;

    void AddBroadcast(const S2C_broadcast_data* line);
    void OpenIfLinesWait();
};

}  // namespace tarvok
