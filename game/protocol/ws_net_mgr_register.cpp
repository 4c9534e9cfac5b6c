// The one file in which the messages' JSON forms are compiled.
#include "game/protocol/ws_net_mgr_register.h"

#include "framework/net/socket/proto_types.h"
#include "game/protocol/cash_messages.h"
#include "game/protocol/channel_messages.h"
#include "game/protocol/login_messages.h"
#include "game/protocol/player_messages.h"
#include "game/protocol/preferences_messages.h"
#include "game/protocol/raffle_messages.h"
#include "game/protocol/social_messages.h"

namespace tarvok {

void WSNetMgrRegister::AutoRegisterProtoType() {
    WSNetMgr& client = WSNetMgr::Instance();
// One name serves twice: WSNetMsg::name is the text, tarvok::name the class. A listed name without
// a class stops the build here.
#define TARVOK_REGISTER_CLIENT(name) client.RegisterC2SProtoType(WSNetMsg::name, &WriteProtoAs<tarvok::name>);
#define TARVOK_REGISTER_SERVER(name) client.RegisterS2CProtoType(WSNetMsg::name, &ReadProtoAs<tarvok::name>);
    // The lists have no separators, so the macros bring their own semicolons. C2S_invited, for
    // one, becomes a registration of WSNetMsg::C2S_invited with WriteProtoAs<tarvok::C2S_invited>.
    TARVOK_CLIENT_MESSAGES(TARVOK_REGISTER_CLIENT)
    TARVOK_SERVER_MESSAGES(TARVOK_REGISTER_SERVER)
#undef TARVOK_REGISTER_CLIENT
#undef TARVOK_REGISTER_SERVER
}

}  // namespace tarvok
