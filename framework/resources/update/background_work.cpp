/*
 * Writes a download to its file block by block, so the whole of it need not fit in memory.
 */
#include "framework/resources/update/background_work.h"

#include "platform/base/prelude.h"

namespace banyox {

ToFileDownloadHandler::ToFileDownloadHandler(std::filesystem::path file)
    : file_(std::move(file)), stream_(file_, std::ios::binary) {
    if (!stream_) throw Error(Format("Cannot write {0}", file_.string()));
}

bool ToFileDownloadHandler::ReceiveData(std::string_view block) {
    if (block.empty()) return false;
    received_ += std::ssize(block);
    // After a cancel, late blocks are reported as accepted but not written, because the stream is
    // closed.
    return isCancelled_ || stream_.write(block.data(), std::ssize(block));
}

void ToFileDownloadHandler::Cancel() {
    isCancelled_ = true;
    stream_.close();
    std::filesystem::remove(file_);
}

}  // namespace banyox
