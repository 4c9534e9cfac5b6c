/*
 * Ties invited friends to their inviter, rewards both, and pays the inviter a tenth of the
 * diamonds the friends earn. Each friend has one row in referrals: EnterInviteCode creates it,
 * AccrueCommission raises its earned figure and CollectCommission its collected one. What is still
 * owed is not stored; FriendsOf works it out on each read, and collecting, the friend list and the
 * sections sent to the client all take it from there.
 */
#include "sandbox/server/social/referrals.h"

#include <algorithm>

#include "sandbox/server/account/balances.h"
#include "sandbox/server/account/info.h"
#include "sandbox/server/wire/game_settings.h"

namespace sandbox {
namespace {

constexpr double kInviterDollars = 0.5;
constexpr std::int64_t kCommissionPercent = 10;
// A friend who has neither played nor been woken for this long is asleep.
constexpr std::int64_t kActiveSeconds = kSecondsPerDay;

// The diamond rewards come from the tables, where the client reads them too.
constexpr int kInviteRewardRow = 1;
constexpr int kBeInvitedRewardRow = 5;

int InviterDiamonds(const GameSettings& settings) { return settings.StaticInt("AppCommon", kInviteRewardRow); }

int InviteeDiamonds(const GameSettings& settings) { return settings.StaticInt("Common", kBeInvitedRewardRow); }

// Rounds down, so 19 diamonds give 1. It has to be applied to the total earned: two gains of 5
// give 1 together, but nothing if each were taken alone.
std::int64_t CommissionOn(std::int64_t diamonds) { return diamonds * kCommissionPercent / 100; }

// One referral with the friend's account data joined in. Both collected and pending are the
// inviter's commission, not the friend's own diamonds.
struct Friend {
    Account account;
    std::string publicId;
    std::int64_t invitedAt;
    std::int64_t collected;
    std::int64_t pending;
    std::int64_t onlineSeconds;
    bool isActive;
};

// The one who has earned the most comes first.
std::vector<Friend> FriendsOf(const Request& request, const Account& inviter) {
    std::vector<Friend> friends;
    // The later of last_seen and woken counts, so waking friends makes them active for a day even
    // if they don't play.
    for (const SqlRow& row :
         request.db.Rows("SELECT referrals.*, public_id, online_seconds, MAX(last_seen, woken) AS last_active "
                         "FROM referrals JOIN accounts ON id = friend WHERE inviter = ? ORDER BY earned DESC, friend",
                         {inviter.Id()})) {
        // With 250 earned and 20 collected, 25 - 20 leaves 5 pending. A friend last active exactly
        // kActiveSeconds ago is already asleep.
        friends.push_back({
            .account = Account(request.db, row.Int("friend")),
            .publicId = row.Text("public_id"),
            .invitedAt = row.Int("time"),
            .collected = row.Int("collected"),
            .pending = CommissionOn(row.Int("earned")) - row.Int("collected"),
            .onlineSeconds = row.Int("online_seconds"),
            .isActive = request.now - row.Int("last_active") < kActiveSeconds,
        });
    }
    return friends;
}

void PushFriends(Request& request, const Account& inviter) {
    PushInfo(request, inviter, {"invite", "invite_wakeup", "rank_commision"});
}

// Pays in one currency only: dollars while the gifts switch is on, diamonds otherwise.
void RewardInviter(Request& request, Account inviter) {
    if (request.rules.giftsSwitch) {
        inviter.Book(kCash, kInviterDollars);
    } else {
        inviter.Book(kDiamonds, InviterDiamonds(request.settings));
    }
    PushBalances(request, inviter);
    PushFriends(request, inviter);
}

}  // namespace

Json EnterInviteCode(Request& request) {
    Account player = request.Player();
    // The friend is the key of the table, so a second inviter can't be stored. Testing first gives
    // the player a refusal and not a database error.
    if (WasInvited(request, player)) throw Refusal("ALREADY INVITED");
    // The column ignores case, so a code may be typed in either. No match gives 0, which is no
    // account's id.
    const PlayerId inviter = request.db.Number("SELECT id FROM accounts WHERE invite_code = ?", {request.Text("code")});
    if (inviter == 0) throw Refusal("UNKNOWN CODE");
    if (inviter == player.Id()) throw Refusal("OWN CODE");

    // The row must be there before RewardInviter pushes, so that figures read for the inviter
    // include the new friend.
    request.db.Run("INSERT INTO referrals (friend, inviter, time) VALUES (?, ?, ?)",
                   {player.Id(), inviter, request.now});
    const int reward = InviteeDiamonds(request.settings);
    player.Book(kDiamonds, reward);
    PushBalances(request, player);
    RewardInviter(request, Account(request.db, inviter));
    return Json::Object{{"invited", 1}, {"credit", reward}};
}

// Pushes nothing: the client sends the collect request right behind this one, and shows what its
// summary held before the answer to that.
Json WakeFriends(Request& request) {
    // Marks all of the caller's friends, awake or not, so none is asleep right after and
    // can_wakeup turns false.
    request.db.Run("UPDATE referrals SET woken = ? WHERE inviter = ?", {request.now, request.Player().Id()});
    return Json::Object();
}

Json CollectCommission(Request& request) {
    Account player = request.Player();
    // The list is complete before the first update, so the amount booked and the amount marked as
    // collected are the same figure.
    for (const Friend& invited : FriendsOf(request, player)) {
        player.Book(kDiamonds, static_cast<double>(invited.pending));
        // Adding what was paid brings pending to 0, so collecting twice in a row pays nothing the
        // second time.
        request.db.Run("UPDATE referrals SET collected = collected + ? WHERE friend = ?",
                       {invited.pending, invited.account.Id()});
    }
    PushBalances(request, player);
    PushFriends(request, player);
    return Json::Object();
}

Json GetFriendsInfo(Request& request) {
    const std::vector<std::string> wanted = request.Texts("uids");
    Json result = Json::Array();
    // Starts from the caller's own friends, so ids of other players are skipped. The answer is in
    // order of earnings, not in the order asked for.
    for (const Friend& invited : FriendsOf(request, request.Player())) {
        if (std::ranges::find(wanted, invited.publicId) == wanted.end()) continue;
        Json entry = invited.account.PublicProfile();
        entry["valid_online_time"] = invited.onlineSeconds;
        result.Push(std::move(entry));
    }
    return Json::Object{{"status", "ok"}, {"result", std::move(result)}};
}

// Reads the amounts from the same places as the payments, so the client shows what is really
// booked.
Json InviteConfig(const GameSettings& settings) {
    return Json::Object{
        {"credit", InviterDiamonds(settings)},
        {"USD", kInviterDollars},
        {"invited_credit", InviteeDiamonds(settings)},
    };
}

Json InviteSection(const Request& request, const Account& player) {
    Json ids = Json::Array();
    Json history = Json::Array();
    for (const Friend& invited : FriendsOf(request, player)) {
        ids.Push(invited.publicId);
        history.Push(Json::Object{{"time", invited.invitedAt}, {"uid", invited.publicId}});
    }
    return Json::Object{
        {"code", player.Row().Text("invite_code")},
        {"count", FriendCount(request, player)},
        {"friends", std::move(ids)},
        {"history", std::move(history)},
    };
}

Json WakeUpSection(const Request& request, const Account& player) {
    std::int64_t count = 0, collected = 0, pending = 0, active = 0;
    for (const Friend& invited : FriendsOf(request, player)) {
        ++count;
        collected += invited.collected;
        pending += invited.pending;
        active += invited.isActive ? 1 : 0;
    }
    // One sleeping friend is enough to allow waking. With no friends, 0 < 0 is false.
    return Json::Object{
        {"can_wakeup", active < count},
        {"summary", Json::Object{{"count", count}, {"total", collected}, {"pending", pending}, {"active", active}}},
    };
}

Json CommissionsSection(const Request& request, const Account& player) {
    Json entries = Json::Array();
    for (const Friend& invited : FriendsOf(request, player)) {
        Json entry = invited.account.PublicProfile();
        entry["commission"] = invited.collected;
        entry["pending_commission"] = Json::Object{{"credit", invited.pending}};
        entries.Push(std::move(entry));
    }
    return entries;
}

bool WasInvited(const Request& request, const Account& player) {
    // Selects the constant 1, since Number gives 0 when there is no row.
    return request.db.Number("SELECT 1 FROM referrals WHERE friend = ?", {player.Id()}) != 0;
}

std::int64_t FriendCount(const Request& request, const Account& player) {
    return request.db.Number("SELECT COUNT(*) FROM referrals WHERE inviter = ?", {player.Id()});
}

void AccrueCommission(Request& request, int diamonds) {
    // Capped so that no friend can run the inviter's figures past what the inviter's client can read.
    constexpr std::int64_t kMaxEarned = 10'000'000;
    // Only an invited player has a row to update; for others nothing comes back and nobody is
    // told. At the cap the total commission is 1000000 diamonds.
    const auto referral =
        request.db.FirstRow("UPDATE referrals SET earned = MIN(earned + ?, ?) WHERE friend = ? RETURNING inviter",
                            {diamonds, kMaxEarned, request.Player().Id()});
    if (referral) PushFriends(request, Account(request.db, referral->Int("inviter")));
}

}  // namespace sandbox
