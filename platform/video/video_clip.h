// A video as a plain sequence of pictures, without sound. A ".video" file is the line "frames <per second> <count>",
// then for each frame a line with its size in bytes, followed by that many bytes of PNG or JPEG.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace platform {

struct AssetSource;

class VideoClip : public Asset {
public:
    // Throws when the file is malformed or cut short. The pictures are not looked at yet.
    explicit VideoClip(std::string_view file);

    static std::shared_ptr<Asset> Load(const AssetSource& source);

    float FrameRate() const { return frameRate_; }
    // Still encoded; at least one.
    const std::vector<std::string>& Frames() const { return frames_; }

private:
    float frameRate_ = 0;
    std::vector<std::string> frames_;
};

}  // namespace platform
