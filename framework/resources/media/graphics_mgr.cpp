/*
 * Sorts the permanent assets of three kinds into typed tables, so that later lookups need no cast.
 */
#include "framework/resources/media/graphics_mgr.h"

#include "framework/resources/res_mgr.h"
#include "platform/render/material.h"
#include "platform/render/text/font.h"

namespace banyox {

void GraphicsMgr::InitPermanentGraphics() {
    const ResMgr& resources = ResMgr::Instance();
    for (const auto& [path, kind] : resources.GetPermanentAssets()) {
        // GetInCache throws on a path that has not been cached yet.
        if (kind == UAssetType::Shader) shaderCacheDict[path] = resources.GetInCache<platform::Shader>(path);
        if (kind == UAssetType::Material) materialCacheDict[path] = resources.GetInCache<platform::Material>(path);
        if (kind == UAssetType::Font) fontCacheDict[path] = resources.GetInCache<platform::Font>(path);
    }
}

}  // namespace banyox
