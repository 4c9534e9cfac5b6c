/*
 * Plays typed rotation rules in a loop. Bars separate the rules and commas their fields; each rule
 * adds steps to a single sequence, whose callbacks only change speed, while OnUpdate turns the
 * board by that speed every frame.
 */
#include "game/gameplay/board/board_manager.h"

#include "game/gameplay/board/rotate_rule.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/text_input.h"

namespace tarvok {

namespace ui = platform::ui;

BoardManager::BoardManager(SceneObject& boardObject, ui::Button& start, ui::Button& stop, ui::TextInput& input,
                           ui::TextField& tip)
    : board(boardObject), startButton(start), stopButton(stop), field(input), tipText(tip) {}

void BoardManager::OnCreate() {
    startButton->onClick.Add(Bind(this, &BoardManager::OnStartClick));
    stopButton->onClick.Add(Bind(this, &BoardManager::OnStopClick));
    field->onSubmit.Add(Bind(this, [this] { OnEndEdit(field->Text()); }));
    tipText->SetText("");
}

void BoardManager::OnUpdate() { board->Rotate(speed); }

void BoardManager::OnStartClick() {
    // Two live sequences would both write speed, so the old one goes first.
    rotateSequence.Kill();
    if (field->Text().empty()) return tipText->SetText("Type a rule first");
    rotateSequence = platform::Tweens::Sequence().SetTarget(*this);
    for (const std::string& rule : RotateRule::SplitRules(field->Text())) ParseOneRule(rule);
    // Applies to the whole sequence, so after the last rule the first one follows again.
    rotateSequence.SetLoops(platform::Tween::kForever);
}

void BoardManager::OnStopClick() {
    rotateSequence.Kill();
    // Ending the sequence alone would leave the last speed in force and the board still turning.
    speed = 0;
}

void BoardManager::OnEndEdit(std::string_view text) {
    IsRuleCorrect(text);
    // Reached only when every rule has passed, since Reject throws; it clears the tip of an
    // earlier mistake.
    tipText->SetText("");
}

void BoardManager::IsRuleCorrect(std::string_view rules) {
    for (const std::string& rule : platform::Split(rules, '|')) {
        // A rule of "10,2,1" has three fields and is refused. Extra fields pass, and the numbers
        // themselves aren't examined here.
        if (platform::Split(rule, ',').size() < RotateRule::kFieldCount)
            Reject(Format("The rule \"{0}\" needs four fields", rule));
    }
}

void BoardManager::ParseOneRule(std::string_view rule) {
    platform::Log::Info(Format("ExcuteRotateRule() rule: {0}", rule));
    try {
        RotateRule::Parse(rule).AppendTo(rotateSequence, Bind(this, &BoardManager::OnChangeSpeed));
    } catch (const Error& error) {
        Reject(error.what());
    }
}

void BoardManager::Reject(const std::string& tip) {
    tipText->SetText(tip);
    throw Error(tip);
}

}  // namespace tarvok
