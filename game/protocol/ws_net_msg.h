// The name of every message of the protocol, which is also the name of its class. The classes are in the
// *_messages.h files beside this one, each request next to its answer.
#pragma once

// clang-format off
#define TARVOK_CLIENT_MESSAGES(MESSAGE)         \
    MESSAGE(C2S_reg_login)                      \
    MESSAGE(C2S_heartbeat)                      \
    MESSAGE(C2S_preferences)                    \
    MESSAGE(C2S_adwords)                        \
    MESSAGE(C2S_ad_event)                       \
    MESSAGE(C2S_push)                           \
    MESSAGE(C2S_clear_push)                     \
    MESSAGE(C2S_set_personal)                   \
    MESSAGE(C2S_update_usd)                     \
    MESSAGE(C2S_update_credit)                  \
    MESSAGE(C2S_invited)                        \
    MESSAGE(C2S_info)                           \
    MESSAGE(C2S_invite_wakeup)                  \
    MESSAGE(C2S_invite_wakeup_collect)          \
    MESSAGE(C2S_daily_check_in)                 \
    MESSAGE(C2S_gift_list)                      \
    MESSAGE(C2S_credit2USD)                     \
    MESSAGE(C2S_redeem)                         \
    MESSAGE(C2S_redeem_cash)                    \
    MESSAGE(C2S_broadcast)                      \
    MESSAGE(C2S_ranking_v2)                     \
    MESSAGE(C2S_common_raffle_history)          \
    MESSAGE(C2S_common_raffle_pool_buy_ticket)  \
    MESSAGE(C2S_common_raffle_pool_free_ticket) \
    MESSAGE(C2S_get_common_raffle_reward)       \
    MESSAGE(C2S_common_raffle_extra_info)       \
    MESSAGE(C2S_verify_token)                   \
    MESSAGE(C2S_get_preference)                 \
    MESSAGE(C2S_consume_IAP_item)               \
    MESSAGE(C2S_friends_info)                   \
    MESSAGE(C2S_paypaltrial_reduce_time)        \
    MESSAGE(C2S_update_spec_coin)               \
    MESSAGE(C2S_redeem_spec_coin)               \
    MESSAGE(C2S_redeem_history)

// Not a mirror of the client list: S2C_unlogined and S2C_except have no request of the same name,
// and C2S_preferences, C2S_adwords, C2S_ad_event and C2S_clear_push have no answer of the same
// name. The order carries no meaning, but each line except the last must end in a backslash. A new
// message needs its line here or in the client list as well as its class: without the line its
// constant does not exist, and without the class the registration does not compile.
#define TARVOK_SERVER_MESSAGES(MESSAGE)         \
    MESSAGE(S2C_reg_login)                      \
    MESSAGE(S2C_unlogined)                      \
    MESSAGE(S2C_heartbeat)                      \
    MESSAGE(S2C_push)                           \
    MESSAGE(S2C_set_personal)                   \
    MESSAGE(S2C_update_usd)                     \
    MESSAGE(S2C_update_credit)                  \
    MESSAGE(S2C_except)                         \
    MESSAGE(S2C_invited)                        \
    MESSAGE(S2C_info)                           \
    MESSAGE(S2C_invite_wakeup)                  \
    MESSAGE(S2C_invite_wakeup_collect)          \
    MESSAGE(S2C_daily_check_in)                 \
    MESSAGE(S2C_gift_list)                      \
    MESSAGE(S2C_credit2USD)                     \
    MESSAGE(S2C_redeem)                         \
    MESSAGE(S2C_redeem_cash)                    \
    MESSAGE(S2C_broadcast)                      \
    MESSAGE(S2C_ranking_v2)                     \
    MESSAGE(S2C_common_raffle_history)          \
    MESSAGE(S2C_common_raffle_pool_buy_ticket)  \
    MESSAGE(S2C_common_raffle_pool_free_ticket) \
    MESSAGE(S2C_get_common_raffle_reward)       \
    MESSAGE(S2C_common_raffle_extra_info)       \
    MESSAGE(S2C_verify_token)                   \
    MESSAGE(S2C_get_preference)                 \
    MESSAGE(S2C_consume_IAP_item)               \
    MESSAGE(S2C_friends_info)                   \
    MESSAGE(S2C_paypaltrial_reduce_time)        \
    MESSAGE(S2C_update_spec_coin)               \
    MESSAGE(S2C_redeem_history)                 \
    MESSAGE(S2C_redeem_spec_coin)
// clang-format on

namespace tarvok::WSNetMsg {

// The # turns the name into text, so C2S_push becomes a constant C2S_push that holds "C2S_push".
// Renaming an entry therefore changes the text too. The constants are plain character pointers,
// and == between two of them compares addresses, not letters.
#define TARVOK_NAME(name) inline constexpr const char* name = #name;
// Both lists expand into this one namespace, so a name may stand just once across the two; a
// second entry would define its constant again and fail to compile. The prefixes C2S_ and S2C_
// keep a request apart from its answer.
TARVOK_CLIENT_MESSAGES(TARVOK_NAME)
TARVOK_SERVER_MESSAGES(TARVOK_NAME)
#undef TARVOK_NAME

}  // namespace tarvok::WSNetMsg
