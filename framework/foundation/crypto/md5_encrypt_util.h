// MD5 digests as 32 hexadecimal digits. They tell changed content apart; they secure nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace banyox::MD5EncryptUtil {

// Upper case; none for an empty text.
std::optional<std::string> GetStringMD5(std::string_view str);

// Lower case. Throws when the file cannot be read.
std::string GetFileMD5(const std::string& file);

}  // namespace banyox::MD5EncryptUtil
