// The render device on SDL's OpenGL renderer.
#pragma once

#include <memory>

#include "platform/render/render_device.h"

struct SDL_Window;

namespace platform {

// Takes the window over, and one start of SDL's video subsystem with it; both end with the last holder.
std::shared_ptr<SDL_Window> AdoptSdlWindow(SDL_Window* window);

// Throws when there is no OpenGL.
std::unique_ptr<RenderDevice> CreateSdlRenderDevice(std::shared_ptr<SDL_Window> window);

}  // namespace platform
