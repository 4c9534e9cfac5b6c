/*
 * Finds assets by resource path and loads them on first use. The constructor only indexes the
 * entries; Load walks those that share a path, and Fill runs the loader for an entry's kind and
 * caches the result in its slot. Loaders may call back into Load, so a flag per slot catches
 * circles. Pictures are tracked apart from assets, by file and weakly, so sprites can share a
 * texture that goes away with its last user, unless readying has put it on the kept list.
 */
#include "platform/assets/asset_catalog.h"

#include <algorithm>
#include <set>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/render/graphics.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

// Set by Fill while a loader runs and null otherwise, so code deep inside a loader can reach the
// catalog.
constinit AssetCatalog* loadingCatalog = nullptr;

// Sets a variable for the length of a scope and puts the former value back, also when an exception
// leaves it. Nested loads depend on this: the inner one restores what the outer one had set.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : variable_(variable), before_(std::exchange(variable, value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = before_; }

private:
    T& variable_;
    T before_;
};

template <size_t Count>
std::array<float, Count> ReadNumbers(const Json& json) {
    // The copy below writes as many numbers as the list has, so a longer list would run past the
    // array.
    if (json.Size() != Count) json.ThrowMisfit(Format("{0} numbers", Count));
    std::array<float, Count> numbers{};
    std::ranges::transform(json.AsArray(), numbers.begin(),
                           [](const Json& each) { return static_cast<float>(each.AsDouble()); });
    return numbers;
}

AssetEntry ReadEntry(const Json& json) {
    AssetEntry entry{json["path"].AsText(), json["kind"].AsText()};
    if (const Json* files = json.Find("files")) {
        for (const Json& file : files->AsArray()) entry.files.push_back(file.AsText());
    }
    entry.file = entry.files.empty() ? json["file"].AsText() : entry.files.front();
    if (const Json* rect = json.Find("rect")) entry.rect = ReadNumbers<4>(*rect);
    if (const Json* pivot = json.Find("pivot")) entry.pivot = ReadNumbers<2>(*pivot);
    if (const Json* slice = json.Find("slice")) entry.slice = ReadNumbers<4>(*slice);
    return entry;
}

}  // namespace

std::string AssetSource::Read() const { return catalog.ReadFile(entry.file); }

AssetCatalog::AssetCatalog(std::string_view indexJson, FileReader readFile) : readFile_(std::move(readFile)) {
    const Json index = Json::Parse(indexJson);
    for (const Json& item : index["resources"].AsArray()) slots_.emplace(item["path"].AsText(), Slot{ReadEntry(item)});
}

std::unique_ptr<AssetCatalog> AssetCatalog::FromFolder(const std::filesystem::path& folder) {
    const std::filesystem::path index = folder / "index.json";
    try {
        // The folder is captured by value because the reader outlives this call. The name is
        // qualified, since the catalog's own ReadFile would hide the free function.
        const FileReader read = [folder](const std::string& file) { return platform::ReadFile(folder / file); };
        auto catalog = std::make_unique<AssetCatalog>(platform::ReadFile(index), read);
        catalog->readAgain_ = read;
        return catalog;
    } catch (const JsonError& error) {
        throw Error(Format("{0}: {1}", index.string(), error.what()));
    }
}

std::shared_ptr<Asset> AssetCatalog::Load(std::string_view path, TypeTest accepts) {
    bool isCircular = false;
    // Entries that share a path are loaded one by one until an asset passes the test; one that
    // fails it stays cached.
    for (auto [slot, end] = slots_.equal_range(path); slot != end; ++slot) {
        // A template may name the sprite that shares its path, so meeting it again is not yet a circle.
        if (slot->second.loading) {
            isCircular = true;
        } else if (const auto& asset = Fill(slot->second); asset && accepts(*asset)) {
            return asset;
        }
    }
    if (isCircular) throw Error(Format("\"{0}\" refers to itself", path));
    return nullptr;
}

const std::shared_ptr<Asset>& AssetCatalog::Fill(Slot& slot) {
    if (slot.asset) return slot.asset;
    const ScopedValue loading(slot.loading, true);
    const ScopedValue current(loadingCatalog, this);
    try {
        slot.asset = LoaderOfKind(slot.entry.kind)({slot.entry, *this});
    } catch (const std::exception& error) {
        // Loads nest, so the message grows into a chain from the outer asset to the one that
        // failed. The slot stays empty and its flag is cleared, so a later Load tries again.
        throw Error(Format("Cannot load \"{0}\" from {1}: {2}", slot.entry.path, slot.entry.file, error.what()));
    }
    if (slot.asset) slot.asset->SetPath(slot.entry.path);
    return slot.asset;
}

AssetCatalog* AssetCatalog::Loading() { return loadingCatalog; }

