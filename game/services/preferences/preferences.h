// The player's progress, counters and flags. The server keeps the record: it arrives with the first login answer, and
// changes go back key by key through PreferencesMgr. The fields are listed in preferences_table.h.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/preferences/preferences_table.h"
#include "platform/base/prelude.h"

namespace tarvok {

// A claimed task reward.
struct TaskReward {
    int c = 0;    // The reward's type.
    int get = 0;  // Its amount.
};
BOOST_DESCRIBE_STRUCT(TaskReward, (), (c, get))

struct Preferences {
    using IdList = std::vector<int>;
    using TextList = std::vector<std::string>;
    using CountsById = OrderedMap<int, int>;
    using CountsByKey = OrderedMap<std::string, int>;
    // By task key, then by the target value as decimal text.
    using TaskClaims = OrderedMap<std::string, OrderedMap<std::string, TaskReward>>;

    // An absent collection is not an empty one: the knife shop seeds only what is absent.
#define TARVOK_VALUE(Type, key, Property, initial) Type key = initial;
#define TARVOK_BIG_NUMBER(key, Property) std::optional<std::string> key = "0";
#define TARVOK_COLLECTION(Type, key, Property, initial) std::optional<Type> key{initial};
    TARVOK_PREFERENCES(TARVOK_VALUE, TARVOK_BIG_NUMBER, TARVOK_COLLECTION)
#undef TARVOK_VALUE
#undef TARVOK_BIG_NUMBER
#undef TARVOK_COLLECTION

    Json ToJson() const;
    // A missing key keeps its value and an unknown one is ignored. Null makes a collection or a text absent, and a
    // number keep its value.
    void ReadJson(const Json& json);

    // The contents of the collection under that key; nothing for any other key.
    std::optional<Json> CollectionToJson(std::string_view key) const;
};

// The keys of change events and of the save payload, named as the record's fields.
namespace PreferencesMsg {
#define TARVOK_KEY(key, Property) inline constexpr const char* key = #key;
#define TARVOK_TYPED_KEY(Type, key, Property, initial) TARVOK_KEY(key, Property)
TARVOK_PREFERENCES(TARVOK_TYPED_KEY, TARVOK_KEY, TARVOK_TYPED_KEY)
#undef TARVOK_KEY
#undef TARVOK_TYPED_KEY
}  // namespace PreferencesMsg

namespace PreferencesConst {
inline constexpr float AutoDelaySaveTimeInterval = 5;  // Seconds.
}

}  // namespace tarvok
