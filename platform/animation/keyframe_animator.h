// Poses the objects below its own from keyframe clips. Every such object is a bone, and one with a sprite renderer
// is a slot too; the way they stand when the animator is created is the setup pose. `Armature`, `Skeleton` and
// `Animator` decide what plays when. animator_controller.h describes the XML.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/playhead.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

class SpriteRenderer;

class KeyframeAnimator : public Component {
public:
    void Read(const XmlElement& element);

    // Null until it is given one.
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Only before anything plays. Throws when a track's target is missing.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // By the object's name; null when there is none.
    SceneObject* FindBone(std::string_view name) const;
    SpriteRenderer* FindSlot(std::string_view name) const;

    void SetToSetupPose();
    void SetSlotsToSetupPose();

    // Each throws on a name it does not know. An empty display name hides the slot.
    void SetSkin(std::string_view skin);
    void ShowDisplay(std::string_view slot, std::string_view display);
    // Makes the slot's display at `index` (-1: the one shown) the picture of its display named `display`.
    void ReplaceDisplay(std::string_view slot, std::string_view display, int index);

    // Of the whole figure, on top of whatever is animated.
    Color Tint() const { return tint_; }
    void SetTint(Color tint);
    float ScaleX() const { return scaleX_; }
    void SetScaleX(float scaleX);
    // Added to each slot's own order.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    float timeScale = 1;

protected:
    // Starts the clip that the template asks for; the name is empty when it asks for none.
    virtual void AutoPlay(const std::string& name) = 0;
    virtual void Advance(float seconds) = 0;

    const AnimationClip* FindClip(std::string_view name) const;
    const AnimationClip& RequireClip(std::string_view name) const;

    // These change the pose; `Show` carries it to the objects.
    void ResetPose();
    void Apply(const Playhead& playhead);
    void Show();
    // What is shown moves from the present pose to the coming ones over that time.
    void CrossFade(float seconds);
    void SetSlotsEnabled(bool isEnabled);

    void OnCreate() override;
    void OnUpdate() override;
    void CopySettingsFrom(const Component& original) override;

private:
    struct Pose {
        std::array<float, static_cast<size_t>(Animated::Count)> values{};

        float& operator[](Animated property) { return values[static_cast<size_t>(property)]; }
        float operator[](Animated property) const { return values[static_cast<size_t>(property)]; }
    };
    struct Display {
        std::string name;
        std::shared_ptr<Sprite> plain;
        std::shared_ptr<Sprite> worn;  // The plain one, or the skin's.
    };
    struct Bone {
        Handle<SceneObject> object;
        Handle<SpriteRenderer> slot;
        int parent = -1;
        Pose setup, pose, fadeFrom, shown;
        Color setupColor;
        int setupOrder = 0;
        float groupAlpha = 1;
        std::vector<Display> displays;
    };

    void CollectBones(const SceneObject& object, int parent);
    void BindTargets();
    Bone& RequireSlot(std::string_view name);
    static int DisplayIndex(const Bone& bone, std::string_view name);
    Pose Blended(const Bone& bone) const;
    void Place(const Bone& bone) const;
    void Paint(Bone& bone);

    std::shared_ptr<const AnimatorController> controller_;
    std::string autoPlay_;
    std::vector<Bone> bones_;           // Parents first.
    std::vector<size_t> boneOfTarget_;  // By the controller's target index.
    Color tint_;
    float scaleX_ = 1;
    int sortingOrder_ = 0;
    float fadeSeconds_ = 0;
    float fadeLeft_ = 0;
};

}  // namespace platform
