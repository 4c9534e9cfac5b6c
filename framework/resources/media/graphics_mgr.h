// The permanent shaders, materials and fonts, by path.
#pragma once

#include "framework/core/singleton/base_mgr.h"
#include "framework/resources/loaders/asset_types.h"

namespace banyox {

class GraphicsMgr final : public BaseMgr<GraphicsMgr> {
public:
    // Once the permanent assets have loaded. A shader here only names a blend mode, so there is nothing to warm up.
    void InitPermanentGraphics();

    // Each throws unless the path is permanent and of that kind; null when it failed to load.
    std::shared_ptr<platform::Shader> GetShader(std::string_view path) const { return shaderCacheDict.at(path); }
    std::shared_ptr<platform::Material> GetMaterial(std::string_view path) const { return materialCacheDict.at(path); }
    std::shared_ptr<platform::Font> GetFont(std::string_view path) const { return fontCacheDict.at(path); }

private:
    OrderedMap<std::string, std::shared_ptr<platform::Shader>> shaderCacheDict;
    OrderedMap<std::string, std::shared_ptr<platform::Material>> materialCacheDict;
    OrderedMap<std::string, std::shared_ptr<platform::Font>> fontCacheDict;
};

}  // namespace banyox
