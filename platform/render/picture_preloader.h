// Readies the built-in sprites' pictures ahead of need: one is decoded at a time, and at most one uploaded a frame.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class RenderDevice;
class Texture;

class PicturePreloader {
public:
    void Start();
    bool IsBusy() const { return decoding_ || !waiting_.empty(); }

    // Once a frame.
    void Advance(RenderDevice& device);

private:
    std::deque<std::string> waiting_;
    std::shared_ptr<Texture> decoding_;
    std::vector<std::shared_ptr<Texture>> kept_;
};

}  // namespace platform
