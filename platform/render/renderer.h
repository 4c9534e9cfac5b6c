// The base of components that draw their scene object, and the order they are drawn in.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/affine.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace platform {

class Canvas;
class SceneObject;
struct XmlElement;

// Renderers are drawn by sorting layer, sorting order, render queue, from far to near (greater z first),
// and last in the order of the scene's tree.
class Renderer : public Component {
public:
    static constexpr int kDefaultSortingLayer = 1;

    // One of "Background", "Default", "Effect" and "UI", from back to front. Any other name means "Default".
    void SetSortingLayer(std::string_view name);
    std::string_view SortingLayerName() const;
    int SortingLayer() const { return sortingLayer_; }

    // The material as it was given, shared with every other renderer that was given it. Never null.
    const std::shared_ptr<Material>& SharedMaterial();
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // A material of this renderer's own, copied from the shared one on first use.
    Material& OwnMaterial();
    // Values that win over the material's, for this renderer only.
    void SetOverrides(const MaterialProperties& overrides) { overrides_ = overrides; }

    int RenderQueue() const;

    // `view` leads from world units to canvas space. `paint` is the host's, to be combined with the own.
    virtual void Draw(Canvas& canvas, const Affine& view, const Paint& paint) = 0;

    int sortingOrder = 0;

protected:
    // The attributes `sortingLayer`, `order` and `material`.
    void ReadCommon(const XmlElement& element);
    void CopySettingsFrom(const Component& original) override;

    // The paint with the material's blend mode and tints worked in.
    Paint WithMaterial(Paint paint) const;
    std::optional<Color> FindColor(int propertyId) const;
    std::optional<float> FindFloat(int propertyId) const;

private:
    int sortingLayer_ = kDefaultSortingLayer;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    MaterialProperties overrides_;
};

// Marks an object that the UI draws with Canvas::DrawSceneObject. Cameras leave it and its descendants out.
class CanvasGuest : public Component {};

// From an object's own plane to the world's, as seen along the z axis.
Affine PlaneToWorld(const SceneObject& object);

}  // namespace platform
