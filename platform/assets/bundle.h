// A bundle: a zip file holding a catalog of its own, as tools/baker/bundles.py writes it. While one is open, the assets
// of other bundles can refer to its assets.
#pragma once

#include <filesystem>
#include <map>

#include "platform/assets/asset_catalog.h"

namespace platform {

class Bundle {
public:
    // Its content starts `offset` bytes into the file. Throws an error naming the file when it is missing or damaged.
    explicit Bundle(const std::filesystem::path& file, size_t offset = 0);
    ~Bundle();
    Bundle(const Bundle&) = delete;

    // By an asset's whole path, or by the last segment of it. Null when there is none of that type.
    std::shared_ptr<Asset> Load(std::string_view name, AssetCatalog::TypeTest accepts);
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Load(name, &AssetCatalog::IsA<T>));
    }
    AssetCatalog& Catalog() { return *catalog_; }

    // By whole path, from any open bundle.
    static std::shared_ptr<Asset> LoadFromAny(std::string_view path, AssetCatalog::TypeTest accepts);

private:
    std::unique_ptr<AssetCatalog> catalog_;
};

// Every bundle of a set, and what each needs.
class BundleManifest {
public:
    BundleManifest() = default;
    // Throws unless it is a set's manifest bundle.
    explicit BundleManifest(Bundle& bundle);

    std::vector<std::string> Names() const;
    // Direct and indirect, each once, and each after those it needs.
    std::vector<std::string> AllDependencies(const std::string& name) const;

private:
    std::map<std::string, std::vector<std::string>> direct_;
};

}  // namespace platform
