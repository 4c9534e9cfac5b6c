/*
 * Works out view sizes from the screen's shape. Two measures are in use: the ratios in
 * `ScreenConst` are height over width and fixed when first asked for, while `WidthOverHeight` is
 * the inverse kind and read afresh at each call. `CameraAdaptive` waits for its creator to call
 * it, whereas the other two components act on their own as they start or are created.
 */
#include "framework/resources/camera/screen_adaptation.h"

#include <algorithm>
#include <cmath>

#include "framework/resources/camera/screen_const.h"
#include "platform/base/xml.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace banyox {
namespace {

using platform::Camera;
using platform::Screen;

bool IsTallerThanDesign() { return ScreenConst::StandardAspectRatio < ScreenConst::CurrAspectRatio(); }
float WidthOverHeight() { return Screen::Size().x / Screen::Size().y; }

}  // namespace

void CameraAdaptive::DoAdaptive() {
    Camera* camera = Owner().FindComponent<Camera>();
    if (!camera) return;
    camera->orthographic = isOrthographic;
    if (isOrthographic) {
        // On a taller screen the size grows until the design's width fits. For a design of
        // 1000x2000 and a screen of 1000x2500 the divisor is 2 * 0.4 = 0.8, so a size of 5 becomes
        // 6.25 and the half width stays 2.5.
        camera->orthographicSize =
            orthographicSize / (IsTallerThanDesign() ? ScreenConst::StandardAspectRatio * WidthOverHeight() : 1);
    } else {
        camera->fieldOfView = Get3DFOV();
    }
}

float CameraAdaptive::Get3DFOV() {
    constexpr float kDesignFieldOfView = 60;
    if (!IsTallerThanDesign()) return kDesignFieldOfView;
    // The height that the design's width needs at this shape, in whole pixels, over the design's
    // height. With the same numbers that is 2500 / 2000, and 60 degrees become 75.
    return std::nearbyint(ScreenConst::StandardWidth / WidthOverHeight()) / ScreenConst::StandardHeight *
           kDesignFieldOfView;
}

void Camera2DBGAdaptive::Read(const platform::XmlElement& element) {
    devHeight = element.GetFloat("height", devHeight);
    devWidth = element.GetFloat("width", devWidth);
}

void Camera2DBGAdaptive::OnStart() {
    float& size = Owner().GetComponent<Camera>().orthographicSize;
    // Half the height at which `devWidth` just fits: 6.4 wide at a ratio of 0.5 needs 6.4. A
    // larger size is kept.
    size = std::max(size, devWidth / (WidthOverHeight() * 2));
}

void SpriteFullAdaptive::Read(const platform::XmlElement& element) {
    distance = element.GetFloat("distance", distance);
}

void SpriteFullAdaptive::OnCreate() {
    constexpr int kBehindOtherSprites = 2980;
    Owner().GetComponent<platform::SpriteRenderer>().OwnMaterial().renderQueue = kBehindOtherSprites;
    DoAdaptive();
}

void SpriteFullAdaptive::DoAdaptive() {
    Camera* camera = Camera::Main();
    const auto& sprite = Owner().GetComponent<platform::SpriteRenderer>().sprite;
    if (!camera || !sprite) return;
    // Turned straight ahead, so that an upright sprite faces the camera squarely.
    camera->Owner().SetEulerAngles(Vec3(0));

    // A perspective view grows with distance: at 60 degrees and a distance of 1 it is about 1.15
    // high. An orthographic one is the same at any distance.
    const float height = 2 * (camera->orthographic ? camera->orthographicSize
                                                   : distance * std::tan(platform::ToRadians(camera->fieldOfView / 2)));
    const float width = height * (camera->orthographic ? WidthOverHeight() : camera->Aspect());
    Owner().SetLocalPosition({Vec2(camera->Owner().Position()), distance});
    // Each axis is scaled by itself, so the sprite fills the view even if its proportions change.
    Owner().SetLocalScale({Vec2(width, height) / sprite->WorldSize(), 0});
}

}  // namespace banyox
