// The base of everything that is loaded by resource path. Assets are shared: hold them by shared_ptr.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Asset : public std::enable_shared_from_this<Asset> {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    // The resource path it was loaded from; empty for an asset made at run time.
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

    // The last segment of the path.
    std::string Name() const { return path_.substr(path_.rfind('/') + 1); }

private:
    std::string path_;
};

// A file's contents, as text or as raw bytes.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace platform
