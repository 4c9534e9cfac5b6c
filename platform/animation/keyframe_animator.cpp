/*
 * Turns keyframe tracks into transforms, colours and sprites for a tree of scene objects. Creation
 * flattens the tree into a list of bones and remembers how each stands; binding a controller then
 * maps its targets to indexes in that list. Playing has two stages: tracks and setters write a
 * bone's wanted pose, and Show blends that with a running cross-fade, keeps the result as the
 * shown pose and writes it to the objects. A change to the pose is therefore invisible until Show
 * runs.
 */
#include "platform/animation/keyframe_animator.h"

#include <algorithm>

#include "platform/assets/template.h"
#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/time.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

using enum Animated;

namespace {

constexpr int kNoDisplay = -1;

}  // namespace

void KeyframeAnimator::Read(const XmlElement& element) {
    controller_ = ReadAsset<AnimatorController>(element, "src");
    if (!controller_) controller_ = std::make_shared<AnimatorController>(element);
    autoPlay_ = element.GetText("play");
    if (!autoPlay_.empty() && !FindClip(autoPlay_)) element.Fail(Format("there is no clip \"{0}\"", autoPlay_));
}

// The bones are left out, since they point at the original's own objects; OnCreate collects them
// anew.
void KeyframeAnimator::CopySettingsFrom(const Component& original) {
    const auto& animator = static_cast<const KeyframeAnimator&>(original);
    controller_ = animator.controller_;
    autoPlay_ = animator.autoPlay_;
    timeScale = animator.timeScale;
}

void KeyframeAnimator::OnCreate() {
    CollectBones(Owner(), -1);
    if (controller_) SetController(controller_);
}

void KeyframeAnimator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    BindTargets();
    AutoPlay(autoPlay_);
}

void KeyframeAnimator::CollectBones(const SceneObject& object, int parent) {
    for (const Owned<SceneObject>& child : object.Children()) {
        Bone bone{.object = child.get(), .slot = child->FindComponent<SpriteRenderer>(), .parent = parent};
        if (bone.slot) {
            bone.setupColor = bone.slot->color;
            bone.setupOrder = bone.slot->sortingOrder;
            // What the renderer holds at creation becomes display 0, the one the setup pose
            // selects; the controller's displays follow from 1.
            bone.displays.push_back({"", bone.slot->sprite, bone.slot->sprite});
        }
        const Vec3 position = child->LocalPosition();
        const Vec3 scale = child->LocalScale();
        // The short way round, so that a cross-fade from -10 degrees does not spin through 350.
        const float rotation = std::remainder(child->LocalRotation(), 360.f);
        const float visible = child->IsActiveSelf() ? 1.f : 0.f;
        bone.setup = {{position.x, position.y, rotation, scale.x, scale.y, bone.setupColor.a, visible, 0}};
        bone.pose = bone.shown = bone.setup;
        bones_.push_back(std::move(bone));
        // The parent goes down as an index, because growing the list may move its bones. Pushing a
        // parent before its children also gives the order that Paint relies on.
        CollectBones(*child, static_cast<int>(bones_.size()) - 1);
    }
}

void KeyframeAnimator::BindTargets() {
    std::vector<size_t> boneOfTarget;
    for (const std::string& path : controller_->targets) {
        const SceneObject* object = Owner().Find(path);
        const auto bone = std::ranges::find_if(bones_, [&](const Bone& each) { return each.object == object; });
        if (bone == bones_.end()) {
            // Built before the reset, because the path lies inside the controller that the reset
            // may free.
            const Error error(Format("\"{0}\" animates \"{1}\", which is not below it", Owner().Name(), path));
            controller_.reset();
            throw error;
        }
        boneOfTarget.push_back(bone - bones_.begin());
    }
    boneOfTarget_ = std::move(boneOfTarget);
    for (const SlotDisplay& display : controller_->displays) {
        // A skin's displays get no index of their own; SetSkin lays them over the plain display of
        // the same name.
        if (!display.skin.empty()) continue;
        bones_[boneOfTarget_[display.target]].displays.push_back({display.name, display.sprite, display.sprite});
    }
}

const AnimationClip* KeyframeAnimator::FindClip(std::string_view name) const {
    return controller_ ? controller_->FindClip(name) : nullptr;
}

