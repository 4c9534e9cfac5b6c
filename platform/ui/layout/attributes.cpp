/*
 * Gathers the attributes of an element into one ordered list and turns their text into values.
 * Styles are expanded in front of the attributes of whatever names them, and a lookup takes the
 * last match, so position in the list alone decides what wins. Each lookup also marks what it
 * matched, which lets CheckAllUsed reject leftovers once all readers have run. Names of colours,
 * pictures and styles are looked up in the package where the attribute was written.
 */
#include "platform/ui/layout/attributes.h"

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace platform::ui {
namespace {

constexpr int kMaxStyleDepth = 16;

// Consulted only when the package has no style of that name. A preset comes without a package, so
// it must not name a style, a picture or a package's colour: those lookups go through the package.
constexpr std::string_view kPresets = R"(<presets>
  <pop scale="0 > 1" time="0.35" ease="backOut"/>
  <fade alpha="0 > 1" time="0.3"/>
  <rise move="0 60 > 0 0" alpha="0 > 1" time="0.35" ease="cubicOut"/>
  <drop move="0 -80 > 0 0" alpha="0 > 1" time="0.4" ease="backOut"/>
  <shake rotation="0 > -8 > 8 > -6 > 4 > 0" time="0.5" ease="sineInOut"/>
  <spin rotation="0 > 360" time="12" ease="linear" repeat="forever"/>
  <pulse scale="1 > 1.08" time="0.6" ease="sineInOut" repeat="forever" yoyo="true"/>
  <float move="0 8 > 0 -8" time="1.3" ease="sineInOut" repeat="forever" yoyo="true"/>
  <blink alpha="1 > 0.35" time="0.7" ease="sineInOut" repeat="forever" yoyo="true"/>
  <wiggle rotation="-5 > 5" time="0.45" ease="sineInOut" repeat="forever" yoyo="true"/>
</presets>)";

}  // namespace

void Attribute::Fail(std::string_view problem) const {
    source.element->Fail(Format("{0}=\"{1}\" {2}", key, text, problem));
}

// Trims the pieces and drops empty ones, so "a, ,b" split at a comma gives "a" and "b". The result
// has at least one piece, which lets callers use front() and back() unchecked.
std::vector<Attribute> Attribute::Split(char separator) const {
    std::vector<Attribute> pieces;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t end = std::min(rest.find(separator), rest.size());
        if (const std::string_view piece = Trim(rest.substr(0, end)); !piece.empty()) pieces.push_back(Piece(piece));
        // The last piece has no separator after it, so the step is capped at what is left.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (pieces.empty()) Fail("is empty");
    return pieces;
}

bool Attribute::AsBool() const { return AsChoice<bool>({{"true", true}, {"false", false}}); }

float Attribute::AsFloat() const {
    const std::optional<float> number = ParseNumber<float>(text);
    if (!number) Fail("is not a number");
    return *number;
}

Vec2 Attribute::AsVec2() const {
    const std::vector<Attribute> numbers = Split(' ');
    if (numbers.size() > 2) Fail("has more than two numbers");
    // With one number, front and back are the same piece: "0.5" gives (0.5, 0.5).
    return {numbers.front().AsFloat(), numbers.back().AsFloat()};
}

Color Attribute::AsColor() const {
    if (const size_t slash = text.rfind('/'); slash != std::string_view::npos) {
        // "white/0.5" is white with its alpha multiplied by 0.5. When no number follows the last
        // slash, the whole text is tried as a colour or a name below.
        if (const auto opacity = ParseNumber<float>(text.substr(slash + 1))) {
            return Piece(text.substr(0, slash)).AsColor() * Color::White().WithAlpha(*opacity);
        }
    }
    if (text == "white") return Color::White();
    if (text == "black") return Color::Black();
    if (const std::optional<Color> color = Color::Parse(text)) return *color;
    const Item named = source.package->Find(Package::Sort::Color, text);
    if (!named) Fail("is not a colour");
    named.element->Required("value");
    return named.element->GetColor("value");
}

std::pair<Color, std::optional<Color>> Attribute::AsGradient() const {
    const std::vector<Attribute> colors = Split(' ');
    if (colors.size() == 1) return {colors[0].AsColor(), std::nullopt};
    return {colors.front().AsColor(), colors.back().AsColor()};
}

