// The one way to read and change the player's preferences, and the keeper of the two balances that the server owns.
//
// Every row of preferences_table.h gives this class its methods:
//
//   KeyCount(), SetKeyCount(3)   A change is announced on PreferencesDispatcher<T> under its key, and saved with the
//                                next batch. Writing the current value does nothing.
//   Life(), SaveLife()           Change a collection in place, then save it; that is announced on
//                                PreferencesDispatcher<Payload>. The accessor makes one that is absent.
//
// Before InitPreferences a value reads as zero, and anything else throws.
#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/dispatch/subscriber.h"
#include "framework/core/singleton/base_mgr.h"
#include "game/protocol/nullable.h"
#include "game/services/preferences/preferences.h"

namespace banyox {
struct BaseVO;
class BigInteger;
class TimerInfo;
}  // namespace banyox

namespace tarvok {

struct S2C_info;
struct S2C_update_credit;
struct S2C_update_usd;

class PreferencesMgr final : public BaseMgr<PreferencesMgr>, private Subscriber {
public:
    void Init() override;
    void StartUp() override;
    void DisposeBefore() override;
    void Dispose() override;

    // Takes the record and the balances from the login answer, then sends CtrlMsg::Preferences_Inited.
    void InitPreferences();

#define TARVOK_VALUE(Type, key, Property, initial) \
    Type Property() const;                         \
    void Set##Property(Type value);
#define TARVOK_BIG_NUMBER(key, Property) TARVOK_VALUE(BigInteger, key, Property, 0)
#define TARVOK_COLLECTION(Type, key, Property, initial) \
    Preferences::Type& Property();                      \
    void Save##Property();
    TARVOK_PREFERENCES(TARVOK_VALUE, TARVOK_BIG_NUMBER, TARVOK_COLLECTION)
#undef TARVOK_VALUE
#undef TARVOK_BIG_NUMBER
#undef TARVOK_COLLECTION

    // Saving. Changes are queued; a flush merges the queue into the pending payload and sends it. That happens every
    // five seconds, on a pause and before disposal. A payload that was refused goes out with the next flush.
    void AddToAutoDelaySaveList(const char* key, Json value);  // The key is one of PreferencesMsg.
    void Save(std::string_view key, Json value);               // Straight into the pending payload.
    void OnAutoDelaySave();
    void ImmediatelySendSave() { OnAutoDelaySave(); }
    bool SendSavePreferences();
    void ClearPreferencesDic();
    // Sends the whole record.
    bool SaveAll();

    // Ask the server to change a balance, naming the table cells that justify it; the balance moves when the server
    // answers. Requests that cannot be sent are kept in order until they can.
    void SaveCredit(int change, const BaseVO& vo, std::string_view fieldName);
    void UnsafeSaveCredit(int change, const BaseVO& vo);
    void SaveUSD(float change, const BaseVO& vo, std::string_view fieldName, const BaseVO& limitVo,
                 std::string_view limitFieldName, const BaseVO* totalVo = nullptr,
                 std::string_view totalFieldName = {});
    // [table name, row position, field name]
    static Json GetConfigPos(const BaseVO& vo, std::string_view fieldName);

    // Take a balance from the server and announce it as a ModelMsg, even when it is unchanged.
    void UpdateUSD(double value);
    void UpdateCredit(int value);

    double USD = 0;
    int credit = 0;  // Diamonds.
    // The very record that came with the first login. Reach into it only to test for or replace a collection.
    Nullable<Preferences> preferences;

private:
    struct QueuedValue {
        const char* key;
        Json value;
    };

    template <class T>
    void Change(const char* key, T& field, T value);
    void ChangeBigNumber(const char* key, std::optional<std::string>& field, const BigInteger& value);
    void SaveCollection(const char* key);

    void RequestBalanceChange(std::shared_ptr<const BaseC2SJsonProto> request);
    void SendBalanceRequests();
    void OnInfoResp(const S2C_info& message);
    void OnUSDUpdate(const S2C_update_usd& message);
    void OnCreditUpdate(const S2C_update_credit& message);

    Json pendingSave_ = Json::Object();
    std::vector<QueuedValue> autoDelaySaveList_;
    std::shared_ptr<TimerInfo> autoDelaySaveTimer_;
    bool wasSaveRefused_ = false;
    std::deque<std::shared_ptr<const BaseC2SJsonProto>> unsentBalanceRequests_;
};

}  // namespace tarvok
