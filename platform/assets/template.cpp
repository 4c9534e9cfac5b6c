/*
 * Builds a detached tree of scene objects from XML, from which instances are cloned. Build applies
 * an element's attributes and then its children, going back into itself through AddChild for
 * objects and to the registered readers for components. Asset references go through ReadAsset, so
 * a nested template is loaded in the middle of the outer one's load.
 */
#include "platform/assets/template.h"

#include "platform/assets/resources.h"
#include "platform/base/format.h"

namespace platform {
namespace {

constexpr std::string_view kObjectElement = "object";

void Build(SceneObject& object, const XmlElement& element);

// Each default is the object's current value, so a copy of a template keeps what its element
// leaves out. If the base has scale 2 and the element gives only a position, the scale stays 2.
void ReadAttributes(SceneObject& object, const XmlElement& element) {
    object.SetName(element.GetText("name", object.Name()));
    object.SetTag(element.GetText("tag", object.Tag()));
    if (const std::string* layer = element.Find("layer")) object.SetLayer(layers::FromName(*layer));
    object.SetLocalPosition(element.GetVec3("position", object.LocalPosition()));
    object.SetLocalRotation(element.GetFloat("rotation", object.LocalRotation()));
    object.SetLocalScale(element.GetVec3("scale", object.LocalScale()));
    object.SetActive(element.GetBool("active", object.IsActiveSelf()));
}

void AddChild(SceneObject& parent, const XmlElement& element) {
    const auto base = ReadAsset<Template>(element, "template");
    // The element is applied to the new instance, so the base template stays unchanged for its
    // other users.
    Build(base ? base->Instantiate(&parent) : SceneObject::Create("Object", &parent), element);
}

void AddComponent(SceneObject& object, const XmlElement& element) {
    const ComponentReader read = FindComponentReader(element.name);
    if (!read) element.Fail("no such component");
    read(object, element).SetEnabled(element.GetBool("enabled", true));
}

void Build(SceneObject& object, const XmlElement& element) {
    ReadAttributes(object, element);
    for (const XmlElement& child : element.children) {
        if (child.name == kObjectElement) {
            AddChild(object, child);
        } else {
            AddComponent(object, child);
        }
    }
}

}  // namespace

Template::Template(const XmlElement& root, std::string name) : original_(SceneObject::CreateDetached(std::move(name))) {
    if (root.name != kObjectElement) root.Fail("a template's root must be <object>");
    // Build does not look at this attribute on the root, so without the check it would be ignored
    // silently.
    if (root.Has("template")) root.Fail("only a child can be a copy of another template");
    Build(*original_, root);
}

std::shared_ptr<Asset> Template::Load(const AssetSource& source) {
    const std::string& path = source.entry.path;
    // "Prefab/Effect/Spark" gives the name "Spark", which a name attribute on the root then
    // overrides.
    return std::make_shared<Template>(XmlElement::Parse(source.Read(), source.entry.file),
                                      path.substr(path.rfind('/') + 1));
}

std::shared_ptr<Asset> ReadAsset(const XmlElement& element, std::string_view attribute,
                                 AssetCatalog::TypeTest accepts) {
    const std::string* path = element.Find(attribute);
    // An absent attribute is allowed and gives null, while a path that leads to no fitting asset
    // fails below.
    if (!path) return nullptr;
    if (auto asset = Resources::LoadDependency(*path, accepts)) return asset;
    element.Fail(Format("{0}: there is no such asset as \"{1}\"", attribute, *path));
}

}  // namespace platform
