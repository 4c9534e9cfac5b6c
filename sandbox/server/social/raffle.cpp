/*
 * Hands out raffle tickets, draws the prizes and pays them. A draw passes through AdvanceDraw,
 * which the state, history and claim requests call first and which ticket requests reach through
 * AddTickets. The tables hold everything between requests: a row of entries is one account's
 * tickets in one draw, and RunDraw writes the rank and the prize into that same row. Claims, the
 * state and the history then read the prize from there and don't work it out again.
 */
#include "sandbox/server/social/raffle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "sandbox/server/account/balances.h"
#include "sandbox/server/cash/redeems.h"

namespace sandbox {
namespace {

// The percents of the table must add up to 100 (13 + 5 + 27 + 55), or RollRank could step past its
// end. A row pays either dollars or diamonds, and the code tells which by testing dollars > 0.
struct Prize {
    int percent;
    int dollars;
    int diamondsPerTicket;
};

// By placing. The chances are the fixed ones that the client shows to anyone who holds a ticket, so
// every entrant gets one roll, and further tickets only raise the consolation prize.
constexpr std::array<Prize, 4> kPrizes = {{{13, 3, 0}, {5, 2, 0}, {27, 1, 0}, {55, 0, 50}}};
// The placing that each row of the client's window shows.
constexpr std::array kRankOfRow = {2, 1, 3};

constexpr int kDiamondRewardType = 2;
constexpr int kCashRewardType = 3;

// Each pack has a daily counter of its own, so buying one pack doesn't make the others cheaper.
struct Pack {
    int price;
    int tickets;
    std::string_view dailyCount;
};

constexpr std::array<Pack, 3> kPacks = {
    {{100, 1, "raffle_pack0"}, {450, 5, "raffle_pack1"}, {800, 10, "raffle_pack2"}}};
// Each purchase of a pack takes 5 percent off the next one that day, up to 30 percent after six.
constexpr float kSaleRate = 0.05f;
constexpr float kSaleMax = 0.3f;

constexpr int kFreeTicketsPerDay = 1;
constexpr int kVideoTicketsPerDay = 5;
constexpr int kMinutesBetweenVideos = 2;
// Free and video tickets are counted under separate names, so taking one kind doesn't use up the
// other.
constexpr std::string_view kFreeCount = "raffle_free";
constexpr std::string_view kVideoCount = "raffle_video";

constexpr int kListedWinners = 50;

// Times are in seconds: a draw opened at 1000 is full at 1120 and due at 1180.
struct Draw {
    std::int64_t id;
    std::int64_t opened;

