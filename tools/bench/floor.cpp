/*
 * Draws a fixed picture with SDL's renderer alone, as a yardstick for the game's frame. WithFloor
 * opens the window, fills its textures through Noise, lends the caller a function that draws one
 * frame, and takes everything down once the caller returns. That function refers to WithFloor's
 * locals, so it must not be kept for later.
 */
#include "tools/bench/floor.h"

#include <SDL.h>

#include <vector>

#include "platform/base/error.h"
#include "platform/device/screen.h"

namespace bench {
namespace {

constexpr int kWidth = platform::Screen::kDesignWidth;
constexpr int kHeight = platform::Screen::kDesignHeight;
constexpr int kBoardSize = 360;
constexpr int kSpriteSize = 48;
constexpr int kSpriteCount = 100;

// Freed with the renderer.
SDL_Texture* Noise(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blend) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    // Only the low 32 bits of the product stay, so neighbouring pixels differ widely, alpha
    // included.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(uint32_t)));
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

void WithFloor(const std::function<void(const std::function<void()>&)>& measure) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // Read when the renderer is made, so it has to be set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) throw platform::Error(SDL_GetError());

    SDL_Texture* background = Noise(renderer, kWidth, kHeight, SDL_BLENDMODE_NONE);
    SDL_Texture* board = Noise(renderer, kBoardSize, kBoardSize, SDL_BLENDMODE_BLEND);
    SDL_Texture* sprite = Noise(renderer, kSpriteSize, kSpriteSize, SDL_BLENDMODE_BLEND);
    double degrees = 0;
    measure([&] {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        const SDL_Rect boardArea{(kWidth - kBoardSize) / 2, kHeight / 4, kBoardSize, kBoardSize};
        // The angle lives outside the function, so each frame turns the board two degrees further.
        SDL_RenderCopyEx(renderer, board, nullptr, &boardArea, degrees += 2, nullptr, SDL_FLIP_NONE);
        for (int i = 0; i < kSpriteCount; ++i) {
            // Ten columns by ten rows: sprite 37 stands in column 7 of row 3.
            const SDL_Rect area{i % 10 * kWidth / 10, i / 10 * kHeight / 10, kSpriteSize, kSpriteSize};
            SDL_RenderCopy(renderer, sprite, nullptr, &area);
        }
        SDL_RenderPresent(renderer);
    });
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

// Needs a current OpenGL context.
void FinishDrawing() { reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))(); }

}  // namespace bench
