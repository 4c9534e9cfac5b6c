/*
 * Copies positions and poses between bones and the objects tied to them in the late update, and
 * builds a tree of followers that mirrors the skeleton. Followers take over local values, which
 * only match if their parents match too, hence the mirrored tree.
 */
#include "platform/animation/bone_utility.h"

namespace platform {
namespace {

constexpr const char* kRootName = "BoneFollowers";

void CopyLocalPose(const SceneObject& from, SceneObject& to) {
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalEulerAngles(from.LocalEulerAngles());
    to.SetLocalScale(from.LocalScale());
}

void SpawnFollowers(const SceneObject& bones, SceneObject& followers) {
    for (const Owned<SceneObject>& bone : bones.Children()) {
        // The new root is already a child of the skeleton's object, so without this the walk would
        // descend into its own output.
        if (bone->Name() == kRootName) continue;
        SceneObject& follower = SceneObject::Create(bone->Name(), &followers);
        follower.AddComponent<BoneFollower>().bone = bone.get();
        CopyLocalPose(*bone, follower);
        SpawnFollowers(*bone, follower);
    }
}

}  // namespace

void BoneFollower::OnLateUpdate() {
    if (bone) CopyLocalPose(*bone, Owner());
}

void BoneConstraint::OnLateUpdate() {
    if (bone) bone->SetPosition(Owner().Position());
}

SceneObject& BoneUtility::SpawnHierarchy() {
    SceneObject& root = SceneObject::Create(kRootName, &Owner());
    SpawnFollowers(Owner(), root);
    return root;
}

}  // namespace platform
