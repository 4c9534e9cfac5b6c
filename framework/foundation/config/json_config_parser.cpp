/*
 * Turns the configuration file into JSON tables and hands one of them to each parser. The first
 * parser to load picks a copy, decodes it and stores the result for the whole process; later ones
 * go straight to their callback. Inside the callback the owner asks for its rows, which are
 * converted from the shared tables. Failures pass through one reporting wrapper and are thrown on.
 */
#include "framework/foundation/config/json_config_parser.h"

#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/messages/app_msg.h"
#include "framework/foundation/crypto/base64_encode_util.h"
#include "framework/foundation/crypto/symmetric_ciphers.h"
#include "framework/foundation/storage/path_util.h"
#include "framework/net/socket/ws_net_mgr.h"
#include "framework/resources/loaders/asset_loader.h"
#include "framework/resources/res_mgr.h"
#include "platform/assets/resources.h"
#include "platform/base/immortal.h"

namespace banyox {
namespace {

// Added to paths on disk; the resource loader gets the asset path without it.
constexpr const char* kExtension = ".bytes";

struct DecodedFile {
    Json tables;  // Null until a read has succeeded.
};

Json& AllConfigDict() { return platform::Immortal<DecodedFile>().tables; }

// Empty when the version is no plain file name or the file does not exist. A file that exists but
// cannot be read is a matter for ReadFile, not a reason to fall back.
std::optional<std::string> ReadServerCopy() {
    // The version comes from the server, and must not lead out of the folder.
    if (!platform::IsPlainFileName(AppConst::ConfigServerVersion)) return std::nullopt;
    const std::string file = PathConst::ConfigDir() + AppConst::ConfigServerVersion + kExtension;
    if (!std::filesystem::exists(file)) return std::nullopt;
    return platform::ReadFile(file);
}

std::string ReadBuiltInCopy(const std::string& assetPath) {
    const auto asset = ResMgr::Loader().SyncLoadTextAsset(assetPath);
    if (!asset) throw Error(Format("There is no built-in configuration file {0}", assetPath));
    return asset->Text();
}

}  // namespace

JsonConfigParser::JsonConfigParser(std::string assetPath, std::string configName, LoadedFunc onLoadedFunc)
    : assetPath_(std::move(assetPath)), configName_(std::move(configName)), onLoadedFunc_(std::move(onLoadedFunc)) {
    EngineLoadConfig();
}

void JsonConfigParser::EngineLoadConfig() {
    // Once the tables are there, the asset path of a later parser plays no part.
    if (!AllConfigDict().IsNull()) return Finish();
    LoadFrom([this] { return ReadChosenCopy(); });
}

void JsonConfigParser::IOLoadConfig() {
    LoadFrom([this] { return platform::ReadFile(PathUtil::StreamingAssetsPath() + assetPath_ + kExtension); });
}

std::string JsonConfigParser::ReadChosenCopy() const {
    std::optional<std::string> serverCopy = ReadServerCopy();
    // The choice rests on the file's existence alone: a server copy that does not decode fails the
    // load and does not lead back to the built-in one.
    return serverCopy ? std::move(*serverCopy) : ReadBuiltInCopy(assetPath_);
}

void JsonConfigParser::LoadFrom(const std::function<std::string()>& readText) {
    // The assignment happens after decoding has succeeded, so a failed first read leaves the
    // tables null and the next parser tries again.
    ReportingFailure([&] { AllConfigDict() = Decode(readText()); });
    // Outside the wrapper, because the callback's own steps do their reporting; inside, one
    // failure would be reported twice.
    Finish();
}

// The member is emptied before the call, so the callback is not kept after it has run.
void JsonConfigParser::Finish() { std::exchange(onLoadedFunc_, nullptr)(*this); }

Json JsonConfigParser::Decode(std::string_view text) {
    // Read from the inside out: drop the byte order mark, undo Base64, decrypt, then parse.
    Json tables = Json::Parse(AESEncryptUtil::Decrypt(Base64EncodeUtil::Base64DecodeBytes(WithoutByteOrderMark(text))));
    if (!tables.IsObject()) tables.ThrowMisfit("an object of tables");
    return tables;
}

// The reference points into the shared tables. A missing table throws here and is reported by
// ParseConfig, which calls this inside the wrapper.
const Json& JsonConfigParser::Table() const {
    if (const Json* table = AllConfigDict().Find(configName_)) return *table;
    throw Error(Format("The configuration file has no table {0}", configName_));
}

void JsonConfigParser::ReportingFailure(const std::function<void()>& step) const {
    try {
        step();
    } catch (const std::exception& error) {
        NotificationErrorMsg();
        LogUtil::LogErrorFormat("[JsonConfigParser]{0} Error: {1}", configName_, error.what());
        throw;
    }
}

void JsonConfigParser::NotificationErrorMsg() const {
    // The state is set first, so that listeners to the message already see it.
    WSNetMgr::Instance().state = WSNetState::ConfigParseError;
    AppDispatcher::Instance().Dispatch(AppMsg::System_ConfigInitError);
}

}  // namespace banyox
