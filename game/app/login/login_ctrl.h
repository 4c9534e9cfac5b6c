// Takes the game from a closed socket to a logged-in connection, and back there after every loss of it. The first
// success is announced as `CtrlMsg::Login_Succeed`, every later one as `Login_ReloginSucceed`.
#pragma once

#include "framework/core/module/base_ctrl.h"

namespace tarvok {

class LoginCaches;
struct C2S_reg_login_data;
struct S2C_reg_login;
struct S2C_reg_login_data;

class LoginCtrl final : public BaseCtrl {
public:
    LoginCtrl();
    ~LoginCtrl() override;
    static LoginCtrl& Instance();

    // Whether an attempt was started. The login request goes out when the socket opens.
    bool ConnectLogin();
    // Starts the back-off afresh, without scheduling an attempt.
    void ResumeAutoReConnect();
    // Closes a connection that has gone quiet and announces it as lost, which starts the reconnection.
    void AbandonConnection();

private:
    void AddListener() override;
    void AddServerListener() override;

    void SendLoginReq();
    void InitLoginReq(C2S_reg_login_data& request);
    void OnLoginUnanswered();

    void OnLoginResp(const S2C_reg_login& message);
    void DelayLogin(double seconds);
    void OnLoginDelayEnd();
    bool IsComplete(const S2C_reg_login_data& answer) const;
    void RefuseAnswer(const S2C_reg_login& message);
    bool CheckApkUpdate(const S2C_reg_login& message);
    void LoginProcess(const S2C_reg_login& message);
    void LoginSucceed();

    void OnWSNetReConnectLogin();
    void OnConnectWebSocketException();
    void OnAppPauseFalse();
    void AutoReConnectLogin();
    void AttemptReConnect();

    Owned<LoginCaches> caches_;
    bool isAutoReConnecting = false;
    int autoReConnectTimes = 0;
    int autoReConnectDelayTime = 1;  // Seconds.
    bool isReLogin = false;
    bool isDelayLogin = false;  // The server asked us to stay away for a while.
    int loginTimes = 0;
    bool isWss = false;
};

}  // namespace tarvok
