// The gift-card catalogue and the lines of the wallet's lists.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace tarvok {

struct Gifts {
    int id = 0;
    std::string currency;
    std::string type;
    int credit = 0;     // The price in diamonds.
    double amount = 0;  // The card's value.
    int expire = 0;
};
BOOST_DESCRIBE_STRUCT(Gifts, (), (id, currency, type, credit, amount, expire))

struct DiamondTypeCardData {
    std::string provider;
    std::vector<Gifts> gifts;
};
BOOST_DESCRIBE_STRUCT(DiamondTypeCardData, (), (provider, gifts))

// A GiftRecordData with its time as text.
struct GiftRecordItemData {
    std::string id;
    std::string time;
    int status = 0;
    std::string country;
    std::string provider;
    std::string type;
    std::string currency;
    double amount = 0;
    int credit = 0;
};
BOOST_DESCRIBE_STRUCT(GiftRecordItemData, (), (id, time, status, country, provider, type, currency, amount, credit))

// A CashRecordData with its time as text.
struct CashRecordItemData {
    std::string time;
    int status = 0;
    int diamond = 0;
    double USD = 0;
    double amount = 0;
    std::string country;
    std::string currency;
};
BOOST_DESCRIBE_STRUCT(CashRecordItemData, (), (time, status, diamond, USD, amount, country, currency))

struct SpecCoinRecordData {
    int time = 0;  // Unix seconds.
    int status = 0;
    float coins = 0;
    double amount = 0;
    std::string country;
    std::string currency;
};
BOOST_DESCRIBE_STRUCT(SpecCoinRecordData, (), (time, status, coins, amount, country, currency))

struct SPEC_COINs_PP {
    int time = 0;
    std::string from;
    float change = 0;
    float amount = 0;
};
BOOST_DESCRIBE_STRUCT(SPEC_COINs_PP, (), (time, from, change, amount))

}  // namespace tarvok
