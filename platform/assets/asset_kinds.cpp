// The kinds of asset that an index can name.
#include "platform/animation/animator_controller.h"
#include "platform/assets/asset_catalog.h"
#include "platform/assets/template.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/immortal.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/text/font.h"
#include "platform/render/texture.h"
#include "platform/video/video_clip.h"

namespace platform {
namespace {

// Also the fallback that LoaderOfKind gives for kinds without a row.
std::shared_ptr<Asset> LoadText(const AssetSource& source) { return std::make_shared<TextAsset>(source.Read()); }

std::shared_ptr<Asset> LoadTexture(const AssetSource& source) { return std::make_shared<Texture>(source.Read()); }

// The texture comes from the catalog's Picture, so sprites cut from one file share it instead of
// each decoding their own.
std::shared_ptr<Asset> LoadSprite(const AssetSource& source) {
    const AssetEntry& entry = source.entry;
    auto texture = source.catalog.Picture(entry.file);
    // Without a rect the sprite covers its whole picture: one of 64 by 32 gives 0, 0, 64, 32. The
    // size has to be read here, before the texture is moved into the sprite below.
    const auto [x, y, width, height] = entry.rect.value_or(
        std::array<float, 4>{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
    const auto [left, top, right, bottom] = entry.slice;
    return std::make_shared<Sprite>(std::move(texture), Rect{x, y, width, height}, Vec2{entry.pivot[0], entry.pivot[1]},
                                    kPixelsPerUnit, Slice{left, top, right, bottom});
}

struct AssetKinds {
    // The transparent std::less<> lets LoaderOfKind search with a string_view, without building a
    // string.
    std::map<std::string, AssetLoadFunction, std::less<>> byName{
        {"text", &LoadText},
        {"png", &LoadTexture},
        {"jpg", &LoadTexture},
        {"sprite", &LoadSprite},
        {"shader", &Shader::Load},
        {"material", &Material::Load},
        {"font", &Font::Load},
        {"template", &Template::Load},
        {"sound", &AudioClip::Load},
        {"video", &VideoClip::Load},
        {"animator", &AnimatorController::Load},
    };
};

}  // namespace

void RegisterAssetKind(std::string kind, AssetLoadFunction load) {
    // Assigning through the subscript replaces an existing row, so the last registration of a kind
    // wins.
    Immortal<AssetKinds>().byName[std::move(kind)] = load;
}

// An unknown kind is no error here: the file loads as text, and a typed Load of that path then
// gives null.
AssetLoadFunction LoaderOfKind(std::string_view kind) {
    const auto& kinds = Immortal<AssetKinds>().byName;
    const auto found = kinds.find(kind);
    return found == kinds.end() ? &LoadText : found->second;
}

}  // namespace platform
