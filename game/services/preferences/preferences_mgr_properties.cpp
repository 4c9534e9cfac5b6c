// PreferencesMgr: the properties. A change is queued before it is announced, so that a listener can neither lose it by
// throwing nor have its own later write overtaken by it.
#include "framework/core/dispatch/preferences_dispatcher.h"
#include "framework/foundation/numbers/big_integer.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/base/json_fields.h"

namespace tarvok {
namespace {

// Absent and empty text both read as the default BigInteger, so the text is parsed only when there
// is some.
BigInteger ToBigInteger(const std::optional<std::string>& digits) {
    return digits && !digits->empty() ? BigInteger(*digits) : BigInteger();
}

template <class T>
T& MadeIfAbsent(std::optional<T>& collection) {
    // A collection that is present is returned as it is, even when empty. The reference points
    // into the record, so changes made through it are changes to the record.
    return collection ? *collection : collection.emplace();
}

}  // namespace

template <class T>
void PreferencesMgr::Change(const char* key, T& field, T value) {
    // An equal value is neither queued nor announced. Going from 3 to 5 sets the field to 5,
    // queues 5 and announces 3 as old and 5 as new.
    if (field == value) return;
    ChangeValue<T> change{.oldValue = std::exchange(field, value), .newValue = value};
    AddToAutoDelaySaveList(key, platform::ToJson(value));
    PreferencesDispatcher<T>::Instance().Dispatch(key, std::move(change));
}

void PreferencesMgr::ChangeBigNumber(const char* key, std::optional<std::string>& field, const BigInteger& value) {
    BigInteger oldValue = ToBigInteger(field);
    // Compared as numbers, not as text, so an absent field and a default BigInteger count as
    // equal.
    if (oldValue == value) return;
    field = value.ToString();
    AddToAutoDelaySaveList(key, *field);
    PreferencesDispatcher<BigInteger>::Instance().Dispatch(key, {std::move(oldValue), value});
}

void PreferencesMgr::SaveCollection(const char* key) {
    // Only the key: the contents are taken when the batch is sent.
    AddToAutoDelaySaveList(key, nullptr);
    // The announcement carries no contents either; a listener reads them through the accessor.
    PreferencesDispatcher<Payload>::Instance().Dispatch(key, {});
}

// Before the record arrives a getter gives Type{}, not the table's default: Level() reads 0 rather
// than 1, and Coin() 0 rather than 500. The setters dereference the record, so they need
// InitPreferences first.
#define TARVOK_VALUE(Type, key, Property, initial)                                            \
    Type PreferencesMgr::Property() const { return preferences ? preferences->key : Type{}; } \
    void PreferencesMgr::Set##Property(Type value) { Change(PreferencesMsg::key, preferences->key, std::move(value)); }

#define TARVOK_BIG_NUMBER(key, Property)                                    \
    BigInteger PreferencesMgr::Property() const {                           \
        return preferences ? ToBigInteger(preferences->key) : BigInteger(); \
    }                                                                       \
    void PreferencesMgr::Set##Property(BigInteger value) {                  \
        ChangeBigNumber(PreferencesMsg::key, preferences->key, value);      \
    }

// Even the accessor creates an absent collection, so merely reading UnlockKnifeRecord() ends its
// absence. Code that must tell absent from empty has to test the field in preferences before
// calling it.
#define TARVOK_COLLECTION(Type, key, Property, initial)                                      \
    Preferences::Type& PreferencesMgr::Property() { return MadeIfAbsent(preferences->key); } \
    void PreferencesMgr::Save##Property() {                                                  \
        MadeIfAbsent(preferences->key);                                                      \
        SaveCollection(PreferencesMsg::key);                                                 \
    }

// Defines the methods for every row of the table, and by using Change also instantiates it for
// each value type. The three macros must match the signatures that the header declares from the
// same table.
TARVOK_PREFERENCES(TARVOK_VALUE, TARVOK_BIG_NUMBER, TARVOK_COLLECTION)

}  // namespace tarvok
