// Keeps `InfoModel` current from the login answer and every information answer, and announces what changed.
// Features read the model on `CtrlMsg::Info_Updated`; they never read those answers themselves.
#pragma once

#include "framework/core/module/base_ctrl.h"

namespace tarvok {

class InfoModel;
struct Basic;
struct S2C_info;
struct S2C_info_data;
struct S2C_invited;
struct S2C_reg_login;

class InfoCtrl final : public BaseCtrl {
public:
    static InfoCtrl& Instance();

    // Merges the answer's `extra_fields`.
    void UpdateInfo(const S2C_reg_login& loginMsg);
    void SendFirebaseTokenToServer();

private:
    void OnInit() override;
    void AddServerListener() override;

    void OnS2C_info(const S2C_info& message);
    void OnS2C_invited(const S2C_invited& message);
    // `raw` is the same record as it came, which alone tells an absent number from a zero.
    void Merge(const S2C_info_data& received, const Json& raw, bool announcesInvites);
    void MergeBasic(const Basic& received, const Json& raw);

    Handle<InfoModel> model;
};

}  // namespace tarvok
