// A designer's tool for trying rotation rules on a bare board; the game does not use it. Its numbers are taken as
// written, and its speeds are degrees a frame.
#pragma once

#include <string_view>

#include "platform/base/prelude.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace platform::ui {
class Button;
class TextField;
class TextInput;
}  // namespace platform::ui

namespace tarvok {

class BoardManager final : public Component {
public:
    BoardManager(SceneObject& boardObject, platform::ui::Button& start, platform::ui::Button& stop,
                 platform::ui::TextInput& input, platform::ui::TextField& tip);

    // A bad rule is shown as the tip, and thrown.
    void OnStartClick();
    void OnStopClick();
    void OnEndEdit(std::string_view text);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void IsRuleCorrect(std::string_view rules);
    void ParseOneRule(std::string_view rule);
    void OnChangeSpeed(float newSpeed) { speed = newSpeed; }
    [[noreturn]] void Reject(const std::string& tip);

    Handle<SceneObject> board;
    Handle<platform::ui::Button> startButton;
    Handle<platform::ui::Button> stopButton;
    Handle<platform::ui::TextInput> field;
    Handle<platform::ui::TextField> tipText;
    float speed = 0;
    platform::Tween rotateSequence;
};

}  // namespace tarvok
