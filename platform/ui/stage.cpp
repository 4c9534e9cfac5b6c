/*
 * Owns the root panel and the touch router, scales the root to the screen, draws it through a
 * camera and plays the UI's sounds. The scene object and the camera are made on demand, and
 * destroying the object empties the root through a notice. FitRoot runs at the start of a frame
 * and again when the root is asked for or the design size changes.
 */
#include "platform/ui/stage.h"

#include "platform/audio/audio_source.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/touch_router.h"
#include "platform/ui/widgets/image.h"

namespace platform::ui {
namespace {

constexpr float kCameraDepth = 1;

class DestructionNotice final : public Component {
public:
    explicit DestructionNotice(Action action) : action_(std::move(action)) {}

private:
    void OnDestroy() override { action_(); }

    Action action_;
};

SceneObject& CreateLastingObject(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetLayer(layers::kUI);
    object.KeepAlive();
    return object;
}

// Takes a source that is not playing and adds one when all are busy, so a new sound does not cut
// another off.
AudioSource& IdleSource(SceneObject& object) {
    for (const Owned<Component>& component : object.Components()) {
        auto* source = dynamic_cast<AudioSource*>(component.get());
        if (source && !source->IsPlaying()) return *source;
    }
    return object.AddComponent<AudioSource>();
}

}  // namespace

// touches_ is made from *root_, so root_ has to stay declared before it.
Stage::Stage()
    : root_(Create<Panel>()),
      touches_(Create<TouchRouter>(*root_)),
      designSize_(Screen::kDesignWidth, Screen::kDesignHeight) {
    root_->name = "Root";
    root_->isRoot_ = true;
    root_->SetPivot({0, 0});
    Engine::Join(FramePhase::Begin, Bind(this, &Stage::FitRoot));
}

Stage::~Stage() = default;

Stage& Stage::Instance() { return Service<Stage>(); }

Panel& Stage::Root() {
    if (!object_ && !Engine::IsShuttingDown()) StageObject();
    FitRoot();
    return *root_;
}

SceneObject& Stage::StageObject() {
    if (object_ && !object_->IsDestroyed()) return *object_;
    Clear();
    object_ = CreateLastingObject("Stage");
    // The notice remembers its own object, so one that arrives after a new object has taken over
    // does not empty the new stage.
    object_->AddComponent<DestructionNotice>(Bind(this, [this, object = object_] {
        if (object == object_) Clear();
    }));
    StageCamera();
    return *object_;
}

Camera& Stage::StageCamera() {
    if (camera_ && !camera_->IsDestroyed()) return *camera_;
    camera_ = CreateLastingObject("Stage Camera").AddComponent<Camera>();
    camera_->depth = kCameraDepth;
    camera_->cullingMask = 1U << layers::kUI;
    camera_->drawAbove = Bind(this, &Stage::Draw);
    return *camera_;
}

void Stage::SetDesignSize(Vec2 size) {
    designSize_ = size;
    FitRoot();
}

void Stage::FitRoot() {
    // For a design of 1000 by 2000 on a screen of 1500 by 2400 the ratios are 1.5 and 1.2. The
    // smaller is used, and the root becomes 1250 by 2000.
    const Vec2 ratio = Screen::Size() / designSize_;
    const float scale = std::min(ratio.x, ratio.y);
    root_->SetScale(scale);
    root_->SetSize(Screen::Size() / scale);
}

void Stage::Draw(Canvas& canvas) { root_->Draw(canvas, Affine{}, Paint{}); }

// The loop relies on Dispose taking the child out of the root. It asks for the first child anew
// each time, so disposing one may remove others too.
void Stage::Clear() {
    while (root_->ChildCount() > 0) root_->ChildAt(0).Dispose();
}

Widget* Stage::HitTest(Vec2 global) { return touches_->HitTest(global); }

bool Stage::IsTouchOnUI() { return touches_->HasTouches() || HitTest(Screen::FlipY(Input::PointerPosition())); }

TextInput* Stage::Focus() const { return touches_->Focus(); }

void Stage::SetFocus(TextInput* input) { touches_->SetFocus(input); }

void Stage::StartDragAndDrop(std::shared_ptr<Sprite> icon, Payload data) {
    // Added last, so it is drawn over the rest of the UI.
    Image& image = Root().AddChild(Create<Image>());
    image.SetSprite(std::move(icon));
    image.SetPivot(Vec2(0.5f), true);
    touches_->Carry(image, std::move(data));
}

void Stage::PlaySound(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    const float volume = soundVolume * volumeScale;
    if (!clip || volume <= 0) return;
    AudioSource& source = IdleSource(StageObject());
    source.SetClip(clip);
    source.SetVolume(volume);
    source.Play();
}

}  // namespace platform::ui
