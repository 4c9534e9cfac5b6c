// The game's services on a fake socket, logged in with the answer that a test gives.
#pragma once

#include "framework/core/module/module_mgr.h"
#include "framework/net/messages/ws_net_dispatcher.h"
#include "game/app/info/info_model.h"
#include "game/app/login/login_model.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/protocol/login_messages.h"
#include "game/protocol/ws_net_mgr_register.h"
#include "game/services/channel/channel_mgr.h"
#include "game/services/preferences/preferences_mgr.h"
#include "tests/support/net_fixture.h"

namespace tarvok {

// Holds the login state and the two managers that the service tests use. Connect and Receive come
// from the base fixture; the listener below turns a received login answer into state that the
// managers can read.
class ServicesFixture : public test::NetFixture {
protected:
    ServicesFixture() {
        WSNetMgrRegister::AutoRegisterProtoType();
        WSNetDispatcher::Instance().AddListener(WSNetMsg::S2C_reg_login,
                                                BindUnowned([this](const BaseS2CJsonProto& message) {
                                                    login.loginData = Cast<const S2C_reg_login>(message).data;
                                                    // The basic data is handed to the info model as
                                                    // well, so code that reads either model finds it
                                                    // after the login.
                                                    info.infoData.basic = login.loginData->basic;
                                                    AppGlobal::IsLoginSucceed = true;
                                                }));
        for (IMgr* manager : std::initializer_list<IMgr*>{&channel, &prefs}) {
            manager->Init();
            manager->StartUp();
        }
    }

    // The order matters: the answer has to arrive over an open connection and fill loginData
    // before the preferences are taken from it. The default has an empty basic and no preferences.
    void Start(const std::string& loginData = R"({"basic":{}})") {
        Connect();
        Receive(R"({"type":"S2C_reg_login","data":)" + loginData + "}");
        prefs.InitPreferences();
    }
    static void Announce(MsgId id) { CtrlDispatcher::Instance().Dispatch(id); }

    // These initialisers run in the order of declaration and before the constructor's body, so
    // both models are registered by the time the managers start up.
    LoginModel& login = ModuleMgr::Instance().Add<LoginModel>();
    InfoModel& info = ModuleMgr::Instance().Add<InfoModel>();
    ChannelMgr& channel = ChannelMgr::Instance();
    PreferencesMgr& prefs = PreferencesMgr::Instance();
};

}  // namespace tarvok
