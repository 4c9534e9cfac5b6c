/*
 * Creates widgets from their tags and applies the attributes that each kind understands. The
 * kKinds table ties a tag to its creator, its reader and its default length, and both CreateWidget
 * and ReadSettings look the element up there. Settings are written to the widget at once, while
 * properties that may change by page come out of PropertySetter as actions with their value
 * already parsed. Wrong values are reported through the attribute, which knows where it was
 * written.
 */
#include "platform/ui/layout/widget_readers.h"

#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/text.h"
#include "platform/ui/layout/builder.h"
#include "platform/ui/widgets.h"

namespace platform::ui {
namespace {

// The exact words are tested first, then the forms with a number. "fill-20" gives {-20, 1}, "50%"
// gives {0, 0.5} and "120" gives {120}.
Length ReadLength(const Attribute& side) {
    if (side.text == "auto") return Length::Auto();
    if (side.text == "fill") return Length::Fill();
    if (side.text.starts_with("fill-")) return {-side.Piece(side.text.substr(5)).AsFloat(), 1};
    if (side.text.starts_with("fill+")) return {side.Piece(side.text.substr(5)).AsFloat(), 1};
    if (side.text.ends_with('%')) return {0, side.Piece(side.text.substr(0, side.text.size() - 1)).AsFloat() / 100};
    return {side.AsFloat()};
}

void ReadAlign(Attributes& attributes, float& align) {
    attributes.Read<float>("align", align, {{"start", 0}, {"center", 0.5f}, {"end", 1}});
}

// "4 ink"
void ReadOutline(Attributes& attributes, float& width, Color& color) {
    // Without the attribute both values stay as they were, and with one word only the width
    // changes.
    const Attribute* outline = attributes.Find("outline");
    if (!outline) return;
    const std::vector<Attribute> words = outline->Split(' ');
    width = words[0].AsFloat();
    if (words.size() > 1) color = words[1].AsColor();
}

// Stands in for the reader of kinds that have no attributes of their own.
void ReadNothing(Widget&, Attributes&) {}

void ReadImage(Image& image, Attributes& attributes) {
    using Fit = Image::Fit;
    using Fill = Image::Fill;
    // The pair is a factor for each axis, so "x" reverses left and right and leaves the height
    // alone.
    attributes.Read<Vec2>("flip", image.mirror, {{"x", {-1, 1}}, {"y", {1, -1}}, {"xy", {-1, -1}}});
    attributes.Read("blend", image.blend, {{"normal", BlendMode::Normal}, {"add", BlendMode::Additive}});
    attributes.Read("fit", image.fit, {{"contain", Fit::Contain}, {"cover", Fit::Cover}, {"stretch", Fit::Stretch}});
    attributes.Read("fill", image.fill,
                    {{"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}, {"radial", Fill::Radial}});
    attributes.Read("amount", image.fillAmount);
    attributes.Read("round", image.isRound);
}

void ReadText(TextField& text, Attributes& attributes) {
    // Works on a copy and hands it back in one call, so attributes that are not written keep the
    // field's present settings.
    TextField::Settings settings = text.GetSettings();
    float leading = 1;
    attributes.Read("font", settings.format.size);
    attributes.Read("leading", leading);
    attributes.Read("spacing", settings.format.letterSpacing);
    attributes.Read("markup", settings.format.markup);
    attributes.Read("align", settings.format.align,
                    {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
    attributes.Read<float>("valign", settings.verticalAlign, {{"top", 0}, {"middle", 0.5f}, {"bottom", 1}});
    attributes.Read("max-width", settings.maxWidth);
    attributes.Read("wrap", settings.wraps);
    // Has to come after the font size is read. The spacing is only what exceeds a normal line:
    // leading 1 gives 0, and 1.5 at size 20 gives 10 times kLineHeight.
    settings.format.lineSpacing = (leading - 1) * settings.format.size * TextLayout::kLineHeight;
    text.SetSettings(std::move(settings));

    attributes.Read("underline", text.style.underline);
    ReadOutline(attributes, text.style.outline, text.style.outlineColor);
    if (const Attribute* shadow = attributes.Find("shadow")) {
        const std::vector<Attribute> words = shadow->Split(' ');
        if (words.size() != 3) shadow->Fail("is not \"x y colour\"");
        text.shadowOffset = {words[0].AsFloat(), words[1].AsFloat()};
        // An offset of zero turns the shadow off. The third word must still be there, but it is
        // not read as a colour then.
        text.shadowColor = text.shadowOffset == Vec2(0) ? Color::Clear() : words[2].AsColor();
    }
}

void ReadInput(TextInput& input, Attributes& attributes) {
    // An input takes all the attributes of a text and adds its own.
    ReadText(input, attributes);
    attributes.Read("prompt-color", input.promptColor);
    attributes.Read("max-length", input.maxLength);
    attributes.Read("digits", input.takesDigitsOnly);
    attributes.Read("password", input.isPassword);
    if (const Attribute* prompt = attributes.Find("prompt")) input.SetPrompt(prompt->AsText());
}

void ReadGraph(Graph& graph, Attributes& attributes) {
    ReadOutline(attributes, graph.lineWidth, graph.lineColor);
    if (attributes.Find("color") || graph.lineWidth > 0) graph.shape = Graph::Shape::Rectangle;
    if (!attributes.Find("color")) graph.color = Color::Clear();
    attributes.Read("shape", graph.shape, {{"rect", Graph::Shape::Rectangle}, {"ellipse", Graph::Shape::Ellipse}});
    attributes.Read("radius", graph.cornerRadius);
    attributes.Read("unit", graph.pixelsPerUnit);
}

// The axis is a template argument because Kind holds plain function pointers, which cannot carry a
// value along. Rows use 0 and columns 1.
template <int kAxis>
void ReadLine(Group& group, Attributes& attributes) {
    Group::Line line{.axis = kAxis};
    attributes.Read("gap", line.gap);
    ReadAlign(attributes, line.align);
    group.SetLine(line);
}

void ReadList(List& list, Attributes& attributes) {
    using enum List::Layout;
    // Starts from default settings, not from the list's present ones, so a second call would reset
    // whatever it does not find written.
    List::Settings settings;
    attributes.Read("layout", settings.layout, {{"column", Column}, {"row", Row}, {"grid", Grid}, {"pages", Pages}});
    attributes.Read("columns", settings.columns);
    attributes.Read("gap", settings.gap);
    attributes.Read("padding", settings.padding);
    attributes.Read("scroll", settings.scrolls);
    ReadAlign(attributes, settings.align);
    // The definition is looked up once, here, and each cell is built from it later. Its elements
    // belong to the package, so the closure also holds a shared pointer to that, which requires
    // the package to be owned by one.
    if (const Attribute* cell = attributes.Find("cell")) {
        // The list may outlive the loading of its package.
        settings.makeCell = [definition = Builder::FindDefinition(*cell),
                             keep = cell->source.package->shared_from_this()] {
            Owned<Panel> panel = Builder::Build(definition);
            // The cells share one definition, so a name kept from it would be the same in all of
            // them.
            panel->name.clear();
            return panel;
        };
    }
    list.SetSettings(std::move(settings));
}

void ReadButton(Button& button, Attributes& attributes) {
    using enum Button::Mode;
    attributes.Read("mode", button.mode, {{"plain", Plain}, {"toggle", Toggle}, {"tab", Tab}});
    attributes.Read("press", button.pressedScale);
    // The effect follows from the scale: press="1" switches it off, and any other value switches
    // it on.
    button.hasPressedEffect = button.pressedScale != 1;
    if (const Attribute* selected = attributes.Find("selected")) button.SetSelected(selected->AsBool());
    const Attribute* sound = attributes.Find("sound");
    // "none" silences the button through its volume and leaves the clip in place. Without the
    // attribute neither changes.
    if (sound && sound->text == "none") {
        button.soundVolumeScale = 0;
    } else if (sound) {
        button.sound = ReadSound(*sound);
    }
}

// One row of the table below. It holds only plain data and function pointers, so that the table
// can be constexpr.
struct Kind {
    std::string_view tag;
    Length length;  // Of both sides, when no size is given.
    Owned<Widget> (*create)();
    void (*read)(Widget&, Attributes&);
};

// The static_cast is valid only for a widget that this same row created, so the element given to
// ReadSettings must have the tag that the widget was created from.
template <class T, auto kRead = ReadNothing>
constexpr Kind KindOf(std::string_view tag, Length length) {
    return {tag, length, []() -> Owned<Widget> { return Create<T>(); },
            [](Widget& widget, Attributes& attributes) { kRead(static_cast<T&>(widget), attributes); }};
}

// A new kind of widget needs a row here, with a reader if it has attributes of its own. Tags must
// be unique, since FindKind takes the first match.
constexpr Kind kKinds[] = {
    KindOf<Image, ReadImage>("image", Length::Auto()),
    KindOf<Loader, ReadImage>("loader", Length::Auto()),
    KindOf<TextField, ReadText>("text", Length::Auto()),
    KindOf<RichTextField, ReadText>("richtext", Length::Auto()),
    KindOf<TextInput, ReadInput>("input", Length::Fill()),
    KindOf<Graph, ReadGraph>("graph", Length::Fill()),
    KindOf<Group>("group", Length::Fill()),
    KindOf<Group, ReadLine<0>>("row", Length::Auto()),
    KindOf<Group, ReadLine<1>>("column", Length::Auto()),
    KindOf<List, ReadList>("list", Length::Auto()),
    KindOf<Panel>("component", Length::Fill()),
    KindOf<Button, ReadButton>("button", Length::Fill()),
    KindOf<ProgressBar>("progress", Length::Fill()),
};

const Kind& FindKind(const XmlElement& element) {
    const Kind* kind = std::ranges::find(kKinds, element.name, &Kind::tag);
    if (kind == std::end(kKinds)) element.Fail("does not belong here");
    return *kind;
}

// Pivot, anchor, offset and lengths are all set even when nothing is written, so the defaults here
// replace what the widget had. Both points default to the middle.
void ReadPlace(Widget& widget, Length unsized, Attributes& attributes) {
    Vec2 pivot(0.5f);
    Vec2 anchor(0.5f);
    bool isPivotOrigin = false;
    attributes.Read("pivot", pivot);
    attributes.Read("origin", isPivotOrigin, {{"corner", false}, {"pivot", true}});
    attributes.Read<Vec2>("anchor", anchor,
                          {{"top-left", {0, 0}},
                           {"top", {0.5f, 0}},
                           {"top-right", {1, 0}},
                           {"left", {0, 0.5f}},
                           {"center", {0.5f, 0.5f}},
                           {"right", {1, 0.5f}},
                           {"bottom-left", {0, 1}},
                           {"bottom", {0.5f, 1}},
                           {"bottom-right", {1, 1}}});
    widget.SetPivot(pivot, isPivotOrigin);
    widget.SetAnchor(anchor);
    // The position written as `at` is not read here; PropertySetter applies it, and must run after
    // this to have an effect.
    widget.SetOffset(Vec2(0));

    const Attribute* size = attributes.Find("size");
    if (!size) return widget.SetLengths(unsized, unsized);
    const std::vector<Attribute> sides = size->Split(' ');
    // With a single word, front and back are the same, so size="100" makes both sides 100. "100
    // fill" sets the first to 100 and lets the second fill.
    widget.SetLengths(ReadLength(sides.front()), ReadLength(sides.back()));
}

// Casting null gives null, so a child that was not found fails here just like a widget of the
// wrong type.
template <class T>
T& Having(Widget* widget, const Attribute& attribute) {
    T* result = dynamic_cast<T*>(widget);
    if (!result) attribute.Fail("has nothing here to apply to");
    return *result;
}

Action PictureSetter(Widget* widget, const Attribute& attribute) {
    Image& image = Having<Image>(widget, attribute);
    // The picture is looked up while the action is made, so running it later only assigns the
    // sprite.
    return Bind(&image, [&image, sprite = attribute.AsPicture()] { image.SetSprite(sprite); });
}

// Texts and graphs take both colours of the gradient. An image takes the first one, and other
// widgets fail.
Action ColorSetter(Widget& widget, const Attribute& attribute) {
    const auto colors = attribute.AsGradient();
    if (auto* text = dynamic_cast<TextField*>(&widget)) {
        return Bind(text, [=] { std::tie(text->style.color, text->style.bottomColor) = colors; });
    }
    if (auto* graph = dynamic_cast<Graph*>(&widget)) {
        return Bind(graph, [=] { std::tie(graph->color, graph->bottomColor) = colors; });
    }
    Image& image = Having<Image>(&widget, attribute);
    return Bind(&image, [&image, colors] { image.color = colors.first; });
}

}  // namespace

Owned<Widget> CreateWidget(const XmlElement& element) { return FindKind(element).create(); }

// Place comes first, with the length of the kind for a widget without a size, and then the kind's
// own attributes. The four setters after that are called only for attributes that are written, so
// the widget's own defaults stand otherwise.
void ReadSettings(Widget& widget, const XmlElement& element, Attributes& attributes) {
    const Kind& kind = FindKind(element);
    ReadPlace(widget, kind.length, attributes);
    kind.read(widget, attributes);
    if (const Attribute* visible = attributes.Find("visible")) widget.SetVisible(visible->AsBool());
    if (const Attribute* opaque = attributes.Find("opaque")) widget.SetOpaque(opaque->AsBool());
    if (const Attribute* touchable = attributes.Find("touchable")) widget.SetTouchable(touchable->AsBool());
    if (const Attribute* enabled = attributes.Find("enabled")) widget.SetEnabled(enabled->AsBool());
    attributes.Read("draggable", widget.isDraggable);
    if (auto* panel = dynamic_cast<Panel*>(&widget)) attributes.Read("clip", panel->clipsChildren);
}

// The second string is the value to go back to when only an <on> sets the property. It goes unused
// for "title" and "icon", which Restorer handles by remembering what was there. The array is
// static because the returned span must outlive the call.
std::span<const PageProperty> PageProperties() {
    static constexpr PageProperty kProperties[] = {
        {"src", ""}, {"text", ""},   {"title", ""},     {"icon", ""},   {"color", "white"},
        {"at", "0"}, {"scale", "1"}, {"rotation", "0"}, {"alpha", "1"}, {"gray", "false"},
    };
    return kProperties;
}

// Parses the value now and returns an action that only assigns it. A bad value therefore fails
// while the layout is read, and the action can run again at each change of page.
Action PropertySetter(Widget& widget, const Attribute& attribute) {
    const std::string_view key = attribute.key;
    Widget* self = &widget;
    if (key == "src") return PictureSetter(self, attribute);
    // The key belongs to the panel, but the picture goes to its child named "icon"; PictureSetter
    // reports a missing one.
    if (key == "icon") return PictureSetter(Having<Panel>(self, attribute).FindChild("icon"), attribute);
    if (key == "color") return ColorSetter(widget, attribute);
    if (key == "at") return Bind(self, [self, offset = attribute.AsVec2()] { self->SetOffset(offset); });
    if (key == "scale") return Bind(self, [self, scale = attribute.AsVec2()] { self->SetScale(scale); });
    if (key == "rotation") return Bind(self, [self, degrees = attribute.AsFloat()] { self->SetRotation(degrees); });
    if (key == "alpha") return Bind(self, [self, alpha = attribute.AsFloat()] { self->SetAlpha(alpha); });
    if (key == "gray") return Bind(self, [self, isGrayed = attribute.AsBool()] { self->SetGrayed(isGrayed); });

    // "title" goes to the child of that name, which may be any widget. Whatever key is left, such
    // as "text", needs the widget itself to be a text field, so a new property must be handled
    // above this line.
    Widget* holder = key == "title" ? &Having<Widget>(Having<Panel>(self, attribute).FindChild("title"), attribute)
                                    : &Having<TextField>(self, attribute);
    return Bind(holder, [holder, text = attribute.AsText()] { holder->SetText(text); });
}

std::shared_ptr<AudioClip> ReadSound(const Attribute& attribute) {
    auto clip = Resources::Load<AudioClip>(attribute.text);
    // Fails instead of returning null, so callers can use the clip unchecked.
    if (!clip) attribute.Fail("names no sound");
    return clip;
}

}  // namespace platform::ui
