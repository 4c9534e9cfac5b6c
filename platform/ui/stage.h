// The UI as a whole: its root, how that is scaled to the screen and drawn, and what it does with input.
#pragma once

#include <memory>

#include "platform/ui/panel.h"

namespace platform {
class AudioClip;
class Camera;
class SceneObject;
class Sprite;
}  // namespace platform

namespace platform::ui {

class TextInput;
class TouchRouter;

class Stage final : public Object {
public:
    Stage();
    ~Stage() override;
    static Stage& Instance();

    // Covers the screen; its local space is design pixels.
    Panel& Root();
    // Both are made when they are missing. Destroying the stage's object disposes everything on the stage.
    SceneObject& StageObject();
    Camera& StageCamera();
    // The root is scaled so that this size just fits the screen, and is longer on the other side.
    void SetDesignSize(Vec2 size);

    // The widget that a touch at this global point would land on; null when it would reach the world.
    Widget* HitTest(Vec2 global);
    // Whether a finger is down on a widget, or the pointer is over one.
    bool IsTouchOnUI();

    // The input that typing goes to; null for none.
    TextInput* Focus() const;
    void SetFocus(TextInput* input);

    // Makes `icon` follow the finger that is down, and sends `data` to the `onDrop` of the widget it is let go over.
    // Call it from an `onTouchBegin` or `onDragStart`.
    void StartDragAndDrop(std::shared_ptr<Sprite> icon, Payload data);

    void PlaySound(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    float soundVolume = 1;
    std::shared_ptr<AudioClip> buttonSound;

private:
    void FitRoot();
    void Draw(Canvas& canvas);
    void Clear();

    Owned<Panel> root_;
    Owned<TouchRouter> touches_;
    Handle<SceneObject> object_;
    Handle<Camera> camera_;
    Vec2 designSize_;
};

}  // namespace platform::ui