const AnimationClip& KeyframeAnimator::RequireClip(std::string_view name) const {
    if (const AnimationClip* clip = FindClip(name)) return *clip;
    throw Error(Format("\"{0}\" has no animation \"{1}\"", Owner().Name(), name));
}

SceneObject* KeyframeAnimator::FindBone(std::string_view name) const {
    for (const Bone& bone : bones_) {
        if (bone.object && bone.object->Name() == name) return bone.object.Get();
    }
    return nullptr;
}

SpriteRenderer* KeyframeAnimator::FindSlot(std::string_view name) const {
    for (const Bone& bone : bones_) {
        if (bone.slot && bone.object->Name() == name) return bone.slot.Get();
    }
    return nullptr;
}

KeyframeAnimator::Bone& KeyframeAnimator::RequireSlot(std::string_view name) {
    const SpriteRenderer* slot = FindSlot(name);
    if (!slot) throw Error(Format("\"{0}\" has no slot \"{1}\"", Owner().Name(), name));
    return *std::ranges::find_if(bones_, [slot](const Bone& bone) { return bone.slot == slot; });
}

int KeyframeAnimator::DisplayIndex(const Bone& bone, std::string_view name) {
    const auto found = std::ranges::find(bone.displays, name, &Display::name);
    if (found == bone.displays.end()) throw Error(Format("\"{0}\" has no display \"{1}\"", bone.object->Name(), name));
    return static_cast<int>(found - bone.displays.begin());
}

void KeyframeAnimator::SetSkin(std::string_view skin) {
    if (!controller_ || std::ranges::count(controller_->displays, skin, &SlotDisplay::skin) == 0) {
        throw Error(Format("\"{0}\" has no skin \"{1}\"", Owner().Name(), skin));
    }
    // Everything goes back to plain first, or parts that the new skin lacks would keep the old
    // skin's picture.
    for (Bone& bone : bones_) {
        for (Display& display : bone.displays) display.worn = display.plain;
    }
    for (const SlotDisplay& display : controller_->displays) {
        Bone& bone = bones_[boneOfTarget_[display.target]];
        if (display.skin == skin) bone.displays[DisplayIndex(bone, display.name)].worn = display.sprite;
    }
    Show();
}

void KeyframeAnimator::ShowDisplay(std::string_view slot, std::string_view display) {
    Bone& bone = RequireSlot(slot);
    // This lasts until a clip that keys the slot's display, or a reset, writes the pose again.
    bone.pose[Animated::Display] = static_cast<float>(display.empty() ? kNoDisplay : DisplayIndex(bone, display));
    Show();
}

void KeyframeAnimator::ReplaceDisplay(std::string_view slot, std::string_view display, int index) {
    Bone& bone = RequireSlot(slot);
    // A copy, since the resize below may move the displays.
    const auto sprite = bone.displays[DisplayIndex(bone, display)].worn;
    // A hidden slot stands at -1 and is taken as display 0.
    if (index < 0) index = std::max(static_cast<int>(bone.pose[Animated::Display]), 0);
    // With 2 displays and index 4 the list grows to 5, and displays 2 and 3 have no picture.
    if (index >= std::ssize(bone.displays)) bone.displays.resize(index + 1);
    bone.displays[index].plain = bone.displays[index].worn = sprite;
    Show();
}

void KeyframeAnimator::SetToSetupPose() {
    ResetPose();
    Show();
}

void KeyframeAnimator::SetSlotsToSetupPose() {
    for (Bone& bone : bones_) {
        for (const Animated property : {Alpha, Animated::Display}) bone.pose[property] = bone.setup[property];
    }
    Show();
}

void KeyframeAnimator::SetTint(Color tint) {
    tint_ = tint;
    Show();
}

void KeyframeAnimator::SetScaleX(float scaleX) {
    scaleX_ = scaleX;
    Show();
}

void KeyframeAnimator::SetSortingOrder(int order) {
    sortingOrder_ = order;
    for (const Bone& bone : bones_) {
        // Counted from the setup order, so that repeated calls do not add up: a slot at 3 with
        // order 10 stays at 13.
        if (bone.slot) bone.slot->sortingOrder = bone.setupOrder + order;
    }
}

