#include "framework/foundation/storage/ini_data_parser.h"

#include "platform/base/text.h"

namespace banyox {
namespace {

constexpr uintmax_t kMaxFileSize = std::numeric_limits<int32_t>::max();

bool IsComment(std::string_view line) {
    return line.starts_with("//") || line.starts_with('#') || line.starts_with(';');
}

}  // namespace

void IniDataValue::Set(Text newValue, Text newComment) {
    if (newValue) value = *newValue;
    if (newComment) comment = *newComment;
}

void IniDataParser::InitFormString(std::string_view buffer) {
    using platform::Trim;
    const std::vector<std::string> lines = platform::Split(buffer, '\n');
    ClearData();
    std::string_view section;
    std::string_view comment;
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = Trim(lines[index]);
        if (IsComment(line)) {
            comment = line;
        } else if (line.starts_with('[') && line.ends_with(']')) {
            section = line.substr(1, line.size() - 2);
        } else if (const size_t equals = line.find('='); equals != line.npos) {
            Set(section, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)), std::exchange(comment, {}));
        } else if (!line.empty()) {
            throw Error(Format("initialize is error : {0} 行填写错误, {1}", index + 1, HintString));
        }
    }
}

void IniDataParser::InitFormBuffer(ByteView bytes, TextEncoding encoding) {
    InitFormString(WithoutByteOrderMark(DecodeText(bytes, encoding)));
}

void IniDataParser::InitFormFile(const std::string& file, TextEncoding encoding) {
    if (!std::filesystem::exists(file)) platform::WriteFile(file, "");
    if (std::filesystem::file_size(file) > kMaxFileSize) throw Error(Format("Overflow: {0} is too large", file));
    InitFormBuffer(AsBytes(platform::ReadFile(file)), encoding);
}

const IniDataSection* IniDataParser::GetSection(std::string_view section) const {
    const auto found = sections_.find(section);
    return found == sections_.end() ? nullptr : &found->second;
}

const IniDataValue* IniDataParser::GetValue(std::string_view section, std::string_view key) const {
    const IniDataSection* found = GetSection(section);
    return found ? found->Get(key) : nullptr;
}

std::optional<std::string> IniDataParser::Get(std::string_view section, std::string_view key) const {
    if (const IniDataValue* entry = GetValue(section, key)) return entry->value;
    return std::nullopt;
}

void IniDataParser::Set(std::string_view section, std::string_view key, Text value, Text comment) {
    const std::string name(section);
    sections_.try_emplace(name, name).first->second.Set(key, value, comment);
}

void IniDataParser::Remove(std::string_view section, std::string_view key) {
    if (const auto found = sections_.find(section); found != sections_.end()) found->second.Remove(key);
}

std::string IniDataParser::GetString() const {
    std::string text;
    for (const auto& [name, section] : sections_) {
        if (!name.empty()) text += Format("[{0}]\n", name);
        for (const auto& [key, entry] : section.datas) {
            if (!entry.comment.empty()) text += entry.comment + '\n';
            text += Format("{0}={1}\n", key, entry.value);
        }
    }
    return text;
}

}  // namespace banyox
