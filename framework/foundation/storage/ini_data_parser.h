// An INI-style document: "[section]" headers and "key=value" entries, each with at most one comment line above it.
// Entries before the first header are in the nameless section, which the forms without a section argument use.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/foundation/text/text_encoding.h"
#include "platform/base/prelude.h"

namespace banyox {

struct IniDataValue {
    using Text = std::optional<std::string_view>;

    // Each is set only when given.
    void Set(Text newValue, Text newComment);

    std::string value;
    std::string comment;  // With its marker.
};

struct IniDataSection {
    explicit IniDataSection(std::string name) : section(std::move(name)) {}

    const IniDataValue* Get(std::string_view key) const { return datas.Find(key); }
    void Set(std::string_view key, IniDataValue::Text value, IniDataValue::Text comment) {
        datas[key].Set(value, comment);
    }
    void Remove(std::string_view key) { datas.erase(key); }

    std::string section;
    OrderedMap<std::string, IniDataValue> datas;
};

class IniDataParser {
public:
    using Sections = std::map<std::string, IniDataSection, std::less<>>;
    using Text = IniDataValue::Text;

    static constexpr std::string_view HintString = "注释使用 # ; //  数据格式为 key=value, 不支持回车";

    IniDataParser() = default;
    explicit IniDataParser(std::string_view data) { InitFormString(data); }
    IniDataParser(ByteView bytes, TextEncoding encoding) { InitFormBuffer(bytes, encoding); }
    IniDataParser(const std::string& file, TextEncoding encoding) { InitFormFile(file, encoding); }

    // Each replaces the document. A line that is no entry, header or comment throws; the entries before it stay.
    void InitFormString(std::string_view buffer);
    void InitFormBuffer(ByteView bytes, TextEncoding encoding);
    // A missing file is created empty.
    void InitFormFile(const std::string& file, TextEncoding encoding);

    // Null or none when absent.
    const Sections& GetData() const { return sections_; }
    const IniDataSection* GetSection(std::string_view section = {}) const;
    const IniDataValue* GetValue(std::string_view section, std::string_view key) const;
    const IniDataValue* GetValue(std::string_view key) const { return GetValue({}, key); }
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    std::optional<std::string> Get(std::string_view key) const { return Get({}, key); }
    bool Has(std::string_view section, std::string_view key) const { return GetValue(section, key) != nullptr; }
    bool Has(std::string_view key) const { return Has({}, key); }

    // Adds what is absent. A value or comment that is not given stays as it was.
    void Set(std::string_view section, std::string_view key, Text value, Text comment = {});
    void Set(std::string_view key, Text value) { Set({}, key, value); }

    void Remove(std::string_view section, std::string_view key);
    void Remove(std::string_view key) { Remove({}, key); }
    void ClearSection(std::string_view section = {}) { sections_.erase(std::string(section)); }
    void ClearData() { sections_.clear(); }

    // Sections by name, the nameless one first; entries in the order they were added.
    std::string GetString() const;

private:
    Sections sections_;
};

}  // namespace banyox
