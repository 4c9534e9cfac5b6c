// Makes the game's messages known to the WebSocket client.
#pragma once

namespace tarvok::WSNetMgrRegister {

// Registers every name of WSNetMsg with the class of that name.
void AutoRegisterProtoType();

}  // namespace tarvok::WSNetMgrRegister
