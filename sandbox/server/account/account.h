// One player's stored data. An Account holds no copy of it: every call reads or writes the store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "sandbox/server/account/currency.h"
#include "sandbox/server/store/database.h"

namespace sandbox {

using platform::Json;

// Players are numbered from 1 in the order of their first login.
using PlayerId = std::int64_t;

inline constexpr std::int64_t kSecondsPerHour = 3600;
inline constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;

// The server's days begin at midnight UTC.
constexpr std::int64_t DayOf(std::int64_t time) { return time / kSecondsPerDay; }

// Something with a daily limit or discount.
struct DailyCount {
    std::int64_t today = 0;
    std::int64_t lastTime = 0;
};

class Account {
public:
    Account(Database& db, PlayerId id) : db_(db), id_(id) {}

    PlayerId Id() const { return id_; }
    // Its row of the accounts table.
    SqlRow Row() const;

    double Balance(const Currency& currency) const;
    std::int64_t Diamonds() const { return Units(kDiamonds); }
    // Refuses a change that is not finite, or that would leave the balance below zero or beyond
    // what the client can hold.
    void Book(const Currency& currency, double change);
    // Like Book, for a cost; refuses one that is not at least the smallest unit.
    void Charge(const Currency& currency, double cost);

    Json Personal() const;
    void MergePersonal(const Json& changes);
    Json Preferences() const;
    void MergePreferences(const Json& changes);

    // What other players may see: {uid, nick, icon}, where `uid` is the public id.
    Json PublicProfile() const;

    DailyCount CountOf(std::string_view name, std::int64_t now) const;
    void CountOnce(std::string_view name, std::int64_t now);

private:
    std::int64_t Units(const Currency& currency) const;

    Database& db_;
    PlayerId id_;
};

}  // namespace sandbox
