// A UTF-8 text file as its trimmed lines, and as a map from what stands before a line's first "=" to the pieces after.
#pragma once

#include <string>
#include <vector>

#include "platform/base/prelude.h"

namespace banyox {

class TxtDataParser {
public:
    explicit TxtDataParser(const std::string& path) { Read(path); }

    // Adds the file's lines. An unreadable file or a repeated key (a second blank line too) is logged and thrown on.
    void Read(const std::string& path);

    // Null when the key is absent.
    const std::vector<std::string>* GetValue(std::string_view key) const { return keyDic_.Find(key); }

    // The lines, in order.
    auto begin() const { return lineList_.begin(); }
    auto end() const { return lineList_.end(); }

    void Dispose();

private:
    void AddLine(std::string_view line);

    std::vector<std::string> lineList_;
    OrderedMap<std::string, std::vector<std::string>> keyDic_;
};

}  // namespace banyox
