/*
 * Looks pictures up by name with a fallback, converts positions through the camera manager, and
 * hides child objects.
 */
#include "game/app/common/ui_helpers.h"

#include "framework/resources/camera/camera_mgr.h"
#include "game/app/common/common_const.h"
#include "platform/base/text.h"
#include "platform/device/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/packages.h"

namespace tarvok {

using platform::Screen;

std::string CommonLoadMgr::LoadGameUIUrl(std::string_view itemName) const {
    const std::string url = platform::ui::Packages::ItemUrl("A001_commonModule", itemName);
    return url.empty() ? platform::ui::Packages::ItemUrl("A000_common", itemName) : url;
}

// The code is lowered before the lookup, so "US" and "us" find the same item. An unknown code ends
// at the default flag.
std::string CommonLoadMgr::GetFlag(std::string_view countryCode) const {
    const std::string url = LoadGameUIUrl(CommonConst::defaultCountry_prefix + platform::ToLower(countryCode));
    return url.empty() ? LoadGameUIUrl(CommonConst::defaultCountry) : url;
}

Vec3 UICoordHelper::GetUIPosition(Vec3 worldPosition) const {
    return {CameraMgr::Instance().WorldPosToUIPos(worldPosition), 0};
}

// Flips y from top-down to bottom-up for the camera manager, and passes z through unchanged.
Vec3 UICoordHelper::GetWorldPositionFromUIRoot(Vec3 position) const {
    return CameraMgr::Instance().ScreenPosToWorldPos({Screen::FlipY(position), position.z});
}

// Reaches direct children only; the root keeps its own state.
void TransformUtils::DisactiveAllChild(SceneObject& root) {
    for (int i = 0; i < root.ChildCount(); ++i) root.ChildAt(i).SetActive(false);
}

}  // namespace tarvok
