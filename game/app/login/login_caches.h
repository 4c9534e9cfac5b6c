// What the login keeps on the device between runs: the player's id, the server's operation configuration and its game
// settings. A request names what the device already holds; the answer refreshes what has changed. Everything is
// stored as Base64 of AES-encrypted text, and whatever does not decode counts as absent.
#pragma once

#include <optional>
#include <string>

#include "game/protocol/login_messages.h"

namespace platform {
struct HttpResponse;
}

namespace tarvok {

class LoginCaches final : public Object {
public:
    // A timed statistics event is reported however long it took.
    static constexpr double kNoTimeLimit = 4294967295;

    // Before the request. A newer version of the application empties the configuration folder.
    static void CheckApkInstall();
    static void CreateDirectory();

    // For the request.
    static std::optional<std::string> GetLocalUid();
    static std::optional<std::string> CheckLocalWssGameConfig();  // The hash of a sound copy.
    std::optional<std::string> CheckLocalOperationConfig();       // Likewise.
    bool HasOperationConfig() const { return operationConfig != nullptr; }

    // From the answer. The first id stays for good.
    static void SetLocalUid(const std::string& uid);
    // Stores the answer's configuration, or puts the cached one into an answer that has none.
    void SetOperationConfig(S2C_reg_login_data& answer) const;
    // On a secure socket, where the settings come inside the answer.
    static void SetWssGameConfig(const S2C_reg_login_data& answer);
    // On a plain one, where they may need downloading. `onReady` runs unless the network has gone meanwhile.
    void SetGameConfig(const S2C_reg_login_data& answer, Action onReady);

private:
    static constexpr int maxSendConfigUrlTimes = 2;

    void SendDownConfig();
    void OnDownUpdateConfig(bool isError, const platform::HttpResponse& response);
    void DownloadInBackground();
    bool WriteServerConfigToLocal(const platform::HttpResponse& response) const;

    Nullable<Conf> operationConfig;
    std::string configCurrUrl;
    int sendConfigUrlTimes = 0;  // Over the whole run.
    Action onSettingsReady_;
};

}  // namespace tarvok
