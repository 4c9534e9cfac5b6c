// The one gate to the persistent preference store. Every read and write is logged, with the values that log a player
// in masked. Keys are the owner's name, "_" and the field's name. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/foundation/storage/serialize_util.h"

namespace banyox {

class PrefsUtil {
public:
    static void WriteInt(std::string_view key, int data);
    // Stored as 1 for true and 2 for false.
    static void WriteBool(std::string_view key, bool data);
    static void WriteString(std::string_view key, std::string_view data);
    template <class T>
    static void WriteObject(std::string_view key, const T& data) {
        WriteObjectText(key, SerializeUtil::ToJson(data));
    }

    static int ReadInt(std::string_view key, int defalutValue = 0);
    // Any stored number but 1 is false.
    static bool ReadBool(std::string_view key, bool defalutValue = false);
    // Empty when the key is absent.
    static std::string ReadString(std::string_view key);
    // None when the key is absent or its text is empty. Throws when the text is no T.
    template <class T>
    static std::optional<T> ReadObject(std::string_view key) {
        const std::string text = ReadObjectText(key);
        if (text.empty()) return std::nullopt;
        return SerializeUtil::ToObject<std::optional<T>>(text);
    }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

private:
    static void WriteObjectText(std::string_view key, std::string_view json);
    static std::string ReadObjectText(std::string_view key);
};

}  // namespace banyox