std::string Attribute::AsText() const { return ReplaceAll(text, "\\n", "\n"); }

std::shared_ptr<Sprite> Attribute::AsPicture() const {
    if (text.empty()) return nullptr;
    std::shared_ptr<Sprite> sprite = source.package->FindPicture(text);
    // Where the name is another for a picture, the fault is in what that names.
    const Item alias = sprite ? Item{} : source.package->Find(Package::Sort::Picture, text);
    if (alias) alias.element->Fail(Format("src=\"{0}\" names no picture", alias.element->Required("src")));
    if (!sprite) Fail("names no picture");
    return sprite;
}

Item Attributes::FindPreset(std::string_view name) {
    // Parsed once and kept, because the attributes made from a preset are views into its text.
    static const XmlElement kParsed = XmlElement::Parse(kPresets, "presets");
    return {nullptr, kParsed.FindChild(name)};
}

void Attributes::AddElement(Item element) {
    if (const std::string* styles = element.element->Find("style")) AddNamedStyles({"style", *styles, element}, 0);
    for (const auto& [key, text] : element.element->attributes) {
        // The skipped keys are not settings; in the list, they would fail CheckAllUsed unless
        // something read them.
        if (key != "style" && key != "name" && key != "id" && key != "item") Add({key, text, element});
    }
}

// The styles that a style names go in first, so its own attributes win over them. Each level adds
// one to the depth, which ends a circle of styles with an error at depth 17.
void Attributes::AddStyle(Item style, int depth) {
    if (depth > kMaxStyleDepth) style.element->Fail("is a style of itself");
    if (const std::string* styles = style.element->Find("style")) AddNamedStyles({"style", *styles, style}, depth + 1);
    for (const auto& [key, text] : style.element->attributes) {
        if (key != "style" && key != "name") attributes_.push_back({key, text, style, true});
    }
}

// Later names win, key by key: with the presets "pop fade", the time is 0.3 from fade, while scale
// and ease still come from pop.
void Attributes::AddNamedStyles(const Attribute& names, int depth) {
    for (const Attribute& name : names.Split(' ')) {
        Item style = names.source.package->Find(Package::Sort::Style, name.text);
        if (!style) style = FindPreset(name.text);
        if (!style) name.Fail("names no style");
        AddStyle(style, depth);
    }
}

void Attributes::Add(Attribute attribute) {
    // Expanded on the spot, so a style set by an override wins over all that was added before it.
    if (attribute.key == "style") return AddNamedStyles(attribute, 0);
    attributes_.push_back(attribute);
}

void Attributes::AddAll(const Attributes& others) {
    attributes_.insert(attributes_.end(), others.attributes_.begin(), others.attributes_.end());
}

// Marks every match, not just the winner, so that an overruled attribute does not count as unused.
// The pointer is into the list and holds only until something is added.
const Attribute* Attributes::Find(std::string_view key) {
    const Attribute* last = nullptr;
    for (Attribute& attribute : attributes_) {
        if (attribute.key != key) continue;
        attribute.isUsed = true;
        last = &attribute;
    }
    return last;
}

void Attributes::Read(std::string_view key, bool& value) {
    if (const Attribute* attribute = Find(key)) value = attribute->AsBool();
}

void Attributes::Read(std::string_view key, int& value) {
    if (const Attribute* attribute = Find(key)) value = attribute->AsInt();
}

void Attributes::Read(std::string_view key, float& value) {
    if (const Attribute* attribute = Find(key)) value = attribute->AsFloat();
}

void Attributes::Read(std::string_view key, Vec2& value) {
    if (const Attribute* attribute = Find(key)) value = attribute->AsVec2();
}

void Attributes::Read(std::string_view key, Color& value) {
    if (const Attribute* attribute = Find(key)) value = attribute->AsColor();
}

void Attributes::CheckAllUsed() const {
    for (const Attribute& attribute : attributes_) {
        if (!attribute.isUsed && !attribute.isOptional) attribute.Fail("means nothing here");
    }
}

}  // namespace platform::ui
