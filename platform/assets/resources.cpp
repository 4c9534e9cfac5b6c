/*
 * Serves the built-in resources from one catalog, opened on first use. Resources is a static front
 * for the BuiltInResources service, which also queues asynchronous requests and completes them in
 * the Begin phase of a frame. Loaders come through LoadDependency to find what their asset refers
 * to.
 */
#include "platform/assets/resources.h"

#include "platform/assets/bundle.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

class BuiltInResources final : public Object {
public:
    BuiltInResources() { Engine::Join(FramePhase::Begin, Bind(this, &BuiltInResources::CompleteRequests)); }

    AssetCatalog& Catalog() {
        if (!catalog_) catalog_ = AssetCatalog::FromFolder(Folders::Assets());
        return *catalog_;
    }

    void Enqueue(std::shared_ptr<ResourceRequest> request) { requests_.push_back(std::move(request)); }

private:
    void CompleteRequests() {
        // Emptying the queue first means that a request made during one of these loads waits for
        // the next run and cannot disturb the loop.
        for (const auto& request : std::exchange(requests_, {})) request->Complete();
    }

    std::unique_ptr<AssetCatalog> catalog_;
    std::vector<std::shared_ptr<ResourceRequest>> requests_;
};

}  // namespace

void ResourceRequest::Complete() {
    Guarded("Resources", [this] { asset_ = Resources::Catalog().Load(path_, accepts_); });
    // Set after a failed load too, so that whoever waits for the request goes on, with a null
    // result.
    isDone_ = true;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string path, AssetCatalog::TypeTest accepts) {
    auto request = std::make_shared<ResourceRequest>(std::move(path), accepts);
    Service<BuiltInResources>().Enqueue(request);
    return request;
}

std::shared_ptr<Asset> Resources::LoadDependency(std::string_view path, AssetCatalog::TypeTest accepts) {
    AssetCatalog* own = AssetCatalog::Loading();
    auto asset = own ? own->Load(path, accepts) : nullptr;
    // Only an asset from outside the built-in catalog looks in the open bundles; a built-in one
    // goes straight to its own catalog.
    if (!asset && own && own != &Catalog()) asset = Bundle::LoadFromAny(path, accepts);
    return asset ? asset : Catalog().Load(path, accepts);
}

AssetCatalog& Resources::Catalog() { return Service<BuiltInResources>().Catalog(); }

void Resources::ThrowMissing(std::string_view path) {
    throw Error(Format("The resource \"{0}\" is missing or of another type", path));
}

}  // namespace platform
