// The answer of a social sign-in.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

namespace banyox {

struct FirebaseUserInfo {
    bool isSuccess = false;
    std::optional<std::string> type;  // "facebook" or "google".
    std::optional<std::string> id, nick, icon, sex, mobile, email, firebase_token;
};
BOOST_DESCRIBE_STRUCT(FirebaseUserInfo, (), (isSuccess, type, id, nick, icon, sex, mobile, email, firebase_token))

}  // namespace banyox
