/*
 * Reads JSON text into a tree, writes it back and gives checked access to the values. The nlohmann
 * library splits the text into events, from which TreeBuilder assembles the tree; Writer walks a
 * finished tree recursively and leaves numbers and unusual strings to the library. The typed
 * accessors rest on Exactly, which reports a wrong kind through ThrowMisfit. Lookups by name rest
 * on Find, so reading and changing a member agree on which duplicate counts.
 */
#include "platform/base/json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/format.h"
#include "platform/base/immortal.h"

namespace platform {
namespace {

// Goes through the decimal text, because widening 0.05f directly gives 0.05000000074505806, while
// reading "0.05" as a double gives 0.05.
double ShortestDouble(float value) {
    char buffer[32];
    double result = value;
    std::from_chars(buffer, std::to_chars(buffer, std::end(buffer), value).ptr, result);
    return result;
}

// Builds the tree from the parser's events, so that depth is refused before it costs any stack.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // Whole numbers are held as int64_t. One above 9223372036854775807 becomes a double and
        // may lose its last digits.
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The null holds the place until the member's value arrives; Add then fills the last
        // member. A repeated name is appended again, not merged.
        open_.back().AsObject().emplace_back(std::move(name), nullptr);
        return true;
    }
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError(Format("Malformed JSON at byte {0}", position));
    }

private:
    // A finished value goes to the innermost open container, or becomes the root when none is
    // open. In an object, key() must have come first.
    bool Add(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().IsArray()) {
            open_.back().Push(std::move(value));
        } else {
            open_.back().AsObject().back().second = std::move(value);
        }
        return true;
    }
    bool Open(Json container) {
        // 64 containers may be open at once; the 65th is refused. The limit also bounds the
        // recursion of Writer over a parsed tree.
        if (open_.size() == Json::kMaxDepth) throw JsonError("JSON is nested too deeply");
        open_.push_back(std::move(container));
        return true;
    }
    bool Close() {
        // The container is taken off the stack before Add runs, so that Add sees its parent, or an
        // empty stack for the outermost one.
        Json container = std::move(open_.back());
        open_.pop_back();
        return Add(std::move(container));
    }

    // The containers not yet closed, outermost first. Each is owned here and moves into its parent
    // when it closes.
    std::vector<Json> open_;
};

class Writer {
public:
    explicit Writer(int indent) : indent_(indent) {}

    std::string text;

