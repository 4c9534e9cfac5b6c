/*
 * Holds what renderers share: their sorting keys, their material and the paint worked out from it.
 * A material is shared until OwnMaterial clones it, and ownsMaterial_ records which case holds.
 * Property lookups try the renderer's overrides first, then the material.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/assets/template.h"

namespace platform {
namespace {

// The index is the sorting layer's number, so "Default" must stay at kDefaultSortingLayer, which
// is 1.
constexpr std::array<std::string_view, 4> kSortingLayers{"Background", "Default", "Effect", "UI"};

}  // namespace

void Renderer::SetSortingLayer(std::string_view name) {
    const auto found = std::ranges::find(kSortingLayers, name);
    sortingLayer_ =
        found == kSortingLayers.end() ? kDefaultSortingLayer : static_cast<int>(found - kSortingLayers.begin());
}

std::string_view Renderer::SortingLayerName() const { return kSortingLayers[sortingLayer_]; }

const std::shared_ptr<Material>& Renderer::SharedMaterial() {
    if (!material_) SetSharedMaterial(std::make_shared<Material>());
    return material_;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& Renderer::OwnMaterial() {
    // Cloned once; later calls return the same copy until SetSharedMaterial clears the flag.
    if (!ownsMaterial_) material_ = SharedMaterial()->Clone();
    ownsMaterial_ = true;
    return *material_;
}

int Renderer::RenderQueue() const { return material_ ? material_->renderQueue : Material::kDefaultRenderQueue; }

void Renderer::ReadCommon(const XmlElement& element) {
    const std::string layer = element.GetText("sortingLayer", SortingLayerName());
    SetSortingLayer(layer);
    // SetSortingLayer quietly falls back to "Default", so a misspelt name shows up only by
    // comparing it with the name read back.
    if (SortingLayerName() != layer) element.Fail("no such sorting layer");
    sortingOrder = element.GetInt("order");
    material_ = ReadAsset<Material>(element, "material");
}

void Renderer::CopySettingsFrom(const Component& original) {
    const auto& source = static_cast<const Renderer&>(original);
    sortingLayer_ = source.sortingLayer_;
    sortingOrder = source.sortingOrder;
    ownsMaterial_ = source.ownsMaterial_;
    // An owned material is cloned again, so that changing it on one renderer does not alter the
    // other.
    material_ = ownsMaterial_ ? source.material_->Clone() : source.material_;
}

Paint Renderer::WithMaterial(Paint paint) const {
    static const std::array kTints{Shader::PropertyId("_Color"), Shader::PropertyId("_EmisColor")};
    // Tints multiply, and a missing one counts as white: a host tint of 0.5 with a "_Color" of 0.5
    // gives 0.25 per channel.
    for (const int id : kTints) paint.tint = paint.tint * FindColor(id).value_or(Color::White());
    if (const Shader* shader = material_ ? material_->shader.get() : nullptr) {
        // A normal shader leaves the host's blend mode in force.
        if (shader->blend != BlendMode::Normal) paint.blend = shader->blend;
        paint.silhouette |= shader->silhouette;
    }
    return paint;
}

std::optional<Color> Renderer::FindColor(int propertyId) const {
    const auto value = overrides_.FindColor(propertyId);
    return value || !material_ ? value : material_->FindColor(propertyId);
}

std::optional<float> Renderer::FindFloat(int propertyId) const {
    const auto value = overrides_.FindFloat(propertyId);
    return value || !material_ ? value : material_->FindFloat(propertyId);
}

Affine PlaneToWorld(const SceneObject& object) {
    const Mat4& m = object.LocalToWorld();
    // Takes x and y of the matrix's x axis, y axis and translation columns; z is dropped, so depth
    // has to be handled by the caller's view.
    return {m[0].x, m[0].y, m[1].x, m[1].y, m[3].x, m[3].y};
}

}  // namespace platform
