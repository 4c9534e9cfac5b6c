/*
 * Lists the gift cards, books redeems and diamond conversions against the player's balances, and
 * reads the stored records back. A card has no table of its own: its id, counted from 1, yields
 * provider, value and price by arithmetic. Each booking handler checks the gifts switch first,
 * then charges, then writes its record if it makes one, and ends in Booked, which queues the
 * pushes. A handler refuses by throwing Refusal, which GameServer::Serve turns into an error
 * answer before anything is committed.
 */
#include "sandbox/server/cash/redeems.h"

#include <iterator>

#include "sandbox/server/account/balances.h"
#include "sandbox/server/account/info.h"
#include "sandbox/server/cash/cash_task.h"

namespace sandbox {
namespace {

// The catalogue is every provider's card in every value, and is the same in every country.
constexpr const char* kProviders[] = {"Amazon",       "Google play", "iTunes", "Playstation Network",
                                      "Steam Wallet", "Xbox Live"};
constexpr int kCardDollars[] = {5, 10, 25};
constexpr int kCardsPerProvider = std::ssize(kCardDollars);
// 3 values for 6 providers give the ids 1 to 18. An entry put anywhere but at the end of the
// providers, or any new value, renumbers cards.
constexpr int kCardCount = kCardsPerProvider * std::ssize(kProviders);

// No record ever leaves this status, since nothing is paid out.
constexpr int kStatusProcessing = 0;
// Older records stay in the table and are just left out of the list.
constexpr int kMaxListedRedeems = 200;

// The id must be in range, which RedeemGift checks. Card 5 gives (5 - 1) / 3 = 1, the second
// provider, "Google play".
const char* ProviderOf(int cardId) { return kProviders[(cardId - 1) / kCardsPerProvider]; }

// Card 5 gives (5 - 1) % 3 = 1, the second value, 10 dollars, so PriceOf makes it 20000 diamonds.
int DollarsOf(int cardId) { return kCardDollars[(cardId - 1) % kCardsPerProvider]; }

int PriceOf(int cardId) { return DollarsOf(cardId) * kDiamondsPerDollar; }

Json Card(int cardId) {
    return Json::Object{
        {"id", cardId},
        {"currency", "$"},
        {"type", "Gift Card"},
        {"credit", PriceOf(cardId)},
        {"amount", DollarsOf(cardId)},
    };
}

// The information comes last: it is what makes the redeem window draw the new balances.
Json Booked(Request& request, const std::vector<std::string>& sections) {
    PushBalances(request, request.Player());
    PushInfo(request, request.Player(), sections);
    // The answer is empty because the new state travels in the pushes queued above.
    return Json::Object();
}

}  // namespace

Json GetGiftList(Request&) {
    Json providers = Json::Array();
    // Visits the first card of each provider: 1, 4, 7 and so on to 16.
    for (int firstId = 1; firstId <= kCardCount; firstId += kCardsPerProvider) {
        Json cards = Json::Array();
        for (int id = firstId; id < firstId + kCardsPerProvider; ++id) cards.Push(Card(id));
        providers.Push(Json::Object{{"provider", ProviderOf(firstId)}, {"gifts", std::move(cards)}});
    }
    return Json::Object{{"gift_list", std::move(providers)}};
}

Json RedeemGift(Request& request) {
    RequireGiftsSwitch(request);
    const int cardId = request.Int("id");
    // Keeps the array lookups in bounds: id 19 would give provider index 6, one past the end.
    if (cardId < 1 || cardId > kCardCount) throw Refusal("UNKNOWN CARD");
    request.Player().Charge(kDiamonds, PriceOf(cardId));

    Json record = Card(cardId);
    // The catalogue sends the id as a number, while the record holds it as text.
    record["id"] = std::to_string(cardId);
    record["provider"] = ProviderOf(cardId);
    AddRedeem(request, "gifts", std::move(record));
    return Booked(request, {"basic", "gifts"});
}

Json RedeemCash(Request& request) {
    RequireGiftsSwitch(request);
    const double localAmount = request.Number("amount");
    // Cash is kept in dollars. At a rate of 20, a local amount of 100 is charged as 5 dollars.
    const double dollars = localAmount / request.rules.usdRate;
    const bool isCashTask = request.Flag("paypal_trial");
    // Runs before the charge, so a task that isn't earned refuses the redeem with the cash
    // untouched.
    if (isCashTask) CompleteCashTask(request, dollars);
    request.Player().Charge(kCash, dollars);

    AddRedeem(
        request, "redeem_cashes",
        Json::Object{
            {"diamond", 0}, {"USD", dollars}, {"amount", localAmount}, {"currency", request.rules.currencySymbol}});
    if (isCashTask) return Booked(request, {"basic", "redeem_cashes", "paypal_trial"});
    return Booked(request, {"basic", "redeem_cashes"});
}

Json ConvertDiamonds(Request& request) {
    RequireGiftsSwitch(request);
    // Read as a whole number but held as a double, so the division below keeps fractions: 500
    // diamonds make 0.25 dollars.
    const double diamonds = request.Int("credit");
    Account player = request.Player();
    player.Charge(kDiamonds, diamonds);
    player.Book(kCash, diamonds / kDiamondsPerDollar);

    Json answer = Booked(request, {"basic"});
    answer["USD"] = player.Balance(kCash);
    return answer;
}

Json RedeemCashConfig(const Rules& rules) {
    return Json::Object{
        {"country", rules.country},
        {"currency", rules.currencySymbol},
        {"currency_code", rules.currencyCode},
        {"diamond_rate", kDiamondsPerDollar / rules.usdRate},
        {"USD_rate", rules.usdRate},
    };
}

Json GiftsSection(const Request& request, const Account& player) { return ListRedeems(request, player, "gifts"); }

Json CashRedeemsSection(const Request& request, const Account& player) {
    return ListRedeems(request, player, "redeem_cashes");
}

void RequireGiftsSwitch(const Request& request) {
    if (!request.rules.giftsSwitch) throw Refusal("Function not open");
}

// The stamps overwrite fields of the same name in the record. ListRedeems finds it only under the
// same list name.
void AddRedeem(Request& request, std::string_view list, Json record) {
    record["time"] = request.now;
    record["status"] = kStatusProcessing;
    record["country"] = request.rules.country;
    request.db.Run("INSERT INTO redeems (account, list, record) VALUES (?, ?, ?)",
                   {request.Player().Id(), list, record.Dump()});
}

// Sorts by row id and not by the stamped time, which moves with the rules' clock offset.
Json ListRedeems(const Request& request, const Account& player, std::string_view list) {
    Json records = Json::Array();
    for (const SqlRow& row :
         request.db.Rows("SELECT record FROM redeems WHERE account = ? AND list = ? ORDER BY id DESC LIMIT ?",
                         {player.Id(), list, kMaxListedRedeems})) {
        records.Push(Json::Parse(row.Text("record")));
    }
    return records;
}

}  // namespace sandbox
