// Components that fit a camera, or a backdrop, to the screen's shape.
#pragma once

#include "platform/base/prelude.h"
#include "platform/scene/component.h"

namespace banyox {

// Keeps the design's height in view, or on a taller screen its width.
class CameraAdaptive final : public Component {
public:
    void DoAdaptive();
    static float Get3DFOV();

    bool isOrthographic = true;
    float orthographicSize = 0;  // The design's half height.
};

// Widens its camera's view, when it starts, to at least `devWidth`.
class Camera2DBGAdaptive final : public Component {
public:
    float devHeight = 9.6f;
    float devWidth = 6.4f;

private:
    void OnStart() override;
};

// Stretches its sprite over the main camera's whole view.
class SpriteFullAdaptive final : public Component {
public:
    void DoAdaptive();

    float distance = 1;  // In front of the camera.

private:
    void OnCreate() override;
};

}  // namespace banyox
