// The UI's layers, and the descriptor in which a screen says what it is made of and how it wants to be treated.
#pragma once

#include <array>
#include <string>

#include "framework/core/messages/msg_id.h"
#include "platform/base/prelude.h"

namespace banyox {

// A later layer draws above an earlier one.
enum class UILayerType { None = -1, Bottom, Normal, Top, Highest, Animation, Tips, Loading, System };

namespace UILayerConst {
inline constexpr std::array AllUILayer{"Bottom", "Normal", "Top", "Highest", "Animation", "Tips", "Loading", "System"};
}

enum class UIGComType { Component, Window };
enum class UIType { NormalUI, FullScreenUI, ConfirmationUI };

namespace UIInfoConst {
inline constexpr Color DefaultUIMaskColor = Color::Black().WithAlpha(0.75f);
}

struct UIInfo {
    std::string packageName;
    std::string assetName;  // The component in that package.
    UILayerType layerType = UILayerType::Normal;
    UIGComType gComType = UIGComType::Component;
    UIType uiType = UIType::NormalUI;  // Not read by the manager.

    // What the back stack sends on UICtrlDispatcher to open and close the screen; 0 for nothing.
    MsgId openMsg = 0;
    MsgId closeMsg = 0;

    bool isCache = false;  // Not read by the manager: a closed screen is always destroyed.
    bool isSwitchSceneCloseUI = false;
    bool isTickUpdate = false;              // `BaseUI::Update` runs each frame.
    bool isClosetWorldRaycast = false;      // Touches do not reach the game world.
    bool isNeedUIAnimation = false;         // It scales in and out.
    bool isNeedUIMask = false;              // A modal mask lies behind it,
    bool isNeedUIMaskCloseUIEvent = false;  // and a tap on that closes it through its controller.
    Color uiMaskCustomColor = UIInfoConst::DefaultUIMaskColor;
};

}  // namespace banyox
