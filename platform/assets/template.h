// A tree of scene objects described in XML, to be instantiated any number of times.
//
//   <object name="Knife" tag="Knife" layer="Default" position="0 -4" rotation="90" scale="1" active="true">
//     <sprite src="Knife/1" order="10"/>              a component: its element name picks the reader
//     <object name="Trail" active="false">...</object>  a child
//     <object template="Prefab/Effect/Spark" position="0 1"/>
//   </object>
//
// Every attribute of <object> is optional; the root is named after the file unless it says otherwise.
// `position` and `scale` take one, two or three numbers, `rotation` is degrees counter-clockwise. With
// `template` the object starts as a copy of that template, and its own attributes and elements are added.
// Any component takes enabled="false". Each component's header lists its attributes, and
// component_readers.cpp the platform's element names. An unknown element, a malformed value or a missing
// asset fails the load with the file and the line.
#pragma once

#include <memory>
#include <string>

#include "platform/assets/asset_catalog.h"
#include "platform/base/xml.h"
#include "platform/scene/scene_object.h"

namespace platform {

class Template : public Asset {
public:
    explicit Template(const XmlElement& root, std::string name = "Object");

    static std::shared_ptr<Asset> Load(const AssetSource& source);

    // A new copy, top-level or under `parent`, with the template's local pose.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const { return original_->Clone(parent); }

    // What instances are cloned from. It is outside the scene, so its components get no hooks.
    SceneObject& Original() const { return *original_; }

private:
    Owned<SceneObject> original_;
};

// Adds a component to the template's original. Instances get it by cloning, so whatever the reader sets must
// be carried over by the component's CopySettingsFrom.
using ComponentReader = Component& (*)(SceneObject& object, const XmlElement& element);

// The reader of any component: it calls `void Read(const XmlElement&)` if the component has that.
template <class T>
Component& ReadComponent(SceneObject& object, [[maybe_unused]] const XmlElement& element) {
    T& component = object.AddComponent<T>();
    if constexpr (requires { component.Read(element); }) component.Read(element);
    return component;
}

// For the layers above, before they load a template: RegisterComponentReader("spin", &ReadComponent<Spin>).
void RegisterComponentReader(std::string elementName, ComponentReader reader);
// Null when the name is unknown.
ComponentReader FindComponentReader(std::string_view elementName);

// The asset whose path an attribute gives, from the catalog that the template is being loaded from or else
// the built-in resources. Null when the attribute is absent; fails when the asset is.
std::shared_ptr<Asset> ReadAsset(const XmlElement& element, std::string_view attribute, AssetCatalog::TypeTest accepts);

template <class T>
std::shared_ptr<T> ReadAsset(const XmlElement& element, std::string_view attribute) {
    return std::static_pointer_cast<T>(ReadAsset(element, attribute, &AssetCatalog::IsA<T>));
}

}  // namespace platform
