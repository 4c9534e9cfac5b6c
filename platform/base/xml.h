// A parsed XML element that knows where it came from, so that every complaint names the file and the line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/math.h"

namespace platform {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;  // The character data directly inside.
    std::shared_ptr<const std::string> file;
    int line = 0;

    // The document's root. `fileName` is only for messages.
    static XmlElement Parse(std::string_view xml, std::string_view fileName);

    // Null when absent.
    const std::string* Find(std::string_view attribute) const;
    const XmlElement* FindChild(std::string_view childName) const;
    bool Has(std::string_view attribute) const { return Find(attribute) != nullptr; }

    // An absent attribute gives the fallback; a malformed one fails. Lists of numbers are parted by spaces or commas.
    const std::string& Required(std::string_view attribute) const;
    std::string GetText(std::string_view attribute, std::string_view fallback = {}) const;
    bool GetBool(std::string_view attribute, bool fallback = false) const;
    int GetInt(std::string_view attribute, int fallback = 0) const;
    float GetFloat(std::string_view attribute, float fallback = 0) const;
    std::vector<float> GetFloats(std::string_view attribute) const;
    // One number stands for every axis; two numbers leave a `Vec3` the fallback's z.
    Vec2 GetVec2(std::string_view attribute, Vec2 fallback = Vec2(0)) const;
    Vec3 GetVec3(std::string_view attribute, Vec3 fallback = Vec3(0)) const;
    Color GetColor(std::string_view attribute, Color fallback = Color::White()) const;

    // Throws "file:line: <name>: problem".
    [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace platform
