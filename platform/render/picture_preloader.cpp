/*
 * Works through the catalog's picture files, starting one decode at a time and uploading each
 * finished picture on a later call to Advance.
 */
#include "platform/render/picture_preloader.h"
#include "platform/device/memory_use.h"

#include "platform/assets/resources.h"
#include "platform/base/error.h"
#include "platform/render/texture.h"

namespace platform {

void PicturePreloader::Start() {
    const std::vector<std::string> files = Resources::Catalog().PictureFiles();
    waiting_.assign(files.begin(), files.end());
}

void PicturePreloader::Advance(RenderDevice& device) {
    if (decoding_ && decoding_->IsPrefetching()) return;
    if (decoding_) {
        // The move empties decoding_, which makes room for the next file, while kept_ holds on to
        // the texture.
        kept_.emplace_back(std::move(decoding_))->Upload(device);
        // Decoding leaves large holes in the heap.
        if (waiting_.empty()) TrimHeap();
    }
    if (waiting_.empty()) return;

    const std::string file = std::move(waiting_.front());
    // Removed before the attempt, so a file that fails is not tried again.
    waiting_.pop_front();
    Guarded(file, [&] {
        decoding_ = Resources::Catalog().Picture(file);
        decoding_->Prefetch();
    });
}

}  // namespace platform
