// Components that fit a camera, or a backdrop, to the screen's shape.
#pragma once

#include "framework/resources/components/scene_components.h"

namespace banyox {

// Keeps the design's height in view, or on a taller screen its width.
class CameraAdaptive final : public Component {
public:
    void DoAdaptive();
    static float Get3DFOV();

    bool isOrthographic = true;
    float orthographicSize = 0;  // The design's half height.
};

struct BackdropCameraSettings {
    float devHeight = 9.6f;
    float devWidth = 6.4f;
};

// Widens its camera's view, when it starts, to at least `devWidth`: <camera2DBGAdaptive width="6.4" height="9.6"/>
class Camera2DBGAdaptive final : public ComponentWith<BackdropCameraSettings> {
public:
    void Read(const platform::XmlElement& element);

private:
    void OnStart() override;
};

struct FullSpriteSettings {
    float distance = 1;  // In front of the camera.
};

// Stretches its sprite over the main camera's whole view: <spriteFullAdaptive distance="1"/>
class SpriteFullAdaptive final : public ComponentWith<FullSpriteSettings> {
public:
    void Read(const platform::XmlElement& element);
    void DoAdaptive();

private:
    void OnCreate() override;
};

}  // namespace banyox
