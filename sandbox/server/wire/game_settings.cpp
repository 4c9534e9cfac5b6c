#include "sandbox/server/wire/game_settings.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "sandbox/server/wire/codecs.h"

namespace sandbox {

using platform::Json;
using platform::ReadFile;

GameSettings::GameSettings(std::string_view tables)
    : tables_(Json::Parse(tables)),
      hash_(ContentHash(tables)),
      file_(ToBase64(Encrypt(tables))),
      zip_(ToBase64(Deflate(tables))) {}

GameSettings GameSettings::FromAssets(const std::filesystem::path& assets) {
    const Json index = Json::Parse(ReadFile(assets / "index.json"));
    for (const Json& resource : index["resources"].AsArray()) {
        if (!resource["path"].AsText().starts_with("Data/Config/")) continue;
        return GameSettings(Decrypt(FromBase64(ReadFile(assets / resource["file"].AsText()))));
    }
    throw platform::Error("There are no configuration tables in " + assets.string());
}

const Json& GameSettings::Table(std::string_view name) const {
    if (!tables_[name].IsArray()) throw platform::Error("There is no table " + std::string(name));
    return tables_[name];
}

int GameSettings::StaticInt(std::string_view table, int rowId) const {
    for (const Json& row : Table(table).AsArray()) {
        if (row["id"].AsInt() != rowId) continue;
        const Json& value = row["staticValue"];
        return value.IsText() ? std::stoi(value.AsText()) : value.AsInt();
    }
    throw platform::Error("The table " + std::string(table) + " has no row " + std::to_string(rowId));
}

}  // namespace sandbox
