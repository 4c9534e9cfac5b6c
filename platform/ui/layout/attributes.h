// The attributes of one element of a layout, gathered from its styles, the definitions it starts from, itself and
// the overrides aimed at it. Each remembers where it was written, for its names and for its errors.
#pragma once

#include <optional>
#include <span>

#include "platform/ui/layout/package.h"

namespace platform::ui {

struct Attribute {
    std::string_view key;
    std::string_view text;
    Item source;
    bool isOptional = false;  // From a style, which may hold more than one element needs.
    bool isUsed = false;

    [[noreturn]] void Fail(std::string_view problem) const;
    // The same attribute with only a piece of the text.
    Attribute Piece(std::string_view piece) const { return {key, piece, source}; }
    std::vector<Attribute> Split(char separator) const;

    bool AsBool() const;
    float AsFloat() const;
    int AsInt() const { return static_cast<int>(AsFloat()); }
    // One number serves for both.
    Vec2 AsVec2() const;
    Color AsColor() const;
    // A colour, and a second one when there are two.
    std::pair<Color, std::optional<Color>> AsGradient() const;
    // With "\n" as a line break.
    std::string AsText() const;
    std::shared_ptr<Sprite> AsPicture() const;

    template <class T>
    T AsChoice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        for (const auto& [name, value] : choices) {
            if (name == text) return value;
        }
        Fail("is not one of the choices");
    }
};

class Attributes {
public:
    // What is added later wins. An element's styles come before its own attributes.
    void AddElement(Item element);
    void AddStyle(Item style, int depth = 0);
    void Add(Attribute attribute);
    void AddAll(const Attributes& others);

    // Null when absent.
    const Attribute* Find(std::string_view key);
    // Leaves `value` as it is when the attribute is absent.
    void Read(std::string_view key, bool& value);
    void Read(std::string_view key, int& value);
    void Read(std::string_view key, float& value);
    void Read(std::string_view key, Vec2& value);
    void Read(std::string_view key, Color& value);
    template <class T>
    void Read(std::string_view key, T& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
        if (const Attribute* attribute = Find(key)) value = attribute->AsChoice(choices);
    }

    std::span<Attribute> All() { return attributes_; }
    // Fails on an attribute that nothing has asked for.
    void CheckAllUsed() const;

    // The styles that every package has.
    static Item FindPreset(std::string_view name);

private:
    void AddNamedStyles(const Attribute& names, int depth);

    std::vector<Attribute> attributes_;
};

}  // namespace platform::ui
