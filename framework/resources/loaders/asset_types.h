// The kinds of loadable asset, and the typed loads that every loader offers for them.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/assets/asset.h"
#include "platform/base/prelude.h"

namespace platform {
class AnimatorController;
class AudioClip;
class DataAsset;
class Font;
class Material;
class Shader;
class Sprite;
class Template;
class Texture;
class VideoClip;
}  // namespace platform

namespace banyox {

// The numbers are stored in tables.
enum class UAssetType {
    Generic = 0,
    Object = 1,
    Template = 2,
    SceneObject = 3,  // Loaded and cached as a template; whoever asks gets a new instance.
    Sprite = 4,       // A picture, or the one that a template shows.
    Texture = 5,
    AudioClip = 6,
    TextAsset = 7,
    Material = 8,
    Shader = 9,
    Font = 10,
    VideoClip = 11,
    AnimatorController = 12,
    DataAsset = 13,
};

using AssetPtr = std::shared_ptr<platform::Asset>;
using AssetTable = OrderedMap<std::string, UAssetType>;

// Each hears null when the asset is missing or of another type.
template <class T>
using LoadedFunc = Callback<const std::shared_ptr<T>&>;
using LoadedObjectFunc = LoadedFunc<platform::Asset>;
using LoadedSceneObjectFunc = Callback<Handle<SceneObject>>;

// Which assets a load will take.
using AssetTypeTest = bool (*)(const platform::Asset&);

namespace AssetTypeConst {
// Null for a number that is no kind.
AssetTypeTest TypeOf(UAssetType kind);
}  // namespace AssetTypeConst

// What a load of that kind hands over for the asset it found; null when that does not fit.
AssetPtr ConvertAsset(AssetPtr asset, UAssetType kind);
// A new top-level instance; empty unless the asset is a template.
Handle<SceneObject> InstantiateAsset(const AssetPtr& asset);

// The kinds whose loads hand over the asset itself, each named after its class.
// clang-format off
#define BANYOX_ASSET_KINDS(KIND)                                                                        \
    KIND(Template) KIND(Sprite) KIND(Texture) KIND(AudioClip) KIND(TextAsset) KIND(Material) KIND(Shader) \
    KIND(Font) KIND(VideoClip) KIND(AnimatorController) KIND(DataAsset)
// clang-format on

// Gives a loader `LoadX(path, callback, isSync)` and `SyncLoadX(path)` for every kind, over two untyped operations.
// A callback may run inside the call or on a later frame. A missing asset is logged, and handed over as null.
class TypedLoads {
public:
#define BANYOX_DECLARE_LOADS(Kind)                                                                           \
    void Load##Kind(const std::string& assetPath, LoadedFunc<platform::Kind> callback, bool isSync = false); \
    std::shared_ptr<platform::Kind> SyncLoad##Kind(const std::string& assetPath);
    BANYOX_ASSET_KINDS(BANYOX_DECLARE_LOADS)
#undef BANYOX_DECLARE_LOADS

    void LoadSceneObject(const std::string& assetPath, LoadedSceneObjectFunc callback, bool isSync = false);
    Handle<SceneObject> SyncLoadSceneObject(const std::string& assetPath);

    void LoadObject(const std::string& assetPath, LoadedObjectFunc callback, bool isSync = false);
    AssetPtr SyncLoadObject(const std::string& assetPath) { return SyncLoadTypeAsset(assetPath, UAssetType::Object); }

    template <class T>
    void Load(const std::string& assetPath, LoadedFunc<T> callback, bool isSync = false) {
        Request(assetPath, UAssetType::Generic, &IsA<T>, Narrowed<T>(std::move(callback)), isSync);
    }
    template <class T>
    std::shared_ptr<T> SyncLoad(const std::string& assetPath) {
        return std::dynamic_pointer_cast<T>(Fetch(assetPath, UAssetType::Generic, &IsA<T>));
    }

    // By kind. `Generic` names no type, so it loads nothing and calls nobody, like a number that is no kind.
    void LoadTypeAsset(const std::string& assetPath, UAssetType kind, LoadedObjectFunc callback, bool isSync = false);
    AssetPtr SyncLoadTypeAsset(const std::string& assetPath, UAssetType kind);

    virtual void Request(const std::string& assetPath, UAssetType kind, AssetTypeTest type, LoadedObjectFunc callback,
                         bool isSync) = 0;
    virtual AssetPtr Fetch(const std::string& assetPath, UAssetType kind, AssetTypeTest type) = 0;

protected:
    ~TypedLoads() = default;

private:
    template <class T>
    static bool IsA(const platform::Asset& asset) {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }
    template <class T>
    static LoadedObjectFunc Narrowed(LoadedFunc<T> callback) {
        return BindUnowned([callback](const AssetPtr& asset) { callback(std::dynamic_pointer_cast<T>(asset)); });
    }
};

// A load under way.
struct ResLoadRequest {
    std::string assetPath;
    bool isSyncMode = false;
    UAssetType assetType = UAssetType::Object;
    LoadedObjectFunc loadedObjectFunc;

    void OnLoaded(AssetPtr asset) const;
};

}  // namespace banyox
