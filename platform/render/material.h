// Shaders and materials. A shader only names a way of drawing; a material adds property values to one.
//
//   <path>.shader     {"blend": "normal|additive|multiply|screen", "silhouette": false}
//   <path>.material   {"shader": "<path>", "colors": {"_Color": "#rrggbbaa"}, "floats": {"_FillPhase": 0}}
//
// Every member is optional, and a material may give "blend" and "silhouette" itself in place of a shader.
// Drawing reads four properties: "_Color" and "_EmisColor" tint, and the silhouette in "_FillColor" is laid
// over a sprite with the opacity "_FillPhase".
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/render/paint.h"

namespace platform {

struct AssetSource;

class Shader : public Asset {
public:
    static std::shared_ptr<Asset> Load(const AssetSource& source);

    // The number that stands for a property name; the same for the whole run.
    static int PropertyId(std::string_view name);

    BlendMode blend = BlendMode::Normal;
    bool silhouette = false;
};

// Property values by id or name. A material is one set; a renderer can override it with another.
class MaterialProperties {
public:
    void SetColor(int id, Color value);
    void SetFloat(int id, float value);
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyId(name), value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyId(name), value); }

    std::optional<Color> FindColor(int id) const;
    std::optional<float> FindFloat(int id) const;
    // White and 0 when not set.
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    void Clear();

private:
    std::vector<std::pair<int, Color>> colors_;
    std::vector<std::pair<int, float>> floats_;
};

class Material : public Asset, public MaterialProperties {
public:
    static constexpr int kDefaultRenderQueue = 3000;

    static std::shared_ptr<Asset> Load(const AssetSource& source);

    std::shared_ptr<Material> Clone() const;

    std::shared_ptr<Shader> shader;
    // Among renderers of the same sorting layer and order, a lower queue is drawn first.
    int renderQueue = kDefaultRenderQueue;
};

}  // namespace platform
