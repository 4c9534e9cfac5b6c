// Ties scene objects to a skeleton's bones, in either direction.
#pragma once

#include "platform/scene/scene_object.h"

namespace platform {

// Gives its object the local position, rotation and scale of `bone`, every frame.
class BoneFollower : public Component {
public:
    Handle<SceneObject> bone;

protected:
    void OnLateUpdate() override;
};

// Holds `bone` at its object's world position, whatever the animation says.
class BoneConstraint : public Component {
public:
    Handle<SceneObject> bone;

protected:
    void OnLateUpdate() override;
};

// Goes on a skeleton's object.
class BoneUtility : public Component {
public:
    // Makes a tree of empty objects that follow the bones, to attach things to, and returns its root.
    SceneObject& SpawnHierarchy();
};

}  // namespace platform
