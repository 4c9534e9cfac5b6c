/*
 * Turns an XML element into clips and displays, and samples the tracks of those clips at a given
 * time. Both kinds of children turn their paths into indices through one shared list, so a path
 * used by a track and a display gets the same index. Each property of a track element becomes a
 * track of its own, and malformed input is reported through the element's `Fail`.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

#include "platform/assets/template.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

// A clip always takes some time, so that a looping one cannot spin within a frame.
constexpr float kShortestClip = 1.f / 60;

// A name listed twice yields a track for each row, so `scale` keys both axes with the same values.
constexpr std::pair<std::string_view, Animated> kAttributes[] = {
    {"x", Animated::X},
    {"y", Animated::Y},
    {"rotation", Animated::Rotation},
    {"scale", Animated::ScaleX},
    {"scale", Animated::ScaleY},
    {"scaleX", Animated::ScaleX},
    {"scaleY", Animated::ScaleY},
    {"alpha", Animated::Alpha},
    {"visible", Animated::Visible},
    {"display", Animated::Display},
};

Ease ReadEase(const XmlElement& element, std::string_view name) {
    const std::optional<Ease> ease = EaseFromName(name);
    if (!ease) element.Fail(Format("there is no ease \"{0}\"", name));
    return *ease;
}

std::vector<Keyframe> ReadKeys(const XmlElement& element, std::string_view text) {
    const Ease usualEase = ReadEase(element, element.GetText("ease", "Linear"));
    std::vector<Keyframe> keys;
    for (const std::string& word : Words(text)) {
        const std::vector<std::string> fields = Split(word, ':');
        const auto time = ParseNumber<float>(fields[0]);
        const auto value = fields.size() > 1 ? ParseNumber<float>(fields[1]) : std::nullopt;
        if (!time || !value || fields.size() > 3) element.Fail(Format("\"{0}\" is not seconds:value", word));
        // Equal times are allowed and make a jump: with linear keys `0:0 1:5 1:9`, the value nears
        // 5 before 1 and is 9 from then on.
        if (!keys.empty() && *time < keys.back().time) element.Fail(Format("the key \"{0}\" is out of order", word));
        keys.push_back({*time, *value, fields.size() > 2 ? ReadEase(element, fields[2]) : usualEase});
    }
    if (keys.empty()) element.Fail("a property has no keys");
    return keys;
}

float LastKeyTime(const AnimationClip& clip) {
    // Looks only at the last event, so the events must be sorted before this is called.
    float last = clip.events.empty() ? 0 : clip.events.back().time;
    for (const AnimationTrack& track : clip.tracks) last = std::max(last, track.keys.back().time);
    return last;
}

}  // namespace

float AnimationTrack::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *(next - 1);
    if (next == keys.end() || IsStepped(property)) return last.value;
    // `next` lies strictly after `time` and `last` does not, so the divisor is above zero. With
    // linear keys `0:0 0.3:-20`, time 0.15 is halfway and gives -10.
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

AnimatorController::AnimatorController(const XmlElement& element) {
    for (const XmlElement& child : element.children) {
        if (child.name == "clip") {
            ReadClip(child);
        } else if (child.name == "display") {
            displays.push_back({TargetIndex(child.Required("slot")), child.GetText("name"), child.GetText("skin"),
                                ReadAsset<Sprite>(child, "src")});
        } else {
            child.Fail("expected <clip> or <display>");
        }
    }
}

std::shared_ptr<Asset> AnimatorController::Load(const AssetSource& source) {
    return std::make_shared<AnimatorController>(XmlElement::Parse(source.Read(), source.entry.file));
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    // Points into `clips`, so adding a clip later can leave it dangling.
    return found == clips.end() ? nullptr : &*found;
}

void AnimatorController::ReadClip(const XmlElement& element) {
    AnimationClip clip{.name = element.Required("name"), .playTimes = element.GetInt("times", 1)};
    for (const XmlElement& child : element.children) {
        if (child.name == "track") {
            ReadTracks(child, clip);
        } else if (child.name == "event" || child.name == "sound") {
            clip.events.push_back({child.GetFloat("at"), child.Required("name"), child.name == "sound"});
        } else {
            child.Fail("expected <track>, <event> or <sound>");
        }
    }
    // Must come before the length, whose default uses the last event's time. Events at the same
    // time keep their written order.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    // A given length wins even when keys lie beyond it: 0.5 with a last key at 1.2 stays 0.5.
    clip.length = std::max(element.GetFloat("length", LastKeyTime(clip)), kShortestClip);
    clips.push_back(std::move(clip));
}

void AnimatorController::ReadTracks(const XmlElement& element, AnimationClip& clip) {
    const size_t target = TargetIndex(element.Required("target"));
    for (const auto& [attribute, text] : element.attributes) {
        if (attribute == "target" || attribute == "ease") continue;
        const size_t before = clip.tracks.size();
        for (const auto& [name, property] : kAttributes) {
            if (name == attribute) clip.tracks.push_back({target, property, ReadKeys(element, text)});
        }
        if (clip.tracks.size() == before) element.Fail(Format("\"{0}\" cannot be animated", attribute));
    }
}

size_t AnimatorController::TargetIndex(const std::string& path) {
    // A path not found gives an index equal to the size, which is where it is then appended. New
    // paths go only at the end, so indices already handed out stay valid.
    const size_t index = std::ranges::find(targets, path) - targets.begin();
    if (index == targets.size()) targets.push_back(path);
    return index;
}

}  // namespace platform
