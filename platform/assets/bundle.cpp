/*
 * Unpacks a whole zip file into memory and serves an AssetCatalog from the result. A bundle that
 * opens successfully joins a shared list and leaves it on destruction, which is how LoadFromAny
 * can search the open ones without being handed any. BundleManifest reads the text asset
 * "Manifest" of one bundle and works out from it which bundles another needs.
 */
#include "platform/assets/bundle.h"

#include <zip.h>

#include <set>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/immortal.h"
#include "platform/base/json.h"

namespace platform {
namespace {

using Files = std::map<std::string, std::string>;

// 256 << 20 is 268,435,456 bytes, a limit on all entries of one bundle together.
constexpr zip_uint64_t kMaxUnpackedBytes = zip_uint64_t{256} << 20;

struct OpenBundles {
    std::vector<Bundle*> all;
};

Files Unpack(std::string_view bytes) {
    // The zero leaves the buffer with the caller, so `bytes` must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(source, ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) {
        // A successful open takes over the source; after a failed one it still has to be freed
        // here.
        zip_source_free(source);
        throw Error("it is not a bundle");
    }
    Files files;
    zip_uint64_t room = kMaxUnpackedBytes;
    zip_stat_t entry;
    for (zip_uint64_t index = 0; zip_stat_index(archive.get(), index, 0, &entry) == 0; ++index) {
        // Checked before the subtraction, which would wrap around, and before the buffer is
        // allocated. After an entry of 200 MiB, 56 MiB are left, so one of 100 MiB throws.
        if (entry.size > room) throw Error("it is too large");
        room -= entry.size;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0),
                                                                      zip_fclose);
        // Reading past the end is what checks the checksum.
        std::string content(entry.size + 1, '\0');
        // For an entry of 10 bytes this asks for 11 and accepts only 10, so a short read, a failed
        // one and surplus data all count as damage.
        if (!file || zip_fread(file.get(), content.data(), content.size()) != static_cast<zip_int64_t>(entry.size)) {
            throw Error(Format("{0} is damaged", std::string_view(entry.name)));
        }
        content.pop_back();
        // When two entries have the same name, the later one stays.
        files[entry.name] = std::move(content);
    }
    return files;
}

}  // namespace

Bundle::Bundle(const std::filesystem::path& file, size_t offset) {
    try {
        const std::string bytes = ReadFile(file);
        // An offset beyond the end of the file makes substr throw, which the handler below turns
        // into the same error as any other failure.
        const auto files = std::make_shared<Files>(Unpack(std::string_view(bytes).substr(offset)));
        // The reader shares ownership of the unpacked files, so they live as long as the catalog
        // that keeps it.
        const auto read = [files](const std::string& name) {
            const auto found = files->find(name);
            if (found == files->end()) throw Error(Format("{0} is missing", name));
            return found->second;
        };
        catalog_ = std::make_unique<AssetCatalog>(read("index.json"), read);
    } catch (const std::exception& error) {
        throw Error(Format("Cannot open the bundle {0}: {1}", file.string(), error.what()));
    }
    // Comes last because the destructor does not run for a constructor that throws, and the list
    // would keep a dangling pointer.
    Immortal<OpenBundles>().all.push_back(this);
}

Bundle::~Bundle() { std::erase(Immortal<OpenBundles>().all, this); }

std::shared_ptr<Asset> Bundle::Load(std::string_view name, AssetCatalog::TypeTest accepts) {
    for (const std::string& path : catalog_->Paths()) {
        // In a path without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path
        // is compared.
        if (path != name && std::string_view(path).substr(path.rfind('/') + 1) != name) continue;
        // A match of another type does not end the search. Paths come sorted, so "Knife" tries
        // "a/Knife" before "b/Knife".
        if (auto asset = catalog_->Load(path, accepts)) return asset;
    }
    return nullptr;
}

std::shared_ptr<Asset> Bundle::LoadFromAny(std::string_view path, AssetCatalog::TypeTest accepts) {
    // Bundles are asked in the order they were opened, and the first with a fitting asset wins.
    for (Bundle* bundle : Immortal<OpenBundles>().all) {
        if (auto asset = bundle->catalog_->Load(path, accepts)) return asset;
    }
    return nullptr;
}

BundleManifest::BundleManifest(Bundle& bundle) {
    const auto text = bundle.Load<TextAsset>("Manifest");
    if (!text) throw Error("The bundle holds no manifest");
    const Json manifest = Json::Parse(text->Text());
    for (const auto& [name, needs] : manifest.AsObject()) {
        // Makes the entry even when the list of needs is empty, so that Names includes the bundle.
        std::vector<std::string>& names = direct_[name];
        for (const Json& each : needs.AsArray()) names.push_back(each.AsText());
    }
}

std::vector<std::string> BundleManifest::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : direct_) names.push_back(entry.first);
    return names;
}

// Walks depth first and adds a bundle after its own needs. If A needs B and C, and B needs C, the
// result for A is C, B. A name the manifest lacks gives an empty list.
std::vector<std::string> BundleManifest::AllDependencies(const std::string& name) const {
    std::vector<std::string> all;
    // Starting with `name` keeps it out of its own result, and marking names before descending
    // ends the walk on a cycle.
    std::set<std::string> seen{name};
    const auto visit = [&](const auto& self, const std::string& bundle) -> void {
        const auto found = direct_.find(bundle);
        if (found == direct_.end()) return;
        for (const std::string& needed : found->second) {
            if (!seen.insert(needed).second) continue;
            self(self, needed);
            all.push_back(needed);
        }
    };
    visit(visit, name);
    return all;
}

}  // namespace platform