    void Write(const Json& value) {
        if (value.IsArray()) return WriteList('[', value.AsArray(), ']');
        if (value.IsObject()) return WriteList('{', value.AsObject(), '}');
        if (value.IsText()) return WriteText(value.AsText());
        // Must come before IsNumber, which also holds for whole numbers: as a double, a large one
        // would lose digits.
        if (value.IsInt()) return WriteScalar(value.AsInt64());
        if (value.IsNumber()) return WriteScalar(value.AsDouble());
        text += value.IsNull() ? "null" : value.AsBool() ? "true" : "false";
    }

private:
    void Write(const Json::Member& member) {
        WriteText(member.first);
        text += indent_ > 0 ? ": " : ":";
        Write(member.second);
    }
    void WriteText(const std::string& value) {
        // Printable ASCII without quotes or backslashes needs no escaping and is copied as it is.
        // Everything else takes the slower way through the library.
        const auto isPlain = [](char each) { return each >= ' ' && each <= '~' && each != '"' && each != '\\'; };
        if (!std::ranges::all_of(value, isPlain)) return WriteScalar(value);
        text.append(1, '"').append(value).append(1, '"');
    }
    void WriteScalar(const nlohmann::json& value) {
        text += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    template <class List>
    void WriteList(char open, const List& items, char close) {
        text += open;
        ++depth_;
        for (const auto& item : items) {
            // Compares addresses, not values, so that an item equal to the first still gets its
            // comma.
            if (&item != &items.front()) text += ',';
            BreakLine();
            Write(item);
        }
        // Lowered before the line break, so that the closing bracket lines up with the line that
        // opened the list. An empty list stays on one line.
        --depth_;
        if (!items.empty()) BreakLine();
        text += close;
    }
    void BreakLine() {
        if (indent_ > 0) text.append(1, '\n').append(depth_ * indent_, ' ');
    }

    int indent_;
    int depth_ = 0;
};

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Flag flag) : value_(flag.value) {}
Json::Json(Whole whole) : value_(whole.value) {}
Json::Json(float value) : value_(ShortestDouble(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the value by copy or move means it exists before the old tree is released, so a Json can
// be assigned from one of its own members.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    // The result needs no check: malformed text, including anything after the first value, reaches
    // parse_error, which throws.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
    Writer writer(indent);
    writer.Write(*this);
    return std::move(writer.text);
}

template <class T>
const T& Json::Exactly(std::string_view wanted) const {
    if (const T* value = std::get_if<T>(&value_)) return *value;
    ThrowMisfit(wanted);
}

bool Json::AsBool() const { return Exactly<bool>("a boolean"); }
double Json::AsDouble() const { return IsInt() ? static_cast<double>(AsInt64()) : Exactly<double>("a number"); }
const std::string& Json::AsText() const { return Exactly<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return Exactly<Array>("an array"); }
// Shares the check of the const overload. Casting const away is allowed because this object is not
// const here.
Json::Array& Json::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
const Json::Object& Json::AsObject() const { return Exactly<Object>("an object"); }
Json::Object& Json::AsObject() { return const_cast<Object&>(std::as_const(*this).AsObject()); }

int64_t Json::AsInt64() const {
    constexpr double kLimit = 0x1p63;
    const double* number = std::get_if<double>(&value_);
    // 3.0 passes and gives 3. A fraction, a NaN or a number of 2^63 and beyond falls through to
    // Exactly, which throws because the value is a double.
    if (number && *number == std::trunc(*number) && std::abs(*number) < kLimit) return static_cast<int64_t>(*number);
    return Exactly<int64_t>("a whole number");
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) ThrowMisfit("a 32-bit number");
    return static_cast<int>(value);
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    // Of two members with one name, the later holds.
    const Object& members = AsObject();
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::first);
    return found == members.rend() ? nullptr : &found->second;
}

const Json& Json::Get(std::string_view name) const {
    const Json* member = Find(name);
    // An absent member gives one shared null. Since Find on a null gives nothing, chained calls of
    // Get also end in null rather than throwing.
    return member ? *member : Immortal<const Json>();
}

Json& Json::operator[](std::string_view name) {
    if (IsNull()) value_ = Object();
    if (const Json* member = Find(name)) return const_cast<Json&>(*member);
    // A value that is neither null nor an object throws here. The reference holds only until the
    // object gains or loses members.
    return AsObject().emplace_back(name, nullptr).second;
}

bool Json::Erase(std::string_view name) {
    // Removes every member of that name; if only the last went, Find would bring up an earlier
    // one.
    return IsObject() && std::erase_if(AsObject(), [name](const Member& member) { return member.first == name; }) > 0;
}

void Json::Push(Json item) {
    if (IsNull()) value_ = Array();
    AsArray().push_back(std::move(item));
}

size_t Json::Size() const { return IsArray() ? AsArray().size() : IsObject() ? AsObject().size() : 0; }

void Json::ThrowMisfit(std::string_view wanted) const {
    // The value itself stays out of the message: it may be a secret.
    constexpr const char* kKinds[] = {"null",   "a boolean", "a whole number", "a fraction",
                                      "a text", "an array",  "an object"};
    throw JsonError(Format("Expected {0}, found {1}", wanted, kKinds[value_.index()]));
}

bool Json::operator==(const Json& other) const {
    // A whole number and a fraction compare as doubles, so 3 equals 3.0. Two whole numbers compare
    // exactly, and objects must have their members in the same order.
    if (IsNumber() && other.IsNumber() && IsInt() != other.IsInt()) return AsDouble() == other.AsDouble();
    return value_ == other.value_;
}

}  // namespace platform
