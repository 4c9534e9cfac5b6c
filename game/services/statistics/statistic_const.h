// The analytics event names. Reports already rely on the exact texts, so the few that differ from
// their constant's name, leading blanks included, stay as they are.
#pragma once

namespace tarvok::StatisticConst {

// Account and feedback.
inline constexpr const char* login_click_times = "login_click_times";
inline constexpr const char* phonenum_ui_click = "phonenum_ui_click";
// Separate from setting_ui_rate_btn_click further down; the two texts are counted apart.
inline constexpr const char* rateus_ui_click = "rateus_ui_click";
inline constexpr const char* feedback_ui_click = "feedback_ui_click";

// Knife shop.
inline constexpr const char* choose_knife_dimands_cost = "choose_knife_dimands_cost";
// The click and its _suc partner are two events. A prefix search for choose_knife_ad_click finds
// both, so a count of clicks needs the exact text.
inline constexpr const char* choose_knife_ad_click = "choose_knife_ad_click";
inline constexpr const char* choose_knife_ad_click_suc = "choose_knife_ad_click_suc";
inline constexpr const char* choose_knife_ui_click = "choose_knife_ui_click";
// Begins with the whole of choose_knife_ui_click, so these two also have to be told apart by exact
// text.
inline constexpr const char* choose_knife_ui_click_end_ui = "choose_knife_ui_click_end_ui";

// Level end and chests.
inline constexpr const char* win_ad_click = "win_ad_click";
// Success is spelled _suc in this group, but _success, _succeed or _complete in others, so no
// single suffix finds all the completed ads.
inline constexpr const char* win_ad_click_suc = "win_ad_click_suc";
inline constexpr const char* win_click_home = "win_click_home";
// The word order changes with the screen: win_click_nothanks, continue_ui_nothanks_click,
// chest_nothanks_click. A name can't be derived from another by swapping its first word.
inline constexpr const char* win_click_nothanks = "win_click_nothanks";
inline constexpr const char* lose_ad_click = "lose_ad_click";
inline constexpr const char* lose_ad_click_suc = "lose_ad_click_suc";
inline constexpr const char* lose_click_home = "lose_click_home";
inline constexpr const char* lose_click_restart = "lose_click_restart";
inline constexpr const char* continue_ad_click = "continue_ad_click";
inline constexpr const char* continue_ad_click_suc = "continue_ad_click_suc";
inline constexpr const char* continue_ui_nothanks_click = "continue_ui_nothanks_click";
inline constexpr const char* skip_level_ad_click = "skip_level_ad_click";
inline constexpr const char* skip_level_ad_click_suc = "skip_level_ad_click_suc";
inline constexpr const char* chest_open = "chest_open";
inline constexpr const char* chest_ad_click = "chest_ad_click";
inline constexpr const char* chest_ad_click_suc = "chest_ad_click_suc";
inline constexpr const char* chest_nothanks_click = "chest_nothanks_click";
// The numbers 2 to 5 each have a click and a _suc event, and there is no pair with the number 1.
// The names are fixed texts, not built from a number, so a further number needs two new constants.
inline constexpr const char* win_2_ad_click = "win_2_ad_click";
inline constexpr const char* win_2_ad_click_suc = "win_2_ad_click_suc";
inline constexpr const char* win_3_ad_click = "win_3_ad_click";
inline constexpr const char* win_3_ad_click_suc = "win_3_ad_click_suc";
inline constexpr const char* win_4_ad_click = "win_4_ad_click";
inline constexpr const char* win_4_ad_click_suc = "win_4_ad_click_suc";
inline constexpr const char* win_5_ad_click = "win_5_ad_click";
inline constexpr const char* win_5_ad_click_suc = "win_5_ad_click_suc";
// The number pairs in these names do not overlap: 30 appears in the first and 31 begins the
// second. Like the numbered win events, each pair of numbers has its own click and _suc constants.
inline constexpr const char* end_20_30_ad_click = "end_20_30_ad_click";
inline constexpr const char* end_20_30_ad_click_suc = "end_20_30_ad_click_suc";
inline constexpr const char* end_31_40_ad_click = "end_31_40_ad_click";
inline constexpr const char* end_31_40_ad_click_suc = "end_31_40_ad_click_suc";
inline constexpr const char* end_41_50_ad_click = "end_41_50_ad_click";
inline constexpr const char* end_41_50_ad_click_suc = "end_41_50_ad_click_suc";

// Gift cards and the seasonal activity.
inline constexpr const char* gpcard_ui_popup = "gpcard_ui_popup";
inline constexpr const char* gpcard_quest_ad_click = "gpcard_quest_ad_click";
inline constexpr const char* gpcard_quest_ad_click_suc = "gpcard_quest_ad_click_suc";
inline constexpr const char* christmas_main_ui_click = "christmas_main_ui_click";
inline constexpr const char* christmas_paypal_ui_click = "christmas_paypal_ui_click";
// The id is part of the event name and not a parameter. The list runs from 60001 to 60006, so
// another id needs another constant.
inline constexpr const char* id60001_exchange_suc = "id60001_exchange_suc";
inline constexpr const char* id60002_exchange_suc = "id60002_exchange_suc";
inline constexpr const char* id60003_exchange_suc = "id60003_exchange_suc";
inline constexpr const char* id60004_exchange_suc = "id60004_exchange_suc";
inline constexpr const char* id60005_exchange_suc = "id60005_exchange_suc";
inline constexpr const char* id60006_exchange_suc = "id60006_exchange_suc";

// Launch.
inline constexpr const char* os_arch = "os_arch";
inline constexpr const char* init_launcher_page = "init_launcher_page";
// The prefix new_user_ makes a second, independent event. This text contains all of
// init_launcher_page, so a substring search for the shorter name counts both.
inline constexpr const char* new_user_init_launcher_page = "new_user_init_launcher_page";
inline constexpr const char* launcher_time = "launcher_time";
// Unlike the other new_user_ names in this group, this one has no partner without the prefix. The
// capital R belongs to the text.
inline constexpr const char* new_user_onResume = "new_user_onResume";
inline constexpr const char* push_click = "push_click";
inline constexpr const char* push_receiver = "push_receiver";
inline constexpr const char* utm = "utm";
inline constexpr const char* init_loading_page = "init_loading_page";
inline constexpr const char* init_main_page = "init_main_page";
// Differs from launcher_time above, and is contained in new_user_loading_time below.
inline constexpr const char* loading_time = "loading_time";
inline constexpr const char* new_user_init_main_page = "new_user_init_main_page";
inline constexpr const char* new_user_loading_time = "new_user_loading_time";

// Connection.
inline constexpr const char* network_error = "network_error";
// The three names that begin with networkavailable write it as one word, while network_error does
// not share that prefix. A filter on networkavailable_ therefore leaves network_error out.
inline constexpr const char* networkavailable_connect_error = "networkavailable_connect_error";
// One word apart from networkavailable_delay, which is an event of its own.
inline constexpr const char* networkavailable_connect_delay = "networkavailable_connect_delay";
inline constexpr const char* networkavailable_delay = "networkavailable_delay";
// Request, success and fail are three separate names, so a success rate has to be worked out from
// the counts of two events.
inline constexpr const char* game_settings_url_request = "game_settings_url_request";
inline constexpr const char* game_settings_url_success = "game_settings_url_success";
inline constexpr const char* game_settings_url_fail = "game_settings_url_fail";

// Offline reward, raffle and invitations.
inline constexpr const char* offline_video_ad_btn_click = "offline_video_ad_btn_click";
// The constant ends in success and the text in succeed; search reports for the text.
inline constexpr const char* offline_video_ad_btn_click_success = "offline_video_ad_btn_click_succeed";
inline constexpr const char* raffle_buy_ticket_btn_click = "raffle_buy_ticket_btn_click";
inline constexpr const char* raffle_watch_more_people_btn_click = "raffle_watch_more_people_btn_click";
inline constexpr const char* invite_ui_invite_btn_click = "invite_ui_invite_btn_click";
// The text writes invitecode as one word, while the link events next to it keep invite_link as
// two.
inline constexpr const char* invite_ui_invite_code_copy_btn_click = "invite_ui_invitecode_copy_btn_click";
inline constexpr const char* invite_ui_invite_link_copy_btn_click = "invite_ui_invite_link_copy_btn_click";
inline constexpr const char* invite_ui_invite_link_input_btn_click = "invite_ui_invite_link_input_btn_click";
inline constexpr const char* invite_ui_invite_link_input_success = "invite_ui_invite_link_input_success";
// Here get stands between btn and click, so a search for btn_click misses this event although it
// finds the copy events above.
inline constexpr const char* invite_ui_distribution_btn_get_click = "invite_ui_distribution_btn_get_click";
inline constexpr const char* invite_ui_distribution_btn_get_success = "invite_ui_distribution_btn_get_success";
// The text mixes wakeUp and wakeup. A case-sensitive search for either spelling still finds the
// event, but a text typed in one case throughout does not match.
inline constexpr const char* wakeUp_ui_wakeup_btn_click = "wakeUp_ui_wakeup_btn_click";
inline constexpr const char* wakeUp_ui_wakeup_btn_click_success = "wakeUp_ui_wakeup_btn_click_success";

// Settings, information bar and check-in.
inline constexpr const char* setting_ui_signin_account_btn_click = "setting_ui_signin_account_btn_click";
// Reports show this event as setting_ui_signin_account_click. That is only btn_ away from the text
// of the sign-in constant above, so check which of the two a report means.
inline constexpr const char* setting_ui_bind_mobile_btn_click = "setting_ui_signin_account_click";
inline constexpr const char* setting_ui_rate_btn_click = "setting_ui_rate_btn_click";
inline constexpr const char* setting_ui_feedback_btn_click = "setting_ui_feedback_btn_click";
// The coin and diamond texts begin with basicInfo_, in the singular and with a capital I.
inline constexpr const char* basicInfo_coin_btn_click = "basicInfo_coin_btn_click";
inline constexpr const char* basicInfo_diamond_btn_click = "basicInfo_diamond_btn_click";
// The constant says basicInfos and the text begins with sbasicInfo, so a prefix filter on
// basicInfo_ returns the coin and diamond clicks but not this one.
inline constexpr const char* basicInfos_cash_btn_click = "sbasicInfo_cash_btn_click";
inline constexpr const char* checkin_ui_checkin_btn_click = "checkin_ui_checkin_btn_click";
inline constexpr const char* checkin_ui_checkin_btn_click_failed = "checkin_ui_checkin_btn_click_failed";
// The word video stands before failed, so a prefix search for checkin_ui_checkin_btn_click_failed
// does not include this event. A search for checkin_ui_checkin_btn_click includes the plain click
// and both failures.
inline constexpr const char* checkin_ui_checkin_btn_click_video_failed = "checkin_ui_checkin_btn_click_video_failed";

// Ads and sharing.
inline constexpr const char* new_user_video_ad_play = "new_user_video_ad_play";
// Play and complete are separate events, each with a twin without new_user_ below.
inline constexpr const char* new_user_video_ad_complete = "new_user_video_ad_complete";
inline constexpr const char* new_user_interstitial_ad_show = "new_user_interstitial_ad_show";
inline constexpr const char* new_user_share = "new_user_share";
inline constexpr const char* video_ad_play = "video_ad_play";
inline constexpr const char* video_ad_complete = "video_ad_complete";
inline constexpr const char* interstitial_ad_show = "interstitial_ad_show";
// A very short text that is also part of new_user_share and paypaltrial_share; only an exact match
// isolates it.
inline constexpr const char* share = "share";

// Trial cash and store cards.
inline constexpr const char* paypaltrial_share = "paypaltrial_share";
inline constexpr const char* paypaltrial_ad_click = "paypaltrial_ad_click";
// Success is written out in this group, where the level-end events have _suc.
inline constexpr const char* paypaltrial_ad_success = "paypaltrial_ad_success";
inline constexpr const char* paypaltrial_entry_click = "paypaltrial_entry_click";
inline constexpr const char* paypaltrial_redeem = "paypaltrial_redeem";
// The prefix googleplayCard_ is distinct from gpcard_ in the gift-card group, so a filter on one
// does not return the other.
inline constexpr const char* googleplayCard_ad_click = "googleplayCard_ad_click";
inline constexpr const char* googleplayCard_ad_success = "googleplayCard_ad_success";
inline constexpr const char* googleplayCard_ui_popup_level = "googleplayCard_ui_popup_level";

// The SDK's own ad counters.
inline constexpr const char* video_sdk_request = "video_sdk_request";
inline constexpr const char* video_sdk_impression = "video_sdk_impression";
// Only the video counters have a rewarded event; the interstitial and banner counters stop at
// request, impression and click.
inline constexpr const char* video_sdk_rewarded = "video_sdk_rewarded";
inline constexpr const char* video_sdk_click = "video_sdk_click";
inline constexpr const char* interstitial_sdk_request = "interstitial_sdk_request";
inline constexpr const char* interstitial_sdk_impression = "interstitial_sdk_impression";
// The text starts with a blank, unlike the two interstitial counters above it, so a prefix filter
// on interstitial_sdk_ leaves the clicks out.
inline constexpr const char* interstitial_sdk_click = " interstitial_sdk_click";
// All three banner texts start with a blank. Trimming them would split each counter into an old
// and a new event.
inline constexpr const char* banner_sdk_request = " banner_sdk_request";
inline constexpr const char* banner_sdk_impression = " banner_sdk_impression";
inline constexpr const char* banner_sdk_click = " banner_sdk_click";

}  // namespace tarvok::StatisticConst
