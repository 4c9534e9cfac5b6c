#include "game/protocol/player_messages.h"

namespace tarvok {

void C2S_set_personal::SetData(const Personal& personal) {
    Data() = {.nick = personal.nick,
              .icon = personal.icon,
              .sex = personal.sex,
              .mobile = personal.mobile,
              .email = personal.email,
              .firebase_token = personal.firebase_token};
}

}  // namespace tarvok