    std::int64_t FullTime() const { return opened + kRaffleFillSeconds; }
    std::int64_t RevealTime() const { return FullTime() + kRaffleRevealSeconds; }
};

// Ranks start at 1. The rank 0 of an entry not yet drawn wraps to a huge index, and at() throws.
const Prize& PrizeOf(int rank) { return kPrizes.at(static_cast<std::size_t>(rank - 1)); }

// The client's own arithmetic, mixed precision and all: the price charged must be the price shown.
double ShownPrice(const Pack& pack, std::int64_t boughtToday) {
    // Two packs at 450 bought today make the third cost 405. As a float, 0.05 is slightly too
    // large, so the product lands just under 405 and ceil brings it back to the whole number.
    const double discount = std::min(kSaleRate * static_cast<float>(boughtToday), kSaleMax);
    return std::ceil((1 - discount) * pack.price);
}

// A rank set in the rules replaces the roll, and no random number is used up.
int RollRank(Request& request) {
    if (request.rules.raffleRank) return *request.rules.raffleRank;
    int roll = request.random.Range(0, 100);
    // Each percent is taken off until the roll goes below zero. A roll of 15 leaves 2 after the
    // first row and -3 after the second, which is rank 2; a roll of 99 reaches -1 at rank 4.
    int rank = 1;
    while ((roll -= PrizeOf(rank).percent) >= 0) ++rank;
    return rank;
}

void RunDraw(Request& request, const Draw& draw) {
    // Rows has read the whole list before the loop starts, so the updates can't disturb it. The
    // order by account fixes who gets which roll.
    for (const SqlRow& entry :
         request.db.Rows("SELECT account FROM entries WHERE draw = ? ORDER BY account", {draw.id})) {
        const int rank = RollRank(request);
        // SQL multiplies by the tickets of the row: rank 4 with 3 tickets gets 150 diamonds, while
        // the other ranks get 0.
        request.db.Run(
            "UPDATE entries SET rank = ?, dollars = ?, diamonds = ? * tickets WHERE draw = ? AND account = ?",
            {rank, PrizeOf(rank).dollars, PrizeOf(rank).diamondsPerTicket, draw.id, entry.Int("account")});
    }
    // Without this mark, every later request would roll the same entries again.
    request.db.Run("UPDATE draws SET is_drawn = 1 WHERE id = ?", {draw.id});
}

// Runs the open draw when its time has come. Returns the draw that is open after that, if any.
std::optional<Draw> AdvanceDraw(Request& request) {
    // The latest row is enough: AddTickets opens a new draw only when the one before it has been
    // drawn.
    const auto row = request.db.FirstRow("SELECT * FROM draws ORDER BY id DESC LIMIT 1");
    if (!row || row->Int("is_drawn") != 0) return std::nullopt;

    const Draw draw{.id = row->Int("id"), .opened = row->Int("opened")};
    // A full draw still counts as open until its reveal time, and it runs at that very second.
    if (request.now < draw.RevealTime()) return draw;
    RunDraw(request, draw);
    return std::nullopt;
}

// Tickets count right up to the draw: the window may be some seconds behind, or a video just ending.
void AddTickets(Request& request, int tickets) {
    // A due draw has to run first, or these tickets would slip into it after its time.
    const std::optional<Draw> open = AdvanceDraw(request);
    const std::int64_t draw =
        open ? open->id : request.db.Number("INSERT INTO draws (opened) VALUES (?) RETURNING id", {request.now});
    // Draw and account form the table's key, so a second purchase adds to the existing row: 1
    // ticket and then 5 make 6.
    request.db.Run(
        "INSERT INTO entries (draw, account, tickets) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET tickets = tickets "
        "+ ?3",
        {draw, request.Player().Id(), tickets});
}

// Prizes wait for as long as it takes, and are claimed oldest first.
std::optional<SqlRow> UnclaimedPrize(const Request& request) {
    // The test on rank leaves out entries whose draw hasn't run yet.
    return request.db.FirstRow(
        "SELECT * FROM entries WHERE account = ? AND rank > 0 AND NOT is_claimed ORDER BY draw LIMIT 1",
        {request.Player().Id()});
}

void DescribeDraw(const Request& request, const std::optional<Draw>& draw, Json& state) {
    const double filled = draw ? static_cast<double>(request.now - draw->opened) / kRaffleFillSeconds : 0;
    // A draw opened 30 seconds ago is at 0.25. Waiting for the reveal, it stays at 1.
    state["progress"] = std::clamp(filled, 0.0, 1.0);
    // Without a draw, filled is 0, so the draw is never read here when there is none.
    state["reveal_time"] = filled >= 1 ? draw->RevealTime() : 0;
    // Draw ids start at 1, so 0 matches no entry and the count is 0.
    state["ticket"] = request.db.Number("SELECT tickets FROM entries WHERE draw = ? AND account = ?",
                                        {draw ? draw->id : 0, request.Player().Id()});

    // The client doubles these before it shows them.
    Json halfChances = Json::Object();
    for (std::size_t row = 0; row < kRankOfRow.size(); ++row) {
        // The first row shows rank 2: 5 / 200 is 0.025, which doubles to 0.05.
        halfChances["reward" + std::to_string(row + 1)] = PrizeOf(kRankOfRow[row]).percent / 200.0;
    }
    state["probability"] = std::move(halfChances);
}

// Uses the same query as ClaimPrize, so the prize shown is the one that the next claim pays. With
// no prize, last_reward is 0 and so are the amounts.
void DescribePrize(const Request& request, Json& state) {
    const std::optional<SqlRow> prize = UnclaimedPrize(request);
    const auto column = [&prize](std::string_view name) { return prize ? prize->Int(name) : 0; };
    state["last_reward"] = prize ? 1 : 0;
    state["rank"] = column("rank");
    state["credit"] = column("diamonds");
    state["USDs"] = column("dollars");
    state["reward_type"] = column("dollars") > 0 ? kCashRewardType : kDiamondRewardType;
}

void DescribeOffers(const Request& request, Json& state) {
    const Account player = request.Player();
    const DailyCount videos = player.CountOf(kVideoCount, request.now);
    state["is_free"] = player.CountOf(kFreeCount, request.now).today == 0 ? 1 : 0;
    state["last_ad_buy_time"] = videos.lastTime;
    state["ad_lefts"] = kVideoTicketsPerDay - videos.today;
    for (std::size_t pack = 0; pack < kPacks.size(); ++pack) {
        state["cur_buy_cnt" + std::to_string(pack)] = player.CountOf(kPacks[pack].dailyCount, request.now).today;
    }
}

}  // namespace

Json GetRaffleState(Request& request) {
    Json state = Json::Object{{"now", request.now}};
    // This goes first because it may run the draw, whose prize DescribePrize then has to find.
    DescribeDraw(request, AdvanceDraw(request), state);
    DescribePrize(request, state);
    DescribeOffers(request, state);
    return state;
}

// The list has a column for dollars only, so it leaves out the consolation prizes. The latest comes last.
Json GetRaffleHistory(Request& request) {
    AdvanceDraw(request);
    Json history = Json::Array();
    // The inner query picks the newest winners, the larger prizes first if the limit cuts through
    // a draw, and the outer one turns them around. Entries not yet drawn have 0 dollars and drop
    // out.
    for (const SqlRow& row :
         request.db.Rows("SELECT * FROM (SELECT * FROM entries JOIN draws ON id = draw WHERE dollars > 0 "
                         "ORDER BY draw DESC, dollars DESC LIMIT ?) ORDER BY draw, dollars, account",
                         {kListedWinners})) {
        const Draw draw{.id = row.Int("draw"), .opened = row.Int("opened")};
        const Json winner = Account(request.db, row.Int("account")).PublicProfile();
        history.Push(Json::Object{
            {"NO", draw.id},
            {"name", winner["nick"]},
            {"icon", winner["icon"]},
            {"country", request.rules.country},
            {"revealed_time", draw.RevealTime()},
            {"ticket", row.Int("tickets")},
            {"price", row.Int("dollars")},
        });
    }
    return Json::Object{{"history", std::move(history)}};
}

Json BuyTickets(Request& request) {
    RequireGiftsSwitch(request);
    const int index = request.Int("price_type");
    // The index comes from the client, so it is checked before it picks a pack.
    if (index < 0 || index >= std::ssize(kPacks)) throw Refusal("UNKNOWN PACK");

    const Pack& pack = kPacks[static_cast<std::size_t>(index)];
    Account player = request.Player();
    // The price uses the count before CountOnce raises it, so the day's first pack costs the full
    // price.
    player.Charge(kDiamonds, ShownPrice(pack, player.CountOf(pack.dailyCount, request.now).today));
    player.CountOnce(pack.dailyCount, request.now);
    AddTickets(request, pack.tickets);
    PushBalances(request, player);
    return Json::Object();
}

Json TakeFreeTicket(Request& request) {
    RequireGiftsSwitch(request);
    const bool isForVideo = request.Flag("ad");
    const std::string_view countName = isForVideo ? kVideoCount : kFreeCount;
    Account player = request.Player();
    const DailyCount taken = player.CountOf(countName, request.now);
    // The daily limit is tested before the wait, so a player who has used up all five videos is
    // told that, not to wait.
    if (taken.today >= (isForVideo ? kVideoTicketsPerDay : kFreeTicketsPerDay)) throw Refusal("NO TICKETS LEFT TODAY");
    // The next video counts from exactly 120 seconds after the last one.
    if (isForVideo && request.now < taken.lastTime + kMinutesBetweenVideos * 60) throw Refusal("NO VIDEO NOW");

    player.CountOnce(countName, request.now);
    AddTickets(request, 1);
    return Json::Object();
}

// Pays one prize per call; a player with several calls again for the next oldest.
Json ClaimPrize(Request& request) {
    AdvanceDraw(request);
    const std::optional<SqlRow> prize = UnclaimedPrize(request);
    if (!prize) throw Refusal("NOTHING TO CLAIM");

    Account player = request.Player();
    // One of the two amounts is always 0, so both can be booked without asking which kind of prize
    // it is.
    player.Book(kDiamonds, static_cast<double>(prize->Int("diamonds")));
    player.Book(kCash, static_cast<double>(prize->Int("dollars")));
    request.db.Run("UPDATE entries SET is_claimed = 1 WHERE draw = ? AND account = ?",
                   {prize->Int("draw"), player.Id()});
    PushBalances(request, player);
    // The window asks for the history only as it opens, and would miss the draw it has just shown.
    request.pushes.push_back({player.Id(), "S2C_common_raffle_history", GetRaffleHistory(request)});
    return Json::Object();
}

void AddRaffleConfig(Json& conf) {
    Json rewards = Json::Array();
    for (const Prize& prize : kPrizes) {
        // The size before the push gives the placing, 1 to 4. Chances are whole fractions here,
        // such as 0.13, unlike the halves in the state.
        rewards.Push(Json::Object{
            {"number", static_cast<int>(rewards.Size()) + 1},
            {"type", prize.dollars > 0 ? kCashRewardType : kDiamondRewardType},
            {"value", prize.dollars > 0 ? prize.dollars : prize.diamondsPerTicket},
            {"probability", prize.percent / 100.0},
        });
    }
    Json shop = Json::Array();
    for (const Pack& pack : kPacks) shop.Push(Json::Object{{"price", pack.price}, {"tickets", pack.tickets}});

    conf["reward"] = std::move(rewards);
    conf["shop"] = std::move(shop);
    conf["daily_free"] = kFreeTicketsPerDay;
    conf["sale_rate"] = kSaleRate;
    conf["sale_max"] = kSaleMax;
    conf["ad_cnt"] = kVideoTicketsPerDay;
    // Sent in minutes, while TakeFreeTicket converts to seconds.
    conf["ad_wait_time"] = kMinutesBetweenVideos;
}

}  // namespace sandbox
