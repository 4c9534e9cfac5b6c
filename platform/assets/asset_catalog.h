// A set of assets described by one index: the built-in resources are one catalog, a bundle is another.
//
// The index is {"resources": [{"path", "kind", "file"}, ...]}. A sprite adds "rect": [x, y, w, h] within
// the picture in its "file", "pivot": [x, y] and "slice": [left, top, right, bottom]; a font has
// "files": [main, fallback, ...]. One path may appear under several kinds.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace platform {

class AssetCatalog;
class Texture;

struct AssetEntry {
    std::string path;
    std::string kind;
    std::string file;
    std::vector<std::string> files;
    std::optional<std::array<float, 4>> rect;
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<float, 4> slice{};
};

// What the loader of an asset kind is handed.
struct AssetSource {
    const AssetEntry& entry;
    AssetCatalog& catalog;

    // The contents of the entry's file.
    std::string Read() const;
};

// Makes the asset, or throws. The catalog adds the file's name to the error and sets the asset's path.
using AssetLoadFunction = std::shared_ptr<Asset> (*)(const AssetSource& source);

// Adds or replaces the loader of a kind. The platform's own kinds are rows in asset_kinds.cpp.
void RegisterAssetKind(std::string kind, AssetLoadFunction load);

// A kind that nobody has registered loads as a TextAsset.
AssetLoadFunction LoaderOfKind(std::string_view kind);

class AssetCatalog {
public:
    // Gives the contents of a file named in the index, or throws.
    using FileReader = std::function<std::string(const std::string& file)>;
    using TypeTest = bool (*)(const Asset& asset);

    // Throws when the index is malformed.
    AssetCatalog(std::string_view indexJson, FileReader readFile);

    // The catalog of `folder`/index.json.
    static std::unique_ptr<AssetCatalog> FromFolder(const std::filesystem::path& folder);

    template <class T>
    static bool IsA([[maybe_unused]] const Asset& asset) {
        if constexpr (std::is_same_v<T, Asset>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&asset) != nullptr;
        }
    }

    // Null when the path holds nothing of that type. Throws an error naming the file when it is damaged.
    // Loading a path again gives the same object until it is unloaded.
    template <class T = Asset>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(path, &IsA<T>));
    }
    std::shared_ptr<Asset> Load(std::string_view path, TypeTest accepts);

    // An empty `kind` matches every kind.
    bool Contains(std::string_view path, std::string_view kind = {}) const;
    // The paths that begin with `prefix`, sorted.
    std::vector<std::string> Paths(std::string_view prefix = {}, std::string_view kind = {}) const;

    // The pictures that the sprites are cut from, sorted.
    std::vector<std::string> PictureFiles() const;

    // Puts a ready-made asset under a path, ahead of whatever the index has there. It is never unloaded.
    void Add(std::string path, std::shared_ptr<Asset> asset);

    // Forgets the asset; those who hold it keep it.
    void Unload(const Asset& asset);
    // Frees every asset that only the catalog still holds.
    void UnloadUnused();

    // The catalog whose loader is running; null outside a load.
    static AssetCatalog* Loading();

    std::string ReadFile(const std::string& file) const { return readFile_(file); }
    // The picture in `file`, shared by all the sprites cut from it.
    std::shared_ptr<Texture> Picture(const std::string& file);
    // The pictures that stay on the device once drawn start decoding now and are kept from now on, so that the first
    // frames to draw them find them ready. For when drawing starts; a picture that cannot be read is left to the load
    // or the frame that needs it, which reports it.
    void ReadyPictures();
    // The same for every picture whose file lies under one of these folders ("pictures/UI/"), whatever its size: those
    // that many screens share, each of which may open at any time.
    void ReadyPictures(std::span<const std::string_view> folders);

private:
    struct Slot {
        AssetEntry entry;
        std::shared_ptr<Asset> asset;
        bool pinned = false;
        bool loading = false;
    };

    const std::shared_ptr<Asset>& Fill(Slot& slot);
    std::shared_ptr<Texture> NewPicture(const std::string& file, std::string bytes);
    // Readies the picture, if it is large or `isShared`.
    void ReadyPicture(const std::string& file, bool isShared);

    FileReader readFile_;
    // Set when the files stay where they are, so that a picture can read its file again in place of keeping it.
    FileReader readAgain_;
    std::multimap<std::string, Slot, std::less<>> slots_;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> pictures_;
    std::vector<std::shared_ptr<Texture>> kept_;
};

}  // namespace platform
