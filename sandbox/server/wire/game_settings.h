// The configuration tables, in the forms in which the server hands them out and reads them itself.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/json.h"

namespace sandbox {

class GameSettings {
public:
    // From the JSON text of all tables.
    explicit GameSettings(std::string_view tables);
    // The tables that were baked into this assets folder.
    static GameSettings FromAssets(const std::filesystem::path& assets);

    // Made from the content, so that a cached copy never hides rebuilt tables.
    const std::string& Hash() const { return hash_; }

    // For a plain socket: where the file is served, and the file.
    std::string Path() const { return "/settings/" + hash_ + ".json"; }
    const std::string& File() const { return file_; }
    // For a secure socket: the form that goes inside the login answer.
    const std::string& Zip() const { return zip_; }

    // These throw for a missing table or row.
    const platform::Json& Table(std::string_view name) const;
    int StaticInt(std::string_view table, int rowId) const;

private:
    platform::Json tables_;
    std::string hash_;
    std::string file_;
    std::string zip_;
};

}  // namespace sandbox