bool AssetCatalog::Contains(std::string_view path, std::string_view kind) const {
    const auto [first, end] = slots_.equal_range(path);
    return std::any_of(first, end, [&](const auto& slot) { return kind.empty() || slot.second.entry.kind == kind; });
}

std::vector<std::string> AssetCatalog::Paths(std::string_view prefix, std::string_view kind) const {
    std::vector<std::string> paths;
    // The slots are sorted by path, so the matches lie together and a repeated path can only equal
    // the one added last.
    for (auto slot = slots_.lower_bound(prefix); slot != slots_.end() && slot->first.starts_with(prefix); ++slot) {
        const bool isNew = paths.empty() || paths.back() != slot->first;
        if (isNew && (kind.empty() || slot->second.entry.kind == kind)) paths.push_back(slot->first);
    }
    return paths;
}

std::vector<std::string> AssetCatalog::PictureFiles() const {
    std::set<std::string> files;
    for (const auto& [path, slot] : slots_) {
        if (slot.entry.kind == "sprite") files.insert(slot.entry.file);
    }
    return {files.begin(), files.end()};
}

void AssetCatalog::Add(std::string path, std::shared_ptr<Asset> asset) {
    asset->SetPath(path);
    // The hint puts the new slot before others with the same path, so Load meets it first. Being
    // pinned, it is passed over by Unload and UnloadUnused.
    slots_.emplace_hint(slots_.lower_bound(path), path, Slot{{path}, std::move(asset), true});
}

void AssetCatalog::Unload(const Asset& asset) {
    for (auto [slot, end] = slots_.equal_range(asset.Path()); slot != end; ++slot) {
        if (slot->second.asset.get() != &asset || slot->second.pinned) continue;
        slot->second.asset.reset();
        // The reset may have destroyed the asset, so nothing may use the reference from here on.
        return;
    }
}

void AssetCatalog::UnloadUnused() {
    // Freeing one asset may leave those it referred to unused.
    for (bool freedAny = true; freedAny;) {
        freedAny = false;
        for (auto& [path, slot] : slots_) {
            // A count of 1 means that only the catalog holds the asset; an empty slot counts 0 and
            // is skipped too. A sprite held by one cached template counts 2, and drops to 1 once
            // the template is freed.
            if (slot.pinned || slot.asset.use_count() != 1) continue;
            slot.asset.reset();
            freedAny = true;
        }
    }
}

std::shared_ptr<Texture> AssetCatalog::Picture(const std::string& file) {
    std::weak_ptr<Texture>& known = pictures_[file];
    auto texture = known.lock();
    if (!texture) {
        texture = NewPicture(file, ReadFile(file));
        // Most pictures are drawn soon after their sprite is loaded, often on the same frame.
        if (Graphics::IsDrawing()) texture->Prefetch();
        known = texture;
    }
    return texture;
}

std::shared_ptr<Texture> AssetCatalog::NewPicture(const std::string& file, std::string bytes) {
    std::function<std::string()> readAgain;
    // Only a catalog made from a folder can read again; otherwise the texture gets an empty
    // function.
    if (readAgain_) readAgain = [read = readAgain_, file] { return read(file); };
    auto texture = std::make_shared<Texture>(std::move(bytes), std::move(readAgain));
    texture->SetPath(file);
    return texture;
}

void AssetCatalog::ReadyPictures() {
    for (const std::string& file : PictureFiles()) ReadyPicture(file, false);
}

void AssetCatalog::ReadyPictures(std::span<const std::string_view> folders) {
    for (const std::string& file : PictureFiles()) {
        const auto isInFolder = [&](std::string_view folder) { return file.starts_with(folder); };
        if (std::ranges::any_of(folders, isInFolder)) ReadyPicture(file, true);
    }
}

void AssetCatalog::ReadyPicture(const std::string& file, bool isShared) {
    const auto isReadied = [&](PixelRect size) { return isShared || Texture::StaysOnDevice(size); };
    std::weak_ptr<Texture>& known = pictures_[file];
    std::shared_ptr<Texture> texture = known.lock();
    try {
        if (!texture) {
            std::string bytes = ReadFile(file);
            // Measured from the bytes, so a picture that does not qualify costs no texture.
            if (!isReadied(Bitmap::Measure(bytes))) return;
            texture = NewPicture(file, std::move(bytes));
            known = texture;
        }
        if (!isReadied({0, 0, texture->Width(), texture->Height()})) return;
        texture->Ready();
    } catch (const std::exception&) {
        // A picture that fails is passed over; a texture made here is dropped, and Picture reads
        // the file afresh when asked for it.
        return;
    }
    // The map holds textures weakly, so this list keeps them alive; the search stops repeated
    // calls from adding one twice.
    if (std::ranges::find(kept_, texture) == kept_.end()) kept_.push_back(std::move(texture));
}

}  // namespace platform
