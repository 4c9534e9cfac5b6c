// How far the connection to the game server, and the login over it, have come.
#pragma once

namespace banyox {

enum class WSNetState {
    None = 0,
    NoNetwork = 1,
    Connecting = 2,
    Connected = 3,
    Closed = 4,
    NetworkException = 5,
    Logining = 6,
    RequestConfiging = 7,
    LoginSuccess = 8,
    LoginFailed_MustDelay = 9,
    NeedUpdate = 10,
    MustUpdate = 11,
    SendLoginError = 12,
    PreferencesParseError = 13,  // A message could not be read before the game had started.
    ConfigParseError = 14,
};

}  // namespace banyox
