// Setters of one coordinate of a scene object's pose, and small vector, shader and layer tables.
#pragma once

#include "platform/base/prelude.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"

namespace banyox {

namespace TransformExtend {

// Works on its own copy and returns it, so the caller's vector is untouched. The axis is 0, 1 or 2
// for x, y or z and is not checked.
inline Vec3 WithAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// Into 0 to 360, both included.
inline float Wrapped(float degrees) {
    // `fmod` keeps the sign of its input, so -90 stays -90 and then becomes 270, while 450 becomes
    // 90. A positive multiple such as 720 gives 360, but 0 and -360 give 0.
    const float rest = std::fmod(degrees, 360.f);
    return rest < 0 || (rest == 0 && degrees > 0) ? rest + 360 : rest;
}

// Declares `NameX`, `NameY` and `NameZ`.
#define BANYOX_AXIS_SETTERS(Name, Property, filter)                          \
    inline void Name##X(SceneObject& object, float value) {                  \
        object.Set##Property(WithAxis(object.Property(), 0, filter(value))); \
    }                                                                        \
    inline void Name##Y(SceneObject& object, float value) {                  \
        object.Set##Property(WithAxis(object.Property(), 1, filter(value))); \
    }                                                                        \
    inline void Name##Z(SceneObject& object, float value) {                  \
        object.Set##Property(WithAxis(object.Property(), 2, filter(value))); \
    }

// Each setter reads the whole vector, replaces one coordinate and writes it back, so the other two
// are passed through as read. An empty last argument leaves the value as given; only
// `SetLocalEulerAngle` has its new angle wrapped.
BANYOX_AXIS_SETTERS(SetPostion, Position, )
BANYOX_AXIS_SETTERS(SetLocalPostion, LocalPosition, )
BANYOX_AXIS_SETTERS(SetLocalScale, LocalScale, )
BANYOX_AXIS_SETTERS(SetLocalEulerAngle, LocalEulerAngles, Wrapped)
BANYOX_AXIS_SETTERS(SetEulerAngle, EulerAngles, )
#undef BANYOX_AXIS_SETTERS

inline void SetColorAlpha(platform::ui::Widget& graphic, float alpha) { graphic.SetAlpha(alpha); }

}  // namespace TransformExtend

namespace VectorConst {
inline constexpr Vec2 HalfV2{0.5f, 0.5f};
// Multiplied in component by component, it flips the sign of x: (2, 3, 4) becomes (-2, 3, 4).
inline constexpr Vec3 XMirrorV3{-1, 1, 1};
}  // namespace VectorConst

namespace VectorUtil {
constexpr Vec2 GetSameXY(float value) { return {value, value}; }
constexpr Vec3 GetSameXYCustomZ(float value, float z) { return {value, value, z}; }
// Suits a scale in the plane, as z keeps its size: 2 gives (2, 2, 1).
constexpr Vec3 GetSameXY1(float value) { return GetSameXYCustomZ(value, 1); }
}  // namespace VectorUtil

namespace ShaderPropertyConst {
// These are functions because an id is looked up by name at run time and cannot be a compile-time
// constant. The strings must match the property names in the shaders exactly.
inline int Center() { return platform::Shader::PropertyId("_Center"); }
inline int Slider() { return platform::Shader::PropertyId("_Slider"); }
inline int SliderX() { return platform::Shader::PropertyId("_SliderX"); }
inline int SliderY() { return platform::Shader::PropertyId("_SliderY"); }
}  // namespace ShaderPropertyConst

namespace LayerMaskConst {
inline constexpr const char* Everything_Name = "Everything";
inline constexpr const char* Default_Name = "Default";
inline constexpr const char* UI_Name = "UI";
inline constexpr int Everything = -1;  // No layer has that name; as a mask it means all.
// This and `UI` are layer numbers, not masks. Shift 1 by them to get a mask; `Everything` is one
// already, with every bit set.
inline constexpr int Default = platform::layers::kDefault;
inline constexpr int UI = platform::layers::kUI;
}  // namespace LayerMaskConst

}  // namespace banyox
