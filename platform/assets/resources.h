// The built-in resources: what the baker put in Folders::Assets(), by path (no extension) and type.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/asset_catalog.h"
#include "platform/scene/routine.h"

namespace platform {

// A load that finishes on a later frame than the one it was asked for in.
class ResourceRequest final : public AsyncOperation {
public:
    ResourceRequest(std::string path, AssetCatalog::TypeTest accepts) : path_(std::move(path)), accepts_(accepts) {}

    bool IsDone() const override { return isDone_; }

    // Null until done, and when the asset is missing, of another type or damaged (which is logged).
    template <class T = Asset>
    std::shared_ptr<T> Result() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

    void Complete();

private:
    std::string path_;
    AssetCatalog::TypeTest accepts_;
    std::shared_ptr<Asset> asset_;
    bool isDone_ = false;
};

class Resources {
public:
    // Null when the path holds nothing of that type. Throws an error naming the file when it is damaged.
    template <class T = Asset>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Catalog().Load<T>(path);
    }

    // As Load, but a missing asset is an error that names the path.
    template <class T = Asset>
    static std::shared_ptr<T> Require(std::string_view path) {
        auto asset = Load<T>(path);
        if (!asset) {
            ThrowMissing(path);
        }
        return asset;
    }

    // Loads on a later frame: `co_await` the request, then read its result.
    template <class T = Asset>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string path) {
        return LoadAsync(std::move(path), &AssetCatalog::IsA<T>);
    }

    static std::shared_ptr<ResourceRequest> LoadAsync(std::string path, AssetCatalog::TypeTest accepts);

    // For an asset's loader: what the asset refers to, from its own catalog or else the built-in resources.
    static std::shared_ptr<Asset> LoadDependency(std::string_view path, AssetCatalog::TypeTest accepts);

    static void Unload(const Asset& asset) { Catalog().Unload(asset); }
    static void UnloadUnused() { Catalog().UnloadUnused(); }

    // Read on first use. Tests can Add assets of their own to it.
    static AssetCatalog& Catalog();

private:
    [[noreturn]] static void ThrowMissing(std::string_view path);
};

}  // namespace platform
