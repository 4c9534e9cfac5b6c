/*
 * Reads and changes the two JSON records of a player. Preferences take whatever keys the client
 * sends, up to a limit per request, while personal data takes only the fields of a fixed list.
 * Both are saved by merging, so what a request leaves out keeps its stored value.
 */
#include "sandbox/server/account/profile.h"

#include "sandbox/server/social/referrals.h"

namespace sandbox {
namespace {

// Serves as the filter for changes and as the shape of a blank record. A field added here is
// missing from records that were stored before.
constexpr const char* kPersonalFields[] = {"nick", "icon", "sex", "mobile", "email", "firebase_token"};
constexpr std::size_t kMaxChangedKeys = 1000;
constexpr std::size_t kMaxPersonalFieldSize = 2048;

}  // namespace

Json SavePreferences(Request& request) {
    if (!request.data.IsObject() || request.data.Size() > kMaxChangedKeys) RefuseMalformed();
    request.Player().MergePreferences(request.data);
    return {};
}

Json GetPreferences(Request& request) {
    const Account player = request.Player();
    const std::string uid = TextOrEmpty(request.data, "uid");
    // A request without a uid means the caller's own account.
    if (!uid.empty() && uid != player.Row().Text("uid")) throw Refusal("NOT YOUR ACCOUNT");
    return Json::Object{{"preferences", player.Preferences()}};
}

Json SetPersonal(Request& request) {
    Json changes = Json::Object();
    for (const char* field : kPersonalFields) {
        if (request.data[field].IsNull()) continue;
        if (request.Text(field).size() > kMaxPersonalFieldSize) RefuseMalformed();
        changes[field] = request.Text(field);
    }
    request.Player().MergePersonal(changes);
    return Json::Object();
}

Json BlankPersonal() {
    Json personal = Json::Object();
    for (const char* field : kPersonalFields) personal[field] = "";
    return personal;
}

Json PersonalSection(const Request& request, const Account& player) {
    Json personal = player.Personal();
    // These members are added to the copy that was just read and are not stored with it.
    personal["invited"] = WasInvited(request, player) ? 1 : 0;
    personal["redeem_cnt"] = request.db.Number("SELECT COUNT(*) FROM redeems WHERE account = ?", {player.Id()});
    personal["redeem_email"] = "";
    return personal;
}

}  // namespace sandbox
