/*
 * Builds transitions from <transition> elements and from the animations written on single widgets.
 * Both ways lead to ReadTween, which makes one track for each property that changes; the "set" and
 * "mark" steps go to ReadCues, which makes actions at a point in time. Targets, controllers and
 * other transitions are resolved while reading, so they must exist by then.
 */
#include "platform/ui/layout/transition_reader.h"

#include "platform/base/text.h"
#include "platform/ui/layout/widget_readers.h"
#include "platform/ui/stage.h"

namespace platform::ui {
namespace {

constexpr float kDefaultSeconds = 0.3f;

// "backOut" is `Ease::OutBack`.
Ease ReadEase(const Attribute& attribute) {
    const size_t split = std::min(attribute.text.find_first_of("IO"), attribute.text.size());
    std::string curve(attribute.text.substr(0, split));
    curve.replace(0, 1, ToUpper(curve.substr(0, 1)));
    const std::optional<Ease> ease = EaseFromName(std::string(attribute.text.substr(split)) + curve);
    if (!ease) attribute.Fail("is not an ease");
    return *ease;
}

std::string ReadLabel(Attributes& attributes, std::string_view key) {
    const Attribute* label = attributes.Find(key);
    return label ? std::string(label->text) : "";
}

void ReadTween(Transition& transition, Widget& target, const XmlElement& element, Attributes& attributes) {
    using enum Transition::Property;
    constexpr std::pair<std::string_view, Transition::Property> kProperties[] = {
        {"move", Move}, {"scale", Scale}, {"rotation", Rotation}, {"alpha", Alpha}};

    // One track serves as a template for all properties of the step: the timing is read once, and
    // only property, stops and labels change between the copies added below.
    Transition::Track track{.target = target, .seconds = kDefaultSeconds, .ease = Ease::OutQuad};
    attributes.Read("delay", track.delay);
    attributes.Read("time", track.seconds);
    attributes.Read("yoyo", track.isYoyo);
    if (const Attribute* ease = attributes.Find("ease")) track.ease = ReadEase(*ease);
    if (const Attribute* repeat = attributes.Find("repeat")) {
        // Anything below one pass is raised to one, so repeat="0" still plays once.
        track.passes = repeat->text == "forever" ? Transition::kForever : std::max(repeat->AsInt(), 1);
    }
    track.startLabel = ReadLabel(attributes, "label");
    track.endLabel = ReadLabel(attributes, "end-label");

    for (const auto& [key, property] : kProperties) {
        const Attribute* stops = attributes.Find(key);
        if (!stops) continue;
        track.property = property;
        track.stops.clear();
        // "1>1.2>1" gives three stops. The list is cleared first, or the stops of the previous
        // property would run on into this one.
        for (const Attribute& stop : stops->Split('>')) track.stops.push_back(stop.AsVec2());
        transition.AddTrack(track);
        // The labels go with the first property only.
        track.startLabel = track.endLabel = "";
    }
    // The stops of the last property found are still there, so an empty list means that none of
    // the four was written.
    if (track.stops.empty()) element.Fail("changes nothing");
}

void ReadCues(Transition& transition, Widget& target, const Scope& scope, Attributes& attributes) {
    float time = 0;
    attributes.Read("delay", time);
    // The label gets a cue of its own, before the actions at the same time. A step that has only a
    // label therefore still adds something.
    transition.AddCue(time, ReadLabel(attributes, "label"));
    const auto add = [&](Action action) { transition.AddCue(time, "", std::move(action)); };

    if (const Attribute* visible = attributes.Find("visible")) {
        add(Bind(&target, [&target, isVisible = visible->AsBool()] { target.SetVisible(isVisible); }));
    }
    if (const Attribute* page = attributes.Find("page")) {
        const PageCondition wanted = scope.ReadCondition(*page, target);
        // The condition is captured by value because it must outlive this call. Of several pages
        // the first is selected.
        add(Bind(wanted.controller.Get(), [wanted] { wanted.controller->SetSelectedIndex(wanted.pages[0]); }));
    }
    if (const Attribute* play = attributes.Find("play")) {
        const auto* panel = dynamic_cast<Panel*>(&target);
        Transition* other = panel ? panel->FindTransition(play->text) : nullptr;
        if (!other) play->Fail("names no transition written before this one");
        add(Bind(other, [other] { other->Play(); }));
    }
    if (const Attribute* sound = attributes.Find("sound")) {
        add(Bind(&target, [clip = ReadSound(*sound)] { Stage::Instance().PlaySound(clip); }));
    }
}

}  // namespace

Owned<Transition> ReadTransition(const XmlElement& element, const Scope& scope) {
    // The id stands in for a missing name.
    Owned<Transition> transition = Create<Transition>(element.GetText("name", element.GetText("id")));
    Attributes own;
    own.AddElement({&scope.package, &element});
    own.Read("auto", transition->playsByItself);
    own.Read("loop", transition->loops);
    own.CheckAllUsed();

    for (const XmlElement& step : element.children) {
        Attributes attributes;
        attributes.AddElement({&scope.package, &step});
        const Attribute* path = attributes.Find("target");
        // A step without a target acts on the panel that is being built.
        Widget& target = path ? scope.FindTarget(*path) : scope.panel;
        if (step.name == "tween") {
            ReadTween(*transition, target, step, attributes);
        } else if (step.name == "set" || step.name == "mark") {
            // Both tags are read alike, so a "mark" may carry actions and a "set" may carry a
            // label.
            ReadCues(*transition, target, scope, attributes);
        } else {
            step.Fail("is not a step of a transition");
        }
        attributes.CheckAllUsed();
    }
    return transition;
}

Owned<Transition> ReadAnimation(Widget& widget, const Attribute* animate, std::span<const Item> tweens) {
    // "none" cancels only the attribute; any <tween> elements still make an animation.
    if (animate && animate->text == "none") animate = nullptr;
    if (!animate && tweens.empty()) return nullptr;
    Owned<Transition> animation = Create<Transition>(widget.name);
    if (animate) {
        const std::vector<Attribute> words = animate->Split(' ');
        Attributes attributes;
        // "pop 0.5" is read as if style="pop" and delay="0.5" had been written on a <tween>.
        attributes.Add({"style", words[0].text, animate->source});
        if (words.size() > 1) attributes.Add({"delay", words[1].text, animate->source});
        ReadTween(*animation, widget, *animate->source.element, attributes);
    }
    // These tracks join the one transition that `animate` may already have filled.
    for (const Item& tween : tweens) {
        Attributes attributes;
        attributes.AddElement(tween);
        ReadTween(*animation, widget, *tween.element, attributes);
        attributes.CheckAllUsed();
    }
    return animation;
}

}  // namespace platform::ui
