/*
 * Opens the bundles of the "Pak" folder under the streaming assets, skipping the text in front
 * where there is one. The texture map can be read in two ways, at once out of its bundle or by a
 * routine that hands it to a callback.
 */
#include "framework/resources/bundles/ab_decrypt_util.h"

#include "framework/foundation/storage/path_util.h"
#include "framework/foundation/storage/serialize_util.h"
#include "platform/net/web_request.h"

namespace banyox::ABDecryptUtil {
namespace {

// The map's prefix has a fixed length, while other bundles get theirs from their hash code.
constexpr size_t kMapPrefixBytes = 111;

std::string OutputPath() { return PathUtil::StreamingAssetsPath() + "Pak/"; }
std::string MapJsonPath() { return OutputPath() + "ETextureMap.bytes"; }

}  // namespace

ABDecryptMap GetABDecryptMap() {
    const auto json =
        platform::Bundle(MapJsonPath(), kMapPrefixBytes).Load<platform::TextAsset>("assets/etexturemap.bytes");
    if (!json) throw Error(Format("{0} holds no texture map", MapJsonPath()));
    return SerializeUtil::ToObject<ABDecryptMap>(json->Text());
}

platform::Routine m_GetABDecryptMap(Callback<const ABDecryptMap&> callback) {
    const platform::HttpRequest file{.url = "file://" + MapJsonPath(), .allowLocalFile = true};
    const auto request = platform::WebRequest::Send(file);
    co_await request;
    callback(SerializeUtil::ToObject<ABDecryptMap>(request->Response().body));
}

// The manifest's bundle has the folder's own name and is opened from its first byte, with no
// prefix.
platform::BundleManifest LoadAssetBundleManifest() {
    platform::Bundle bundle(OutputPath() + "Pak");
    return platform::BundleManifest(bundle);
}

// Only the length of the hash code matters: 32 characters skip 32 bytes, whatever they say.
std::shared_ptr<platform::Bundle> LoadOffsetAssetBundle(const std::string& abName, std::string_view hashcode) {
    return std::make_shared<platform::Bundle>(OutputPath() + abName, hashcode.size());
}

}  // namespace banyox::ABDecryptUtil
