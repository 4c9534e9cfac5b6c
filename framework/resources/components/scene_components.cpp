/*
 * Gives templates small behaviours. Once registered, an element's name leads to its component's
 * `Read`, which takes the settings from the attributes, and the frame callbacks then act on them.
 * An attribute left out generally keeps the setting's default. Shakes run as a routine that spans
 * frames, while the delayed task, the follower and the spinner advance in `OnUpdate`.
 */
#include "framework/resources/components/scene_components.h"

#include "framework/core/log/log_util.h"
#include "framework/resources/camera/screen_adaptation.h"
#include "platform/assets/template.h"
#include "platform/base/json.h"
#include "platform/base/time.h"
#include "platform/base/xml.h"
#include "platform/render/sprite_renderer.h"

namespace banyox {

using platform::Time;
using platform::XmlElement;

void RegisterSceneComponents() {
    using platform::ReadComponent, platform::RegisterComponentReader;
    // Goes with `ShakePosition`, whose `data` attribute names an asset of this kind.
    platform::RegisterAssetKind("shake", &ShakePositionData::Load);
    RegisterComponentReader("shakePosition", &ReadComponent<ShakePosition>);
    RegisterComponentReader("effectTask", &ReadComponent<EffectTask>);
    RegisterComponentReader("followTransform", &ReadComponent<FollowTransform>);
    RegisterComponentReader("rotate", &ReadComponent<Rotate>);
    RegisterComponentReader("fillColor", &ReadComponent<MPBFillColor>);
    RegisterComponentReader("tan30SortingOrder", &ReadComponent<Tan30SortingOrder2D>);
    RegisterComponentReader("posSortingOrder", &ReadComponent<PosSortingOrder2D>);
    RegisterComponentReader("camera2DBGAdaptive", &ReadComponent<Camera2DBGAdaptive>);
    RegisterComponentReader("spriteFullAdaptive", &ReadComponent<SpriteFullAdaptive>);
    RegisterComponentReader("guideLine", &ReadComponent<DrawGuideLine>);
    RegisterComponentReader("guideSphere", &ReadComponent<DrawGuideSphere>);
    RegisterComponentReader("fixABShader", &ReadComponent<FixABShader>);
}

std::shared_ptr<platform::Asset> ShakePositionData::Load(const platform::AssetSource& source) {
    const Json curve = Json::Parse(source.Read());
    std::vector<platform::CurveKey> keys;
    for (const Json& key : curve.AsArray()) {
        // A key needs four numbers, and further ones are ignored. For example, [0.5, 1, 0, 0] is
        // the value 1 at time 0.5 with flat tangents.
        const auto number = [&key](size_t index) { return static_cast<float>(key.AsArray().at(index).AsDouble()); };
        keys.push_back({number(0), number(1), number(2), number(3)});
    }
    auto data = std::make_shared<ShakePositionData>();
    data->shakeCurve = platform::AnimationCurve(std::move(keys));
    return data;
}

void ShakePosition::Read(const XmlElement& element) {
    shakeData = platform::ReadAsset<ShakePositionData>(element, "data");
    direction = element.GetVec3("direction", direction);
    duration = element.GetFloat("duration", duration);
    magnitude = element.GetFloat("magnitude", magnitude);
}

void ShakePosition::Shake() {
    // The handle is empty until the first shake, so it is tested before it is asked whether the
    // routine still runs.
    if (shakeData && !(shaking_ && shaking_->IsRunning())) shaking_ = StartRoutine(Shaking());
}

Routine ShakePosition::Shaking() {
    const Vec3 start = Owner().LocalPosition();
    // Turns the direction into the world's axes without changing its length. Dividing by the scale
    // cancels the scaling in `TransformPoint`: at a scale of 2, (1, 0, 0) goes in as (0.5, 0, 0)
    // and comes out 1 long.
    const Vec3 inWorld = Owner().TransformPoint(direction / Owner().Scale()) - Owner().Position();
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::Delta();
        // Each offset is added to `start` and not to the last position, so errors do not pile up.
        // The last step can pass the curve's end: with a duration of 0.5, 0.49 plus a frame of
        // 0.02 is evaluated at 1.02.
        Owner().SetLocalPosition(start + inWorld * shakeData->shakeCurve.Evaluate(elapsed / duration) * magnitude);
        co_await platform::EndOfFrame{};
    }
    // Needed because the curve may not end at zero.
    Owner().SetLocalPosition(start);
}

void EffectTask::Read(const XmlElement& element) { duration = element.GetFloat("duration", duration); }

// With a duration of zero the task runs within this call. Otherwise this only starts the clock and
// keeps the time already counted, so call `Reset` first to wait the full duration again.
void EffectTask::Execute() {
    if (duration == 0) return taskFunc(Owner());
    isTime = true;
}

void EffectTask::Reset() {
    currTime = 0;
    isTime = false;
}

void EffectTask::OnUpdate() {
    // Time is added only while the clock runs, as the first test cuts the second short.
    if (!isTime || (currTime += Time::Delta()) < duration) return;
    // Cleared before the task runs, so a task that calls `Execute` again does not have its restart
    // undone.
    isTime = false;
    taskFunc(Owner());
}

void FollowTransform::Read(const XmlElement& element) { targetPath = element.GetText("target"); }

void FollowTransform::OnStart() {
    constexpr std::string_view kUp = "../";
    std::string_view path = targetPath;
    SceneObject* from = Owner().Parent();
    // For "../Board/Face" the search starts at the grandparent with "Board/Face". Going up past
    // the topmost object leaves `from` null, and no target is set.
    for (; from && path.starts_with(kUp); path.remove_prefix(kUp.size())) from = from->Parent();
    // A target already given by code wins over the path.
    if (!target && from && !path.empty()) target = from->Find(path);
    // Moves the object into place at once, without waiting for the next update.
    OnUpdate();
}

void FollowTransform::OnUpdate() {
    if (target) Owner().SetPosition(target->Position());
}

// The angle is kept here and not read back each frame, since one rotation can be written as
// several sets of Euler angles.
void Rotate::OnStart() { angle = Owner().EulerAngles(); }

void Rotate::OnUpdate() {
    constexpr float kDegreesPerSecond = 100;
    angle.y += kDegreesPerSecond * Time::Delta();
    Owner().SetEulerAngles(angle);
}

void MPBFillColor::Read(const XmlElement& element) {
    color = element.GetColor("color", color);
    phase = element.GetFloat("phase", phase);
}

void MPBFillColor::SetProperty(Color newColor, float newPhase) {
    SetProperty(newColor);
    SetProperty(newPhase);
}

// Hands over the whole block, so a colour set earlier still holds when only the phase has changed
// since.
void MPBFillColor::ApplyPropertyBlock() { Owner().GetComponent<platform::Renderer>().SetOverrides(mpb); }

void Tan30SortingOrder2D::Read(const XmlElement& element) { m_floorHeight = element.GetFloat("floorHeight", 0); }

void Tan30SortingOrder2D::OnStart() {
    // World bounds include the object's scale. They are read once, so later changes of sprite or
    // scale do not reach the half sizes.
    const platform::Rect bounds = Owner().GetComponent<platform::SpriteRenderer>().WorldBounds();
    m_spriteHalfWidth = bounds.width / 2;
    m_spriteHalfHeight = bounds.height / 2;
}

void PosSortingOrder2D::ClearFloorHeight() {
    m_floorHeight = 0;
    LogUtil::Log("ClearFloorHeight");
}

void PosSortingOrder2D::DebugSortingOrder() const { LogUtil::Log("DebugSortingOrder"); }

}  // namespace banyox
