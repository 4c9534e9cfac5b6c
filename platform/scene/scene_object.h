// A node of the scene: a name, a pose (y up, angles in degrees, counter-clockwise about z), children and components.
// The scene owns the top-level objects and each parent its children.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/object.h"
#include "platform/scene/component.h"

namespace platform {

// Cameras and ray casters choose objects by layer, through masks of `1 << layer`.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;
inline constexpr int kCount = 32;
// The number of a named layer. A name not seen before takes the next free number.
int FromName(std::string_view name);
std::string NameOf(int layer);
}  // namespace layers

class SceneObject final : public Object {
public:
    // A new active object, top-level or under `parent`.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    // A copy of this tree and its components, with the same name and local pose, top-level or under `parent`.
    SceneObject& Clone(SceneObject* parent = nullptr) const;
    // An object outside the scene, such as a template's original: it is never active and its components get no hooks,
    // though its clones' do.
    static Owned<SceneObject> CreateDetached(std::string name);

    // Takes effect at the end of the frame, with everything below it.
    void Destroy();
    // Whether it or an ancestor has been destroyed, or will be at the end of this frame.
    bool IsDestroyed() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Spares a top-level object in `Scene::Reset`.
    bool IsKeptAlive() const { return isKeptAlive_; }
    void KeepAlive() { isKeptAlive_ = true; }

    bool IsActiveSelf() const { return isActiveSelf_; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
    void SetActive(bool isActive);

    // Hierarchy. Walk a copy of `Children` if the walk re-parents or creates objects.
    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    const std::vector<Owned<SceneObject>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& ChildAt(int index) const;
    // Null makes it top-level. It becomes the last child, and keeps either its world pose or its local one.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    // Moves it among its siblings; an index out of range means the nearer end.
    void SetSiblingIndex(int index);
    bool IsWithin(const SceneObject& ancestor) const;
    // By a path of names such as "Board/Face", active or not. `Find` gives null on a miss; `Child` throws.
    SceneObject* Find(std::string_view path) const;
    SceneObject& Child(std::string_view path) const;

    // Pose. Angles read back in [0, 360). World angles and scale are the sums and products of the local ones, which is
    // exact while the ancestors turn only about z and scale evenly.
    Vec3 LocalPosition() const { return localPosition_; }
    Vec3 LocalEulerAngles() const { return localAngles_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalEulerAngles(Vec3 degrees);
    void SetLocalScale(Vec3 scale);
    Vec3 Position() const { return LocalToWorld()[3]; }
    Vec3 EulerAngles() const;
    Vec3 Scale() const { return parent_ ? parent_->Scale() * localScale_ : localScale_; }
    void SetPosition(Vec3 position);
    void SetEulerAngles(Vec3 degrees);
    // About z.
    float LocalRotation() const { return localAngles_.z; }
    float Rotation() const { return EulerAngles().z; }
    void SetLocalRotation(float degrees) { SetLocalEulerAngles({localAngles_.x, localAngles_.y, degrees}); }
    void Rotate(float degrees) { SetLocalRotation(localAngles_.z + degrees); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // The component's creation hook has run when this returns.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        Component::Factory makeAnother = nullptr;
        if constexpr (std::default_initializable<T>)
            makeAnother = []() -> Owned<Component> { return platform::Create<T>(); };
        return static_cast<T&>(Attach(platform::Create<T>(std::forward<Args>(args)...), makeAnother));
    }
    const std::vector<Owned<Component>>& Components() const { return components_; }

    // The first component that is a `T`, which may be an interface. `Find...` gives null on a miss; `Get...` throws.
    template <class T>
    T* FindComponent() const {
        for (const Owned<Component>& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetComponent() const {
        if (T* match = FindComponent<T>()) return *match;
        ThrowMissingComponent(typeid(T));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* match = FindComponent<T>();
        return match ? *match : AddComponent<T>();
    }
    // This object first, then depth first; inactive objects count.
    template <class T>
    T* FindComponentInChildren() const {
        T* match = FindComponent<T>();
        for (size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->FindComponentInChildren<T>();
        return match;
    }
    template <class T, class Visitor>
    void ForEachComponentInChildren(Visitor&& visit) const {
        for (size_t i = 0; i < components_.size(); ++i) {
            if (T* match = dynamic_cast<T*>(components_[i].get())) visit(*match);
        }
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachComponentInChildren<T>(visit);
    }

private:
    friend class Scene;

    explicit SceneObject(std::string name) : name_(std::move(name)) {}

    std::vector<Owned<SceneObject>>& Siblings() const;
    Owned<SceneObject> TakeFromSiblings();
    Component& Attach(Owned<Component> component, Component::Factory makeAnother);
    SceneObject& CopyTree(SceneObject* parent) const;
    void RefreshActive();
    bool RefreshActiveFlags();
    void InvalidateWorld();
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = layers::kDefault;
    SceneObject* parent_ = nullptr;
    std::vector<Owned<SceneObject>> children_;
    std::vector<Owned<Component>> components_;
    Vec3 localPosition_{0};
    Vec3 localAngles_{0};
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_{1};
    mutable bool isWorldStale_ = true;
    bool isActiveSelf_ = true;
    bool isActiveInHierarchy_ = false;
    bool isDetached_ = false;
    bool isKeptAlive_ = false;
    bool isMarked_ = false;
};

}  // namespace platform
