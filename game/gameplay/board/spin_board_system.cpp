/*
 * Picks a board row when a level starts, and at each stage builds a looping tween sequence from
 * the stage's rotation rules. The sequence does not turn the board itself: it writes the current
 * speed into the level data, and Tick reads that speed each frame and rotates the board. Stopping
 * and continuing therefore have to deal with both the sequence and the stored speed. Init must
 * have run before a level or stage starts, since those handlers use the board without checking for
 * it.
 */
#include "game/gameplay/board/spin_board_system.h"

#include "framework/core/log/log_util.h"
#include "game/app/messages/game_play_msg.h"
#include "game/config/common_vo_static.h"
#include "game/config/tables/level_tables.h"
#include "game/gameplay/base/gameplay_const.h"
#include "game/gameplay/board/rotate_rule.h"
#include "game/lobby/shared/sprite_helper.h"
#include "game/lobby/shared/transform_const.h"
#include "game/services/preferences/preferences_mgr.h"
#include "platform/base/log.h"
#include "platform/base/time.h"

namespace tarvok {

void SpinBoardSystem::Init() {
    spinBoard = Create<SpinBoard>();
    // Emptied first, so that running Init again would not list each row twice.
    levelTypeSpinBoards = {};
    for (const auto& row : SpinBoardVOModel::Instance().GetList())
        levelTypeSpinBoards[static_cast<int>(LevelDataCtrl::GetLevelTypeByValue(row->boardType))].push_back(row);
}

void SpinBoardSystem::AddListener() {
    ListenGamePlay(GamePlayMsg::LevelStart, Bind(this, &SpinBoardSystem::OnLevelStart));
    ListenGamePlay(GamePlayMsg::StageStart, Bind(this, &SpinBoardSystem::OnStageStart));
    ListenGamePlay(GamePlayMsg::StageExtraLife, Bind(this, &SpinBoardSystem::OnStageExtraLife));
    ListenGamePlay(GamePlayMsg::StageWin, Bind(this, &SpinBoardSystem::StopBoard));
    ListenGamePlay(GamePlayMsg::KnifeOnSpinBoard, Bind(this, &SpinBoardSystem::OnKnifeOnSpinBoard));
    ListenGamePlay(GamePlayMsg::KnifeOnKnife, Bind(this, &SpinBoardSystem::StopBoard));
}

void SpinBoardSystem::Tick() {
    // The speed is in degrees per second: 90 over a frame of 0.02 seconds turns the board by 1.8
    // degrees.
    if (spinBoard) spinBoard->sceneObject->Rotate(levelData().CurrentSpinBoardSpeed * platform::Time::Delta());
}

std::shared_ptr<const SpinBoardVO> SpinBoardSystem::GetRandomSpinBoardConfigForCurrentLevel() const {
    const LevelType type = levelData().CurrentLevelType();
    const auto& boards = levelTypeSpinBoards[static_cast<int>(type)];
    // An empty list would also make the remainder below divide by zero.
    if (boards.empty()) throw Error(Format("The \"SpinBoard\" table has no board for a {0} level", NameOf(type)));

    // The division holds one board for a run of levels. With a gap of 5, level 12 gives turn 2; a
    // normal level with an offset of 3 makes that 5, and among 4 boards the row at index 1 is
    // used.
    size_t turn = levelData().CurrentLevelID() / CommonVOStatic::SpinBoardChangeGap;
    if (type == LevelType::Normal) turn += PreferencesMgr::Instance().SpinBoardOffset();
    const auto& row = boards[turn % boards.size()];
    LogUtil::LogFormat("[GamePlay.SpinBoardSystem] GetRandomSpinBoardConfigForCurrentLevel() SpinBoardID:{0}", row->id);
    return row;
}

void SpinBoardSystem::OnLevelStart() {
    // The row is stored as well as used here, because BoardStyle reads its colour and voice from
    // the level data and throws while none is set.
    const auto& row = levelData().CurrentSpinBoardConfig = GetRandomSpinBoardConfigForCurrentLevel();
    spinBoard->SetSpinBoardSprite(SpriteHelper::Instance().GetSprite(row->spritePath));
}

void SpinBoardSystem::OnStageStart() {
    spinBoard->OnStageStart();
    // The old sequence loops forever, so left alive it could go on writing speeds against the new
    // one. After a won stage StopBoard has left the speed at 0, and the board stands still through
    // the first delay.
    rotateSequence.Kill();
    rotateSequence = platform::Tweens::Sequence().SetTarget(*this);
    ExcuteRotateRule(SingleMotionVOModel::Instance().RequireVO(levelData().CurrentStageConfig().combineMotionID)->rule);
    // The delay leads every loop, and the speed stays as it is meanwhile.
    rotateSequence.SetLoops(platform::Tween::kForever).SetDelay(TimeConst::DelayScaleOutSpinBoardDuration);
}

void SpinBoardSystem::ExcuteRotateRule(std::string_view rules) {
    // Rules are appended in the order of the text. An empty text appends none, and the speed then
    // stays as it was.
    for (const std::string& rule : RotateRule::SplitRules(rules)) ParseOneRule(rule);
}

void SpinBoardSystem::ParseOneRule(std::string_view text) {
    const RotateRule rule = RotateRule::Parse(text);
    AddSequence(rule);
    platform::Log::Info(Format("ParseOneRule() fromSpeed: {0}, nextSpeed: {1}, accelerateDuration: {2}, duration: {3}",
                               rule.fromSpeed, rule.nextSpeed, rule.accelerateDuration, rule.duration));
}

// The rule is a copy, so the scaling stays in here and ParseOneRule logs the numbers as written in
// the table.
void SpinBoardSystem::AddSequence(RotateRule rule) {
    constexpr float kEndlessMark = -1;
    constexpr float kEndlessSeconds = 50000;
    // Table speeds are multiples of this: with a speedNum of 90, "0,1,0.5,3" climbs to 90 degrees
    // per second.
    const float unitSpeed = levelData().CurrentLevelConfig().speedNum;
    rule.fromSpeed *= unitSpeed;
    rule.nextSpeed *= unitSpeed;
    // A hold of -1 becomes 50000 seconds, nearly 14 hours, so rules placed after it are not
    // reached in ordinary play.
    if (rule.duration == kEndlessMark) rule.duration = kEndlessSeconds;
    rule.AppendTo(rotateSequence, Bind(this, &SpinBoardSystem::OnChangeSpeed));
}

void SpinBoardSystem::StopBoard() {
    // Pausing only stops new speeds from arriving; Tick would go on turning the board at the last
    // one, so it is set to 0 and kept for a continue.
    lastSpeed = std::exchange(levelData().CurrentSpinBoardSpeed, 0.f);
    rotateSequence.Pause();
}

void SpinBoardSystem::OnStageExtraLife() {
    LogUtil::LogFormat("[GamePlay.SpinBoardSystem] OnStageExtraLife() lastSpeed:{0}", lastSpeed);
    // Resuming is not enough on its own: during a hold the sequence sends no speed, and the board
    // would stand still until the next ramp.
    levelData().CurrentSpinBoardSpeed = lastSpeed;
    rotateSequence.Resume();
}

void SpinBoardSystem::OnKnifeOnSpinBoard() {
    spinBoard->CreateKnifeAtLocalPosition(TransformConst::KnifeLayer->Position());
}

}  // namespace tarvok
