#include "platform/video/video_clip.h"

#include "platform/assets/asset_catalog.h"
#include "platform/base/error.h"
#include "platform/base/text.h"

namespace platform {
namespace {

std::string_view Take(std::string_view& rest, size_t size) {
    if (size > rest.size()) throw Error("The video is cut short");
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
}

std::string_view TakeLine(std::string_view& rest) {
    const std::string_view line = Take(rest, rest.find('\n'));
    rest.remove_prefix(1);
    return line;
}

template <class Number>
Number Positive(std::string_view text) {
    const Number number = ParseNumber<Number>(text).value_or(0);
    if (number <= 0) throw Error("The video is malformed");
    return number;
}

}  // namespace

VideoClip::VideoClip(std::string_view file) {
    const std::vector<std::string> header = Words(TakeLine(file));
    if (header.size() != 3 || header[0] != "frames") throw Error("Not a video");
    frameRate_ = Positive<float>(header[1]);
    for (int left = Positive<int>(header[2]); left > 0; --left) {
        const int size = Positive<int>(TakeLine(file));
        frames_.emplace_back(Take(file, size));
    }
}

std::shared_ptr<Asset> VideoClip::Load(const AssetSource& source) { return std::make_shared<VideoClip>(source.Read()); }

}  // namespace platform
