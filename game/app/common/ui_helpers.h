// Finding pictures in the common UI packages, and converting between the world and the UI.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/singleton/base_mgr.h"

namespace tarvok {

class CommonLoadMgr final : public BaseMgr<CommonLoadMgr> {
public:
    // The item's URL in "A001_commonModule", else in "A000_common"; empty when neither has it.
    std::string LoadGameUIUrl(std::string_view itemName) const;
    // The URL of a country's flag, or of the default flag.
    std::string GetFlag(std::string_view countryCode) const;
};

class UICoordHelper final : public Singleton<UICoordHelper> {
public:
    // Where a point of the world appears on the UI root.
    Vec3 GetUIPosition(Vec3 worldPosition) const;
    // Reads the position as screen pixels from the top left.
    Vec3 GetWorldPositionFromUIRoot(Vec3 position) const;
};

namespace TransformUtils {
void DisactiveAllChild(SceneObject& root);
}

}  // namespace tarvok
