#include "game/services/preferences/preferences.h"

#include "platform/base/json_fields.h"

namespace tarvok {
namespace {

// The record has more fields than a described struct may, so it is walked by its table.
template <class Record, class Visitor>
void ForEachPreference(Record& record, Visitor&& visit) {
#define TARVOK_VISIT(key, Property) visit(#key, record.key);
#define TARVOK_TYPED_VISIT(Type, key, Property, initial) TARVOK_VISIT(key, Property)
    TARVOK_PREFERENCES(TARVOK_TYPED_VISIT, TARVOK_VISIT, TARVOK_TYPED_VISIT)
#undef TARVOK_VISIT
#undef TARVOK_TYPED_VISIT
}

}  // namespace

Json Preferences::ToJson() const {
    Json::Object members;
    ForEachPreference(*this, platform::detail::FieldWriter{members});
    return members;
}

void Preferences::ReadJson(const Json& json) {
    if (!json.IsObject()) json.ThrowMisfit("an object");
    ForEachPreference(*this, [&]<class T>(std::string_view key, T& field) {
        // A null number must not make the whole login answer unreadable: it counts as missing.
        const Json* member = json.Find(key);
        if (std::is_arithmetic_v<T> && member && member->IsNull()) return;
        platform::detail::FieldReader{json}(key, field);
    });
}

std::optional<Json> Preferences::CollectionToJson(std::string_view key) const {
    std::optional<Json> contents;
    ForEachPreference(*this, [&](std::string_view name, const auto& field) {
        if constexpr (requires { field.has_value(); }) {
            if (name == key) contents = platform::ToJson(field);
        }
    });
    return contents;
}

}  // namespace tarvok
