// One page of the knife shop with its cells, and the roulette that runs over them when a knife is unlocked.
#pragma once

#include <vector>

#include "framework/core/module/module_mgr.h"
#include "framework/core/ui/g_ctrl.h"
#include "framework/foundation/containers/compatable_values.h"
#include "game/lobby/knife_shop/select_knife_model.h"
#include "game/ui_bindings/G002_selectionknif/bindings.h"

namespace tarvok {

struct UnLockTweenConst {
    // Seconds between two steps.
    static constexpr float startFlickerSpeed = 0.5f;
    static constexpr float decreaseFlickerSpeed = 0.1f;
    static constexpr float minFlickerSpeed = 0.1f;
    // Full rounds: the fewest, and one above the most.
    static constexpr int loopInterval[] = {2, 3};
};

// Shows a `KnifeInfo`, and equips it when touched.
class SelectKnifeItemGCtrl final : public GCtrl<UI::G002_selectionknif::com_knifeicon> {
public:
    using GCtrl::GCtrl;

    bool IsLocked() const { return info && !info->isUnlock; }
    bool IsEquipped() const;
    void OnFreshView() override;
    // The highlight alone.
    void SetSelectStatus(bool isLit);

private:
    void InitUI() override;
    void OnKnifeEvent();
    // Lit exactly when equipped, which takes the highlight off the cell that had it.
    void SetSelectStatus();

    const KnifeInfo* info = nullptr;  // Kept alive by `mData`.
};

class SelectKnifeListGCtrl final : public GCtrl<UI::G002_selectionknif::com_knifeList> {
public:
    using GCtrl::GCtrl;

    void ShowType(KnifeType type);
    // Runs over the locked cells and comes to rest on the equipped knife, which is the one just won.
    void StartUnLockTween(Action onEnd);

    KnifeType knifeTypeId = KnifeType::king;

private:
    void InitUI() override;
    void OnFreshView() override;
    void KnifeItemRenderer(int index, platform::ui::Panel& cell);

    int RandomLoopTimes() const;
    void RunTween();
    void EndTween();
    void DiposeTweenInfo() { roulette_ = {}; }

    struct Roulette {
        Action callback;
        std::vector<Handle<SelectKnifeItemGCtrl>> unlockLists;
        int times = 0;    // Steps left.
        float speed = 0;  // Seconds to the next step.
        size_t i = 0;     // The cell to light next.
        Handle<SelectKnifeItemGCtrl> beforeItem;
        int endflickerCount = 0;
    };

    Handle<SelectKnifeModel> model = GetModel<SelectKnifeModel>();
    CompatableValues<Handle<Object>, Owned<SelectKnifeItemGCtrl>> knifesItems{
        [](const Handle<Object>& cell) { return Create<SelectKnifeItemGCtrl>(cell); }};
    Roulette roulette_;
    bool endStatus = false;  // The highlight of the next flicker.
};

}  // namespace tarvok
