/*
 * Turns XML text into a tree of XmlElement values and reads their attributes as typed values.
 * Parse lets pugixml build its document, then TreeReader copies that into elements carrying the
 * file name and line. The typed getters look an attribute up with Find, parse it, and send
 * malformed text to Fail, which puts the place in front of the message.
 */
#include "platform/base/xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace platform {
namespace {

// Copies pugixml's nodes depth first. It remembers how far it has counted line breaks, so the text
// is gone through once for the whole tree rather than once for each element. All elements share
// one copy of the file name.
class TreeReader {
public:
    TreeReader(std::string_view xml, std::string_view fileName)
        : xml_(xml), file_(std::make_shared<std::string>(fileName)) {}

    // Offsets must be asked for in rising order.
    int LineAt(ptrdiff_t offset) {
        // An offset behind the counted part, or a negative one, gives the line reached so far; one
        // past the end stops at the end.
        const size_t end = std::clamp<ptrdiff_t>(offset, counted_, xml_.size());
        line_ += static_cast<int>(std::count(xml_.begin() + counted_, xml_.begin() + end, '\n'));
        counted_ = end;
        return line_;
    }

    XmlElement Read(const pugi::xml_node& node, int depth) {
        constexpr int kMaxDepth = 64;
        // The line is asked for before the children are read, which keeps the offsets rising in
        // document order.
        XmlElement element{.name = node.name(), .file = file_, .line = LineAt(node.offset_debug())};
        // The limit bounds the recursion. The root has depth 0, so depth 64 still passes and 65
        // fails. The element is built first because Fail needs its name and line.
        if (depth > kMaxDepth) element.Fail("nested too deeply");
        for (const pugi::xml_attribute& each : node.attributes())
            element.attributes.emplace_back(each.name(), each.value());
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Read(child, depth + 1));
            } else {
                // Text on both sides of a child element is joined: "x", a child, then "y" gives
                // "xy".
                element.text += child.value();
            }
        }
        return element;
    }

private:
    std::string_view xml_;
    std::shared_ptr<const std::string> file_;
    size_t counted_ = 0;
    int line_ = 1;
};

[[noreturn]] void FailAttribute(const XmlElement& element, std::string_view attribute, std::string_view wanted) {
    element.Fail(Format("{0}=\"{1}\" is not {2}", attribute, element.GetText(attribute), wanted));
}

// The shared path of the getters for single values. Only an absent attribute gives the fallback:
// one that is present but blank still goes to the parser, and a number or a bool then fails. White
// space around the value is ignored.
template <class T>
T GetParsed(const XmlElement& element, std::string_view attribute, T fallback,
            std::optional<T> (*parse)(std::string_view), std::string_view wanted) {
    const std::string* text = element.Find(attribute);
    if (!text) return fallback;
    if (const std::optional<T> value = parse(Trim(*text))) return *value;
    FailAttribute(element, attribute, wanted);
}

// Takes these two spellings exactly, so "True" and "1" are refused.
std::optional<bool> ParseBool(std::string_view text) {
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view xml, std::string_view fileName) {
    TreeReader reader(xml, fileName);
    // Owns the nodes and goes at the end of this function. The elements hold copies of all their
    // strings, so the result does not depend on it.
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw Error(Format("{0}:{1}: {2}", fileName, reader.LineAt(result.offset), result.description()));
    return reader.Read(document.document_element(), 0);
}

const std::string* XmlElement::Find(std::string_view attribute) const {
    // The first attribute of that name wins. The pointer leads into this element's own list and
    // lasts until that list changes or the element goes.
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

const XmlElement* XmlElement::FindChild(std::string_view childName) const {
    // Looks at direct children only, and gives the first of that name.
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

const std::string& XmlElement::Required(std::string_view attribute) const {
    if (const std::string* value = Find(attribute)) return *value;
    Fail(Format("the attribute \"{0}\" is missing", attribute));
}

std::string XmlElement::GetText(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = Find(attribute);
    return value ? *value : std::string(fallback);
}

bool XmlElement::GetBool(std::string_view attribute, bool fallback) const {
    return GetParsed(*this, attribute, fallback, ParseBool, "true or false");
}

int XmlElement::GetInt(std::string_view attribute, int fallback) const {
    // The number must use up the whole text, so "3.5" fails here instead of being cut to 3.
    return GetParsed(*this, attribute, fallback, ParseNumber<int>, "a whole number");
}

float XmlElement::GetFloat(std::string_view attribute, float fallback) const {
    return GetParsed(*this, attribute, fallback, ParseNumber<float>, "a number");
}

Color XmlElement::GetColor(std::string_view attribute, Color fallback) const {
    return GetParsed(*this, attribute, fallback, Color::Parse, "a colour");
}

std::vector<float> XmlElement::GetFloats(std::string_view attribute) const {
    std::vector<float> numbers;
    // Commas become spaces and runs of spaces count as one break, so "1,2", "1, 2" and "1,,2" all
    // give two numbers. An absent or blank attribute gives an empty list.
    for (const std::string& word : Words(ReplaceAll(GetText(attribute), ",", " "))) {
        const std::optional<float> number = ParseNumber<float>(word);
        if (!number) FailAttribute(*this, attribute, "a list of numbers");
        numbers.push_back(*number);
    }
    return numbers;
}

Vec2 XmlElement::GetVec2(std::string_view attribute, Vec2 fallback) const {
    // Asked first because GetFloats gives an empty list for absent and blank alike. A blank
    // attribute is then refused below rather than replaced by the fallback.
    if (!Has(attribute)) return fallback;
    const std::vector<float> numbers = GetFloats(attribute);
    if (numbers.empty() || numbers.size() > 2) FailAttribute(*this, attribute, "one or two numbers");
    // With a single number, front and back are the same one: "2" gives (2, 2).
    return {numbers.front(), numbers.back()};
}

Vec3 XmlElement::GetVec3(std::string_view attribute, Vec3 fallback) const {
    if (!Has(attribute)) return fallback;
    const std::vector<float> numbers = GetFloats(attribute);
    if (numbers.empty() || numbers.size() > 3) FailAttribute(*this, attribute, "one to three numbers");
    if (numbers.size() == 1) return Vec3(numbers[0]);
    // "1 2" with a fallback whose z is 5 gives (1, 2, 5).
    return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : fallback.z};
}

void XmlElement::Fail(std::string_view problem) const {
    // An element that was not made by Parse may have no file; its name is then left empty in the
    // message.
    throw Error(Format("{0}:{1}: <{2}>: {3}", file ? *file : "", line, name, problem));
}

}  // namespace platform