void KeyframeAnimator::SetSlotsEnabled(bool isEnabled) {
    for (const Bone& bone : bones_) {
        if (bone.slot) bone.slot->SetEnabled(isEnabled);
    }
}

void KeyframeAnimator::ResetPose() {
    for (Bone& bone : bones_) bone.pose = bone.setup;
}

void KeyframeAnimator::Apply(const Playhead& playhead) {
    const float time = playhead.ClipTime();
    for (const AnimationTrack& track : playhead.clip->tracks) {
        // Properties without a track are left alone, which lets several playheads be layered, the
        // last one winning.
        bones_[boneOfTarget_[track.target]].pose[track.property] = track.Sample(time);
    }
}

void KeyframeAnimator::CrossFade(float seconds) {
    fadeSeconds_ = fadeLeft_ = seconds;
    // Taken from the shown pose and not the wanted one, so a fade that interrupts another starts
    // from what is on screen. This has to happen before Show overwrites it.
    for (Bone& bone : bones_) bone.fadeFrom = bone.shown;
}

void KeyframeAnimator::OnUpdate() {
    const float seconds = Time::Delta() * timeScale;
    const bool wasFading = fadeLeft_ > 0;
    fadeLeft_ = std::max(fadeLeft_ - std::max(seconds, 0.f), 0.f);
    Advance(seconds);
    // Advance may return without showing anything, as Armature does once stopped, and the fade
    // must still move. The flag dates from before the countdown, so the last step, where no time
    // is left, is shown too.
    if (wasFading) Show();
}

void KeyframeAnimator::Show() {
    for (Bone& bone : bones_) {
        if (!bone.object) continue;
        bone.shown = Blended(bone);
        Place(bone);
        Paint(bone);
    }
}

KeyframeAnimator::Pose KeyframeAnimator::Blended(const Bone& bone) const {
    Pose pose = bone.pose;
    if (fadeLeft_ <= 0) return pose;
    for (const Animated property : {X, Y, Rotation, Animated::ScaleX, ScaleY, Alpha}) {
        // With 0.1 of 0.4 seconds left, a quarter of the old pose remains. Visibility and display
        // are not in the list and switch at once. The divisor is above zero here, since the time
        // left is positive and does not exceed it.
        pose[property] = Lerp(pose[property], bone.fadeFrom[property], fadeLeft_ / fadeSeconds_);
    }
    return pose;
}

void KeyframeAnimator::Place(const Bone& bone) const {
    const Pose& pose = bone.shown;
    SceneObject& object = *bone.object;
    // The figure is mirrored at its topmost bones, which leaves the animator's own object to whoever placed it.
    const float stretch = bone.parent < 0 ? scaleX_ : 1;
    // At a scale of -1, x 30 becomes -30 and a rotation of 20 becomes -20; deeper bones are
    // mirrored through their parents.
    object.SetLocalPosition({pose[X] * stretch, pose[Y], object.LocalPosition().z});
    object.SetLocalRotation(stretch < 0 ? -pose[Rotation] : pose[Rotation]);
    object.SetLocalScale({pose[Animated::ScaleX] * stretch, pose[ScaleY], object.LocalScale().z});
    object.SetActive(pose[Visible] != 0);
}

void KeyframeAnimator::Paint(Bone& bone) {
    const float inherited = bone.parent < 0 ? 1 : bones_[bone.parent].groupAlpha;
    const float alpha = inherited * std::clamp(bone.shown[Alpha], 0.f, 1.f);
    // A slot's own alpha is not handed down. Below a plain bone at 0.5, a slot at 0.5 is painted
    // at 0.25, while that slot's children start from 0.5 again.
    bone.groupAlpha = bone.slot ? inherited : alpha;
    if (!bone.slot) return;
    bone.slot->color = bone.setupColor.WithAlpha(alpha) * tint_;
    const int index = static_cast<int>(bone.shown[Animated::Display]);
    // An index outside the list, -1 included, leaves the slot without a picture.
    bone.slot->sprite = index >= 0 && index < std::ssize(bone.displays) ? bone.displays[index].worn : nullptr;
}

}  // namespace platform
