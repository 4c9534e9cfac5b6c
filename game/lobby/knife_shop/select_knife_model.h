// The knife shop's catalogue by type, and the rules of unlocking. What the player owns is kept in the preferences.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/module/base_model.h"
#include "game/config/tables/level_tables.h"

namespace tarvok {

enum class KnifeType { king = 1, sweety = 2, christmas = 3 };

class SelectKnifeModel final : public BaseModel {
public:
    // Shared with the shop's cells, which show a change at their next refresh.
    using KnifeList = std::vector<std::shared_ptr<KnifeInfo>>;

    // The unlocked ids, oldest first; null while the record holds no list.
    const std::vector<int>* UnLockKnife() const;
    std::string GetKnifeIconPath(int id) const;
    // The row that prices the next unlock.
    const knifeSkinVO& GetUnlockSkinVO() const;
    bool KnifeTypeFullyUnlock(KnifeType type) const { return LockedKnives(type).empty(); }

    // Unlocks and equips a knife; false when it was unlocked already.
    bool UnLockKnifeEvent(int id);
    // Counts a purchase, then unlocks one of the type's locked knives, of which there must be one. Gives its id.
    int RandomUnLockKnife(KnifeType type);
    // Rebuilds the catalogue from the table and the record.
    void InitKnifesDic();

    std::vector<std::shared_ptr<const KnifeVO>> vOList;
    std::vector<KnifeType> types;  // In the order of their first rows.
    OrderedMap<KnifeType, KnifeList> knifeIdsDic;

private:
    void OnReadData() override;
    void AddListener() override;

    // Gives a new player the first knife.
    void StartBeforeEvent();
    bool IsInRecord(int id) const;
    KnifeList LockedKnives(KnifeType type) const;
};

}  // namespace tarvok
