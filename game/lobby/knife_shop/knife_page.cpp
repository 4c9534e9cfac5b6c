/*
 * Fills the shop's cells from the model's catalogue and plays the unlock roulette over them. A
 * touched cell writes the new choice to the preferences and then refreshes its highlight from
 * there. The roulette gathers its cells, works out how many steps end on the winner, and lets
 * RunTween re-arm itself by timer until EndTween flickers that cell and reports back. The knife
 * must be unlocked and equipped in the model before the run starts, since the winner is recognised
 * by being equipped.
 */
#include "game/lobby/knife_shop/knife_page.h"

#include <algorithm>

#include "framework/core/timer/simple_timer.h"
#include "framework/core/timer/timer_util.h"
#include "framework/resources/media/audio_mgr.h"
#include "game/app/messages/ctrl_msg.h"
#include "game/lobby/shared/sprite_helper.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/base/random.h"

namespace tarvok {
namespace {

constexpr const char* kStepSound = "ChooseKnife";
constexpr int kEndFlickers = 6;
constexpr float kEndFlickerSeconds = 0.1f;
constexpr float kSilhouetteBrightness = -1;

}  // namespace

void SelectKnifeItemGCtrl::InitUI() { ui->onClick.Add(Bind(this, &SelectKnifeItemGCtrl::OnKnifeEvent)); }

bool SelectKnifeItemGCtrl::IsEquipped() const { return info && info->id == PreferencesMgr::Instance().SelectKnifeID(); }

void SelectKnifeItemGCtrl::OnFreshView() {
    info = mData.TryAs<KnifeInfo>();
    if (!info) return;
    ui->gld_knife->SetSprite(info->spritePath ? SpriteHelper::Instance().GetSprite(*info->spritePath) : nullptr);
    // A locked knife keeps its sprite but is darkened to a silhouette.
    ui->gld_knife->brightness = info->isUnlock ? 0 : kSilhouetteBrightness;
    ui->cont_knifeicon->SetSelectedIndex(info->isUnlock ? ui->Knifeicon_something : ui->Knifeicon_nothing);
    if (info->isUnlock) SetSelectStatus();
}

void SelectKnifeItemGCtrl::SetSelectStatus(bool isLit) {
    ui->cont_select->SetSelectedIndex(isLit ? ui->Select_select : ui->Select_noSelect);
}

void SelectKnifeItemGCtrl::SetSelectStatus() {
    // The message goes first, so that a cell which was the lit one already stays lit.
    if (IsEquipped()) ctrlDispatcher->Dispatch(CtrlMsg::Knife_Select, Handle<SelectKnifeItemGCtrl>(*this));
    SetSelectStatus(IsEquipped());
}

void SelectKnifeItemGCtrl::OnKnifeEvent() {
    // Locked knives cannot be equipped by touch, and touching the equipped one changes nothing.
    if (!info || IsLocked() || IsEquipped()) return;
    PreferencesMgr::Instance().SetSelectKnifeID(info->id);
    SetSelectStatus();
}

void SelectKnifeListGCtrl::InitUI() {
    ui->list_knife->itemRenderer = Bind(this, &SelectKnifeListGCtrl::KnifeItemRenderer);
}

void SelectKnifeListGCtrl::ShowType(KnifeType type) {
    knifeTypeId = type;
    OnFreshView();
}

void SelectKnifeListGCtrl::OnFreshView() {
    // A type without rows in the catalogue makes at() throw, so only types the model lists may be
    // shown.
    ui->list_knife->SetItemCount(static_cast<int>(model->knifeIdsDic.at(knifeTypeId).size()));
}

void SelectKnifeListGCtrl::KnifeItemRenderer(int index, platform::ui::Panel& cell) {
    knifesItems.Get(cell)->SetData(model->knifeIdsDic.at(knifeTypeId).at(index));
}

void SelectKnifeListGCtrl::StartUnLockTween(Action onEnd) {
    roulette_.speed = UnLockTweenConst::startFlickerSpeed;
    roulette_.callback = std::move(onEnd);
    for (const auto& [cell, item] : knifesItems.GetCompatable()) {
        // The winner no longer counts as locked by now, so it has to be let in through the
        // equipped test.
        if (item->IsLocked() || item->IsEquipped()) roulette_.unlockLists.emplace_back(*item);
    }
    roulette_.times = RandomLoopTimes();
    RunTween();
}

// Counts the steps that end on the winner. With four cells, the winner third and two rounds, this
// gives 3 + 2 * 4 = 11, and the eleventh lit cell is the third again. Without an equipped cell the
// run ends on the last one.
int SelectKnifeListGCtrl::RandomLoopTimes() const {
    const auto& cells = roulette_.unlockLists;
    const int rounds = platform::Random::Range(UnLockTweenConst::loopInterval[0], UnLockTweenConst::loopInterval[1]);
    const auto won = std::ranges::find_if(cells, [](const auto& item) { return item->IsEquipped(); });
    const int wonPosition = won == cells.end() ? 0 : static_cast<int>(won - cells.begin()) + 1;
    return wonPosition + rounds * static_cast<int>(cells.size());
}

void SelectKnifeListGCtrl::RunTween() {
    Roulette& run = roulette_;
    if (run.i >= run.unlockLists.size()) run.i = 0;
    if (run.beforeItem) run.beforeItem->SetSelectStatus(false);
    run.beforeItem = run.unlockLists.at(run.i);
    run.beforeItem->SetSelectStatus(true);
    // The last step leaves its cell lit and hands over to the flicker instead of arming another
    // timer.
    if (run.times < 2) return EndTween();

    TimerUtil::GlobalSimpleTimer().AddTimer(run.speed, Bind(this, &SelectKnifeListGCtrl::RunTween));
    ++run.i;
    --run.times;
    // Lowered after the timer was set, so the waits run 0.5, 0.4, 0.3, 0.2 and then 0.1 seconds
    // for the rest.
    run.speed = std::max(run.speed - UnLockTweenConst::decreaseFlickerSpeed, UnLockTweenConst::minFlickerSpeed);
    AudioMgr::Instance().PlayOnceEffect(kStepSound);
}

void SelectKnifeListGCtrl::EndTween() {
    roulette_.beforeItem->SetSelectStatus(std::exchange(endStatus, !endStatus));
    // Six repeats follow the first pass, so the highlight is set seven times over 0.6 seconds.
    if (roulette_.endflickerCount++ < kEndFlickers) {
        TimerUtil::GlobalSimpleTimer().AddTimer(kEndFlickerSeconds, Bind(this, &SelectKnifeListGCtrl::EndTween));
        return;
    }
    // Redraws the won knife without its silhouette and settles the highlight by what is equipped,
    // whatever the last flicker left.
    roulette_.beforeItem->OnFreshView();
    // Called before the reset, which would destroy it. It must not start another run itself, as
    // the reset would wipe that too.
    roulette_.callback();
    DiposeTweenInfo();
}

}  // namespace tarvok
