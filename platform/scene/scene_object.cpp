/*
 * Builds and changes the tree of scene objects and keeps two cached values in it: whether an
 * object is active in the hierarchy, and its local-to-world matrix. Siblings gives the list that
 * owns an object, its parent's or the scene's; moving means taking it out with TakeFromSiblings
 * and putting it back. Activity flags are recomputed downwards at once and the hooks follow, while
 * matrices are only marked stale and rebuilt when read. Detached trees are templates: they stay
 * inactive, run no creation and ignore Destroy.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/immortal.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

struct LayerNames {
    LayerNames() {
        names[layers::kDefault] = "Default";
        names[layers::kUI] = "UI";
    }
    std::array<std::string, layers::kCount> names;
};

Vec3 Wrapped(Vec3 degrees) { return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)}; }

// A parent squashed to nothing leaves the child's own scale alone.
float ScaleWithin(float world, float parent, float local) { return parent == 0 ? local : world / parent; }

}  // namespace

// A known name gives its index; a new one claims a slot from index 8 on, and nothing here releases
// it again. Throws when no slot is left.
int layers::FromName(std::string_view name) {
    constexpr int kFirstCustom = 8;
    auto& names = Immortal<LayerNames>().names;
    auto found = std::ranges::find(names, name);
    if (found == names.end()) found = std::find(names.begin() + kFirstCustom, names.end(), "");
    if (found == names.end()) throw Error(Format("No layer is free for \"{0}\"", name));
    *found = name;
    return static_cast<int>(found - names.begin());
}

std::string layers::NameOf(int layer) { return Immortal<LayerNames>().names.at(layer); }

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    Owned<SceneObject> object(new SceneObject(std::move(name)));
    object->parent_ = parent;
    object->isDetached_ = parent && parent->isDetached_;
    object->RefreshActiveFlags();
    // Siblings reads parent_, so that has to be set first. The reference is to the object itself
    // and stays good when the list grows.
    return *object->Siblings().emplace_back(std::move(object));
}

Owned<SceneObject> SceneObject::CreateDetached(std::string name) {
    Owned<SceneObject> object(new SceneObject(std::move(name)));
    object->isDetached_ = true;
    return object;
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    // Copying into its own subtree would add children to the very lists that CopyTree is walking.
    if (parent && parent->IsWithin(*this)) throw Error(Format("\"{0}\" cannot be cloned into itself", name_));
    SceneObject& clone = CopyTree(parent);
    if (!clone.isDetached_) clone.ForEachComponentInChildren<Component>([](Component& each) { each.RunCreation(); });
    return clone;
}

SceneObject& SceneObject::CopyTree(SceneObject* parent) const {
    // Create takes isDetached_ from the new parent, not from the original, which is how cloning a
    // template yields a live object.
    SceneObject& copy = Create(name_, parent);
    copy.tag_ = tag_;
    copy.layer_ = layer_;
    copy.localPosition_ = localPosition_;
    copy.localAngles_ = localAngles_;
    copy.localScale_ = localScale_;
    copy.isActiveSelf_ = isActiveSelf_;
    // Create worked the flags out before isActiveSelf_ was copied, and the children below read
    // theirs from this object.
    copy.RefreshActiveFlags();
    for (const Owned<Component>& original : components_) {
        const Component& kind = *original;
        if (!original->makeAnother_) throw Error(Format("A {0} cannot be cloned", TypeName(typeid(kind))));
        Component& component = *copy.components_.emplace_back(original->makeAnother_());
        component.owner_ = &copy;
        component.makeAnother_ = original->makeAnother_;
        component.isEnabled_ = original->isEnabled_;
        component.CopySettingsFrom(*original);
    }
    for (const Owned<SceneObject>& child : children_) child->CopyTree(&copy);
    return copy;
}

void SceneObject::Destroy() {
    if (isDetached_ || std::exchange(isMarked_, true)) return;
    Scene::Current().markedObjects_.emplace_back(this);
}

bool SceneObject::IsDestroyed() const { return isMarked_ || (parent_ && parent_->IsDestroyed()); }

void SceneObject::SetActive(bool isActive) {
    isActiveSelf_ = isActive;
    RefreshActive();
}

// The whole tree's flags change before any hook runs, so that a hook never sees it half switched.
void SceneObject::RefreshActive() {
    if (!RefreshActiveFlags()) return;
    ForEachComponentInChildren<Component>([](Component& each) {
        each.RefreshLive();
        if (!each.Owner().IsActiveInHierarchy()) each.StopAllRoutines();
    });
}

bool SceneObject::RefreshActiveFlags() {
    const bool isActive = isActiveSelf_ && !isDetached_ && (!parent_ || parent_->isActiveInHierarchy_);
    // A child's flag depends on its parent's, so when this one stays the same the walk can end
    // here.
    if (std::exchange(isActiveInHierarchy_, isActive) == isActive) return false;
    for (const Owned<SceneObject>& child : children_) child->RefreshActiveFlags();
    return true;
}

SceneObject& SceneObject::Root() { return parent_ ? parent_->Root() : *this; }

SceneObject& SceneObject::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error(Format("\"{0}\" has no child {1}", name_, index));
    return *children_[index];
}

std::vector<Owned<SceneObject>>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : Scene::Current().roots_;
}

Owned<SceneObject> SceneObject::TakeFromSiblings() {
    auto& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this, &Owned<SceneObject>::get);
    // Null means it has already been taken out, or is a template's root, which is in no list.
    if (place == siblings.end()) return nullptr;
    Owned<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // A cycle would cut the tree off from the scene and make recursions such as Root endless.
    if (parent && parent->IsWithin(*this)) throw Error(Format("\"{0}\" cannot become its own descendant", name_));
    if (isDetached_ || (parent && parent->isDetached_))
        throw Error(Format("\"{0}\" cannot enter or leave a template", name_));

    // Read under the old parent; once parent_ changes, these would give a different pose.
    const Vec3 position = Position(), angles = EulerAngles(), scale = Scale();
    Owned<SceneObject> self = TakeFromSiblings();
    if (!self) return;  // Already out of the scene, waiting to be freed.
    parent_ = parent;
    Siblings().push_back(std::move(self));
    InvalidateWorld();
    if (keepWorldPose) {
        SetPosition(position);
        SetEulerAngles(angles);
        const Vec3 outer = parent ? parent->Scale() : Vec3(1);
        // A world scale of 6 under a parent scale of 3 becomes a local 2. The matrix is already
        // stale, so localScale_ is written directly.
        for (int axis = 0; axis < 3; ++axis)
            localScale_[axis] = ScaleWithin(scale[axis], outer[axis], localScale_[axis]);
    }
    // Comes last, so that hooks run with the new parent and pose in place.
    RefreshActive();
}

void SceneObject::SetSiblingIndex(int index) {
    Owned<SceneObject> self = TakeFromSiblings();
    if (!self) return;
    auto& siblings = Siblings();
    // The index counts without this object: moving A in A, B, C to 1 gives B, A, C. An index below
    // 0 goes first and one past the end last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const Owned<SceneObject>& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // If the rest of the path fails here, the next child of the same name is tried.
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Child(std::string_view path) const {
    if (SceneObject* child = Find(path)) return *child;
    throw Error(Format("\"{0}\" has no child \"{1}\"", name_, path));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    InvalidateWorld();
}

void SceneObject::SetLocalEulerAngles(Vec3 degrees) {
    localAngles_ = Wrapped(degrees);
    InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    InvalidateWorld();
}

Vec3 SceneObject::EulerAngles() const {
    return parent_ ? Wrapped(parent_->EulerAngles() + localAngles_) : localAngles_;
}
// Undoes EulerAngles, which adds up angles axis by axis: with the parent at 30 about z, 90 becomes
// a local 60.
void SceneObject::SetEulerAngles(Vec3 degrees) {
    SetLocalEulerAngles(parent_ ? degrees - parent_->EulerAngles() : degrees);
}
void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::InvalidateWorld() {
    // A stale object has no fresh descendant.
    if (std::exchange(isWorldStale_, true)) return;
    for (const Owned<SceneObject>& child : children_) child->InvalidateWorld();
}

const Mat4& SceneObject::LocalToWorld() const {
    // Clears the flag here and, through the recursion, leaves the ancestors fresh as well, so a
    // fresh object has no stale ancestor; InvalidateWorld counts on that when it stops early.
    if (!std::exchange(isWorldStale_, false)) return localToWorld_;
    Mat4 matrix = glm::translate(parent_ ? parent_->LocalToWorld() : Mat4(1), localPosition_);
    // The object turns about z first, then x, then y.
    if (localAngles_.y != 0) matrix = glm::rotate(matrix, ToRadians(localAngles_.y), Vec3(0, 1, 0));
    if (localAngles_.x != 0) matrix = glm::rotate(matrix, ToRadians(localAngles_.x), Vec3(1, 0, 0));
    if (localAngles_.z != 0) matrix = glm::rotate(matrix, ToRadians(localAngles_.z), Vec3(0, 0, 1));
    // Scaling is multiplied in last and so acts on a point first, then the turns, then the shift,
    // then the parent's matrix.
    return localToWorld_ = glm::scale(matrix, localScale_);
}

Vec3 SceneObject::TransformPoint(Vec3 local) const { return LocalToWorld() * glm::vec4(local, 1); }

// Undone step by step, not by inverting the matrix, so that an axis scaled to zero spoils only itself.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    Vec3 point = (parent_ ? parent_->InverseTransformPoint(world) : world) - localPosition_;
    const auto unturn = [](float& first, float& second, float degrees) {
        if (degrees == 0) return;
        const Vec2 turned = Rotated({first, second}, -degrees);
        first = turned.x;
        second = turned.y;
    };
    // Each axis turns a pair in this order: y carries z towards x, x carries y towards z and z
    // carries x towards y. Swapping a pair would turn it the wrong way.
    unturn(point.z, point.x, localAngles_.y);
    unturn(point.y, point.z, localAngles_.x);
    unturn(point.x, point.y, localAngles_.z);
    // An axis scaled to 0 gives 0: a scale of 2, 0, 1 takes 6, 5, 3 to 3, 0, 3.
    for (int axis = 0; axis < 3; ++axis) point[axis] = ScaleWithin(point[axis], localScale_[axis], 0);
    return point;
}

Component& SceneObject::Attach(Owned<Component> component, Component::Factory makeAnother) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.owner_ = this;
    attached.makeAnother_ = makeAnother;
    // OnCreate may ask for Owner(), so this comes after owner_ is set. The reference still holds
    // if the hook attaches more components.
    if (!isDetached_) attached.RunCreation();
    return attached;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw Error(Format("\"{0}\" has no {1}", name_, TypeName(type)));
}

}  // namespace platform
