// Named keyframe clips for a tree of scene objects. They are written inside an <armature>, <skeleton> or <animator>
// element of a template, or in an ".animator" resource that such an element names with src="path".
//
//   <object>
//     <armature play="Idle">                           `play` starts a clip when the object is created
//       <clip name="Open" length="1.2" times="1">      times="0" repeats without end; length defaults to the last key
//         <track target="Body/Lid" ease="OutQuad" rotation="0:0 0.3:-20:OutBack" y="0:0.5 0.3:0.9"/>
//         <event at="0.3" name="opened"/>
//         <sound at="0.3" name="creak"/>
//       </clip>
//       <display slot="Body/Lid" name="open" src="Chest/lid_open"/>
//       <display slot="Body/Lid" skin="gold" src="Chest/lid_gold"/>
//     </armature>
//     <object name="Body">...</object>
//   </object>
//
// A track's target is a path below the animator's object. Each of its other attributes keys one property, as a list
// of seconds:value or seconds:value:Ease, where the ease leads into that key and defaults to the track's, or Linear.
//
//   x, y, rotation, scale, scaleX, scaleY    the local pose, as absolute values
//   alpha      the sprite's opacity; on an object without a sprite, that of everything below it
//   visible    1 or 0; jumps at each key
//   display    the picture shown; jumps at each key. 0 is the object's own sprite, 1 and up the slot's named
//              displays in order, -1 none. A display with a `skin` replaces the one of its name (without a name,
//              the object's own sprite) while that skin is worn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/tween/ease.h"

namespace platform {

struct AssetSource;
class Sprite;
struct XmlElement;

enum class Animated { X, Y, Rotation, ScaleX, ScaleY, Alpha, Visible, Display, Count };

constexpr bool IsStepped(Animated property) { return property >= Animated::Visible; }

struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;
};

struct AnimationTrack {
    size_t target = 0;  // An index into the controller's `targets`.
    Animated property = Animated::X;
    std::vector<Keyframe> keys;  // At least one, in order of time.

    float Sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    bool isSound = false;
};

struct AnimationClip {
    static constexpr int kEndless = 0;

    std::string name;
    float length = 0;
    int playTimes = 1;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // In order of time.
};

struct SlotDisplay {
    size_t target = 0;
    std::string name;
    std::string skin;
    std::shared_ptr<Sprite> sprite;
};

class AnimatorController : public Asset {
public:
    AnimatorController() = default;
    explicit AnimatorController(const XmlElement& element);

    static std::shared_ptr<Asset> Load(const AssetSource& source);

    // The first of that name, or null.
    const AnimationClip* FindClip(std::string_view name) const;

    std::vector<AnimationClip> clips;
    std::vector<SlotDisplay> displays;
    std::vector<std::string> targets;

private:
    void ReadClip(const XmlElement& element);
    void ReadTracks(const XmlElement& element, AnimationClip& clip);
    size_t TargetIndex(const std::string& path);
};

}  // namespace platform
