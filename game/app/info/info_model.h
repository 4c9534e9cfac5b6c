// The latest player information from the server. InfoCtrl keeps it current, section by section.
#pragma once

#include "framework/core/module/base_model.h"
#include "game/protocol/records/info_sections.h"

namespace tarvok {

class InfoModel final : public BaseModel {
public:
    const Nullable<Basic>& basic() const { return infoData.basic; }
    const Nullable<Invite>& invite() const { return infoData.invite; }
    const Nullable<InviteWakeup>& wakeup() const { return infoData.invite_wakeup; }

    S2C_info_data infoData;

private:
    void OnInit() override { infoData = {}; }
};

}  // namespace tarvok
