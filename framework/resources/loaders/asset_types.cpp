/*
 * Turns the typed loads into calls on the two virtual operations, Request and Fetch, which each
 * loader supplies. A typed load wraps its callback or casts its result to the class, finds the
 * type test for its kind and passes both on. ConvertAsset then decides what the asker gets for the
 * asset that was found, and InstantiateAsset makes the new object for scene object loads.
 */
#include "framework/resources/loaders/asset_types.h"

#include "platform/animation/animator_controller.h"
#include "platform/assets/data_asset.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text/font.h"
#include "platform/render/texture.h"
#include "platform/video/video_clip.h"

namespace banyox {

using platform::AssetCatalog;

AssetTypeTest AssetTypeConst::TypeOf(UAssetType kind) {
    // A template has to pass here as well, or it would be refused before ConvertAsset could take
    // the picture out of it.
    if (kind == UAssetType::Sprite) {
        return [](const platform::Asset& asset) {
            return AssetCatalog::IsA<platform::Sprite>(asset) || AssetCatalog::IsA<platform::Template>(asset);
        };
    }
    switch (kind) {
        case UAssetType::Generic:
        case UAssetType::Object: return &AssetCatalog::IsA<platform::Asset>;
        case UAssetType::SceneObject: return &AssetCatalog::IsA<platform::Template>;
#define BANYOX_TYPE_OF(Kind) \
    case UAssetType::Kind: return &AssetCatalog::IsA<platform::Kind>;
            BANYOX_ASSET_KINDS(BANYOX_TYPE_OF)
#undef BANYOX_TYPE_OF
    }
    // Reached when a number from a table matches no enumerator. Callers take the null as a sign to
    // load nothing.
    return nullptr;
}

AssetPtr ConvertAsset(AssetPtr asset, UAssetType kind) {
    const AssetTypeTest fits = AssetTypeConst::TypeOf(kind);
    // Converting twice does no harm: a sprite taken from a template fits the Sprite test again and
    // comes back unchanged. A synchronous ResourcesLoader::Request relies on this, since both
    // Fetch and OnLoaded convert.
    if (!asset || !fits || !fits(*asset)) return nullptr;
    // Only a Sprite load opens the template; for Template and SceneObject the template itself is
    // the result.
    const auto* holder = kind == UAssetType::Sprite ? dynamic_cast<platform::Template*>(asset.get()) : nullptr;
    if (!holder) return asset;
    const auto* renderer = holder->Original().FindComponent<platform::SpriteRenderer>();
    return renderer ? renderer->sprite : nullptr;
}

Handle<SceneObject> InstantiateAsset(const AssetPtr& asset) {
    // The cast gives null both for a null asset and for one of another class, so neither needs its
    // own test.
    const auto* original = dynamic_cast<platform::Template*>(asset.get());
    return original ? &original->Instantiate() : nullptr;
}

#define BANYOX_DEFINE_LOADS(Kind)                                                                                 \
    void TypedLoads::Load##Kind(const std::string& assetPath, LoadedFunc<platform::Kind> callback, bool isSync) { \
        LoadTypeAsset(assetPath, UAssetType::Kind, Narrowed<platform::Kind>(std::move(callback)), isSync);        \
    }                                                                                                             \
    std::shared_ptr<platform::Kind> TypedLoads::SyncLoad##Kind(const std::string& assetPath) {                    \
        return std::dynamic_pointer_cast<platform::Kind>(SyncLoadTypeAsset(assetPath, UAssetType::Kind));         \
    }
// KIND(Font), for example, defines LoadFont and SyncLoadFont with UAssetType::Font. The casts need
// the complete class, so a kind added to the list also needs its platform header included above.
BANYOX_ASSET_KINDS(BANYOX_DEFINE_LOADS)
#undef BANYOX_DEFINE_LOADS

void TypedLoads::LoadSceneObject(const std::string& assetPath, LoadedSceneObjectFunc callback, bool isSync) {
    // An instance that nobody is left to take would stay in the scene for good.
    const auto instantiate = [callback](const AssetPtr& asset) {
        if (callback.IsAlive()) callback(InstantiateAsset(asset));
    };
    LoadTypeAsset(assetPath, UAssetType::SceneObject, BindUnowned(instantiate), isSync);
}

Handle<SceneObject> TypedLoads::SyncLoadSceneObject(const std::string& assetPath) {
    return InstantiateAsset(SyncLoadTemplate(assetPath));
}

void TypedLoads::LoadObject(const std::string& assetPath, LoadedObjectFunc callback, bool isSync) {
    LoadTypeAsset(assetPath, UAssetType::Object, std::move(callback), isSync);
}

void TypedLoads::LoadTypeAsset(const std::string& assetPath, UAssetType kind, LoadedObjectFunc callback, bool isSync) {
    const AssetTypeTest type = AssetTypeConst::TypeOf(kind);
    // Generic has a test, yet is refused here because it says nothing of the class wanted; Load<T>
    // brings its own test and calls Request directly.
    if (type && kind != UAssetType::Generic) Request(assetPath, kind, type, std::move(callback), isSync);
}

AssetPtr TypedLoads::SyncLoadTypeAsset(const std::string& assetPath, UAssetType kind) {
    const AssetTypeTest type = AssetTypeConst::TypeOf(kind);
    return type && kind != UAssetType::Generic ? Fetch(assetPath, kind, type) : nullptr;
}

void ResLoadRequest::OnLoaded(AssetPtr asset) const {
    // Generic does pass here, so the callback of a Load<T> still runs; its narrowing wrapper does
    // the class check.
    if (AssetTypeConst::TypeOf(assetType)) loadedObjectFunc(ConvertAsset(std::move(asset), assetType));
}

}  // namespace banyox
