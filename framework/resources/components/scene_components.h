// Small components for templates to carry. Each names its element, once `RegisterSceneComponents` has run.
#pragma once

#include "platform/animation/animation_curve.h"
#include "platform/assets/data_asset.h"
#include "platform/base/prelude.h"
#include "platform/render/renderer.h"

namespace platform {
struct AssetSource;
}

namespace banyox {

void RegisterSceneComponents();

// A ".shake" resource: [[time, value, inTangent, outTangent], ...].
struct ShakePositionData final : platform::DataAsset {
    static std::shared_ptr<platform::Asset> Load(const platform::AssetSource& source);

    platform::AnimationCurve shakeCurve{{{0, 0}, {1, 1}}};
};

// Gives a component plain settings that its clones inherit.
template <class Settings>
class ComponentWith : public Component, public Settings {
private:
    void CopySettingsFrom(const Component& original) final {
        static_cast<Settings&>(*this) = static_cast<const ComponentWith&>(original);
    }
};

struct ShakePositionSettings {
    std::shared_ptr<ShakePositionData> shakeData;
    Vec3 direction{1, 0, 0};  // In the object's own axes.
    float duration = 0.5f;
    float magnitude = 0.5f;
};

// <shakePosition data="path" direction="1 0" duration="0.5" magnitude="0.5"/>
class ShakePosition final : public ComponentWith<ShakePositionSettings> {
public:
    void Read(const platform::XmlElement& element);
    // Moves along the curve and snaps back. Nothing without data, or while it shakes.
    void Shake();

private:
    Routine Shaking();

    platform::RoutineHandle shaking_;
};

struct EffectTaskSettings {
    float duration = 2;
    bool isFollowObj = true;
};

// Runs its task once `duration` has passed since it started: <effectTask duration="2"/>
class EffectTask final : public ComponentWith<EffectTaskSettings> {
public:
    void Read(const platform::XmlElement& element);
    void Execute();
    void Reset();

    Callback<SceneObject&> taskFunc;

private:
    void OnStart() override { Execute(); }
    void OnUpdate() override;
    void OnDisable() override { Reset(); }

    bool isTime = false;
    float currTime = 0;
};

struct FollowSettings {
    std::string targetPath;  // From the object's parent; each leading "../" goes one level further up.
};

// Keeps to its target's position: <followTransform target="../Board/Face"/>. Code may give it a target instead.
class FollowTransform final : public ComponentWith<FollowSettings> {
public:
    void Read(const platform::XmlElement& element);

    Handle<SceneObject> target;

private:
    void OnStart() override;
    void OnUpdate() override;
};

// Spins about the y axis: <rotate/>
class Rotate final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 angle{0};
};

struct FillColorSettings {
    Color color;
    float phase = 0;
};

// Fills its renderer with a colour, without a material of its own: <fillColor color="#ffffff" phase="1"/>
class MPBFillColor final : public ComponentWith<FillColorSettings> {
public:
    void Read(const platform::XmlElement& element);

    // Nothing shows until the block is applied.
    void SetProperty(Color value) { mpb.SetColor("_FillColor", value); }
    void SetProperty(float value) { mpb.SetFloat("_FillPhase", value); }
    void SetProperty(Color newColor, float newPhase);
    void ApplyPropertyBlock();
    // Takes what `SetProperty` does.
    template <class... Values>
    void ApplyPropertyBlock(Values... values) {
        SetProperty(values...);
        ApplyPropertyBlock();
    }
    void ApplyComponentPropertyBlock() { ApplyPropertyBlock(color, phase); }

private:
    platform::MaterialProperties mpb;
};

struct FloorSettings {
    float m_floorHeight = 0;
};

// Measures its sprite for depth sorting: <tan30SortingOrder floorHeight="0"/>
class Tan30SortingOrder2D : public ComponentWith<FloorSettings> {
public:
    void Read(const platform::XmlElement& element);

    float m_spriteHalfWidth = 0;
    float m_spriteHalfHeight = 0;

private:
    void OnStart() override;
};

// <posSortingOrder floorHeight="0"/>
class PosSortingOrder2D final : public Tan30SortingOrder2D {
public:
    void ClearFloorHeight();
    void DebugSortingOrder() const;
};

// Markers without behaviour: <guideLine/>, <guideSphere/>, <fixABShader/>
class DrawGuideLine final : public Component {};
class DrawGuideSphere final : public Component {};
class FixABShader final : public Component {};

}  // namespace banyox
