// The social network's app-event names, and the names and values of their parameters.
#pragma once

namespace tarvok::FBStatisticConst {

// The network recognises its predefined events by these exact texts, so one changed letter makes a
// different event. Go by the text and not by the constant's name: ACTIVATED_APP, for instance,
// sends the form activate_app behind the prefix fb_mobile_.
inline constexpr const char* EVENT_NAME_ACTIVATED_APP = "fb_mobile_activate_app";
inline constexpr const char* EVENT_NAME_DEACTIVATED_APP = "fb_mobile_deactivate_app";
inline constexpr const char* EVENT_NAME_SESSION_INTERRUPTIONS = "fb_mobile_app_interruptions";
inline constexpr const char* EVENT_NAME_TIME_BETWEEN_SESSIONS = "fb_mobile_time_between_sessions";
inline constexpr const char* EVENT_NAME_COMPLETED_REGISTRATION = "fb_mobile_complete_registration";
inline constexpr const char* EVENT_NAME_VIEWED_CONTENT = "fb_mobile_content_view";
inline constexpr const char* EVENT_NAME_SEARCHED = "fb_mobile_search";
inline constexpr const char* EVENT_NAME_RATED = "fb_mobile_rate";
inline constexpr const char* EVENT_NAME_COMPLETED_TUTORIAL = "fb_mobile_tutorial_completion";
inline constexpr const char* EVENT_NAME_PUSH_TOKEN_OBTAINED = "fb_mobile_obtain_push_token";
inline constexpr const char* EVENT_NAME_ADDED_TO_CART = "fb_mobile_add_to_cart";
inline constexpr const char* EVENT_NAME_ADDED_TO_WISHLIST = "fb_mobile_add_to_wishlist";
inline constexpr const char* EVENT_NAME_INITIATED_CHECKOUT = "fb_mobile_initiated_checkout";
inline constexpr const char* EVENT_NAME_ADDED_PAYMENT_INFO = "fb_mobile_add_payment_info";
inline constexpr const char* EVENT_NAME_PURCHASED = "fb_mobile_purchase";
// AchieveLevelEvent sends this one, with EVENT_PARAM_LEVEL as its single parameter.
inline constexpr const char* EVENT_NAME_ACHIEVED_LEVEL = "fb_mobile_level_achieved";
inline constexpr const char* EVENT_NAME_UNLOCKED_ACHIEVEMENT = "fb_mobile_achievement_unlocked";
// SpendCreditsEvent sends this one, with a sum, a content type and a content id.
inline constexpr const char* EVENT_NAME_SPENT_CREDITS = "fb_mobile_spent_credits";
// From here to AdClick the texts are capitalised words without a prefix, so a test for fb_mobile_
// does not pick out all events of this list.
inline constexpr const char* EVENT_NAME_CONTACT = "Contact";
inline constexpr const char* EVENT_NAME_CUSTOMIZE_PRODUCT = "CustomizeProduct";
inline constexpr const char* EVENT_NAME_DONATE = "Donate";
inline constexpr const char* EVENT_NAME_FIND_LOCATION = "FindLocation";
inline constexpr const char* EVENT_NAME_SCHEDULE = "Schedule";
inline constexpr const char* EVENT_NAME_START_TRIAL = "StartTrial";
inline constexpr const char* EVENT_NAME_SUBMIT_APPLICATION = "SubmitApplication";
inline constexpr const char* EVENT_NAME_SUBSCRIBE = "Subscribe";
inline constexpr const char* EVENT_NAME_AD_IMPRESSION = "AdImpression";
inline constexpr const char* EVENT_NAME_AD_CLICK = "AdClick";
// The streaming events have the prefix fb_sdk_, and the streaming parameters further down have
// none.
inline constexpr const char* EVENT_NAME_LIVE_STREAMING_START = "fb_sdk_live_streaming_start";
inline constexpr const char* EVENT_NAME_LIVE_STREAMING_STOP = "fb_sdk_live_streaming_stop";
inline constexpr const char* EVENT_NAME_LIVE_STREAMING_PAUSE = "fb_sdk_live_streaming_pause";
inline constexpr const char* EVENT_NAME_LIVE_STREAMING_RESUME = "fb_sdk_live_streaming_resume";
inline constexpr const char* EVENT_NAME_LIVE_STREAMING_ERROR = "fb_sdk_live_streaming_error";
inline constexpr const char* EVENT_NAME_LIVE_STREAMING_UPDATE_STATUS = "fb_sdk_live_streaming_update_status";
// Back to the prefix fb_mobile_; the text leaves out the word product that the constant's name
// has.
inline constexpr const char* EVENT_NAME_PRODUCT_CATALOG_UPDATE = "fb_mobile_catalog_update";

// Parameter keys start here. They belong inside the Json::Object given to SendFBEvent, while an
// event name is its first argument. Both kinds are plain const char*, so the compiler does not
// notice when one is used for the other.
inline constexpr const char* EVENT_PARAM_LIVE_STREAMING_PREV_STATUS = "live_streaming_prev_status";
inline constexpr const char* EVENT_PARAM_LIVE_STREAMING_STATUS = "live_streaming_status";
inline constexpr const char* EVENT_PARAM_LIVE_STREAMING_ERROR = "live_streaming_error";
inline constexpr const char* EVENT_PARAM_CURRENCY = "fb_currency";
inline constexpr const char* EVENT_PARAM_REGISTRATION_METHOD = "fb_registration_method";
// SpendCreditsEvent fills this with the text Coin or Credit, chosen from FBMoneyType.
inline constexpr const char* EVENT_PARAM_CONTENT_TYPE = "fb_content_type";
// The key fb_content is also the beginning of fb_content_type and fb_content_id, so keys have to
// be compared whole.
inline constexpr const char* EVENT_PARAM_CONTENT = "fb_content";
inline constexpr const char* EVENT_PARAM_CONTENT_ID = "fb_content_id";
inline constexpr const char* EVENT_PARAM_SEARCH_STRING = "fb_search_string";
inline constexpr const char* EVENT_PARAM_SUCCESS = "fb_success";
inline constexpr const char* EVENT_PARAM_MAX_RATING_VALUE = "fb_max_rating_value";
inline constexpr const char* EVENT_PARAM_PAYMENT_INFO_AVAILABLE = "fb_payment_info_available";
inline constexpr const char* EVENT_PARAM_NUM_ITEMS = "fb_num_items";
// AchieveLevelEvent stores the level here as a string, so level 12 travels as the text 12 and not
// as a number.
inline constexpr const char* EVENT_PARAM_LEVEL = "fb_level";
inline constexpr const char* EVENT_PARAM_DESCRIPTION = "fb_description";
// A parameter key, although its text begins with fb_mobile_ as many event names do.
inline constexpr const char* EVENT_PARAM_SOURCE_APPLICATION = "fb_mobile_launch_source";
// This and the next constant are values for a yes-or-no parameter, not keys. They are the texts 1
// and 0, not JSON booleans.
inline constexpr const char* EVENT_PARAM_VALUE_YES = "1";
inline constexpr const char* EVENT_PARAM_VALUE_NO = "0";
inline constexpr const char* EVENT_PARAM_AD_TYPE = "ad_type";
inline constexpr const char* EVENT_PARAM_ORDER_ID = "fb_order_id";
// The leading underscore and the capitals are part of the key. SpendCreditsEvent does not put it
// into its parameters; it passes the sum as a separate argument of SendFBEvent.
inline constexpr const char* EVENT_PARAM_VALUE_TO_SUM = "_valueToSum";
// Five label slots numbered from 0, so the fifth label is number 4.
inline constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_0 = "fb_product_custom_label_0";
inline constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_1 = "fb_product_custom_label_1";
inline constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_2 = "fb_product_custom_label_2";
inline constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_3 = "fb_product_custom_label_3";
inline constexpr const char* EVENT_PARAM_PRODUCT_CUSTOM_LABEL_4 = "fb_product_custom_label_4";
inline constexpr const char* EVENT_PARAM_PRODUCT_CATEGORY = "fb_product_category";
// The app-link keys are built from a platform and a field. iOS, iPhone and iPad each have their
// own URL, store id and app name, so filling the iOS key leaves the iPhone and iPad keys unset.
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IOS_URL = "fb_product_applink_ios_url";
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IOS_APP_STORE_ID = "fb_product_applink_ios_app_store_id";
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IOS_APP_NAME = "fb_product_applink_ios_app_name";
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPHONE_URL = "fb_product_applink_iphone_url";
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPHONE_APP_STORE_ID = "fb_product_applink_iphone_app_store_id";
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPHONE_APP_NAME = "fb_product_applink_iphone_app_name";
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPAD_URL = "fb_product_applink_ipad_url";
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPAD_APP_STORE_ID = "fb_product_applink_ipad_app_store_id";
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_IPAD_APP_NAME = "fb_product_applink_ipad_app_name";
// Android names the app by its package where the Apple keys use a store id.
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_ANDROID_URL = "fb_product_applink_android_url";
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_ANDROID_PACKAGE = "fb_product_applink_android_package";
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_ANDROID_APP_NAME = "fb_product_applink_android_app_name";
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_WINDOWS_PHONE_URL = "fb_product_applink_windows_phone_url";
// The Windows Phone key ends in app_id, without the word store that the Apple keys have.
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_WINDOWS_PHONE_APP_ID =
    "fb_product_applink_windows_phone_app_id";
inline constexpr const char* EVENT_PARAM_PRODUCT_APPLINK_WINDOWS_PHONE_APP_NAME =
    "fb_product_applink_windows_phone_app_name";

}  // namespace tarvok::FBStatisticConst
