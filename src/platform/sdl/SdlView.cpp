/*
 * Draws a palette image into an SDL window as a centred 4:3 picture with the border colour around
 * it. Each call of show measures the output, fits the picture, readies the textures, converts the
 * pixels and then draws in two steps, enlarging into one texture and reducing that onto the
 * window. The textures are kept between calls and replaced when the size they need changes. The
 * object owns the window and renderer it is given.
 */
#include "platform/sdl/SdlView.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace zyl {

// Tries the full width first and falls back to the full height when that is too tall: 1920 x 1080
// would need 1440 rows, so the picture becomes 1440 x 1080 at x = 240.
SDL_Rect pictureRect(int outputWidth, int outputHeight)
{
    SDL_Rect r{};
    r.w = outputWidth;
    r.h = outputWidth * 3 / 4;
    if (r.h > outputHeight) {
        r.h = outputHeight;
        r.w = outputHeight * 4 / 3;
    }
    r.x = (outputWidth - r.w) / 2;
    r.y = (outputHeight - r.h) / 2;
    return r;
}

SdlView::SdlView(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

SdlView::~SdlView()
{
    // Textures belong to the renderer, and destroying it frees them too, so they have to go first;
    // the window goes last.
    if (scaled_)
        SDL_DestroyTexture(scaled_);
    if (image_)
        SDL_DestroyTexture(image_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

// The image is first enlarged by whole pixels with sharp edges, to at least
// the size on the window, then smoothly reduced to it: pixels stay crisp and
// even at any window size, where plain smoothing blurs and plain pixel
// repetition makes some rows thicker than others.
bool SdlView::prepareTextures(int width, int height, const SDL_Rect& target)
{
    if (!image_ || imageWidth_ != width || imageHeight_ != height) {
        if (image_)
            SDL_DestroyTexture(image_);
        image_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!image_)
            return false;
        SDL_SetTextureScaleMode(image_, SDL_ScaleModeNearest);
        imageWidth_ = width;
        imageHeight_ = height;
    }
    // Rounds up to a whole multiple, at least 1: an image 640 wide for a target of 1440 gives
    // (1440 + 639) / 640 = 3, so 1920.
    const int wantWidth = width * std::max(1, (target.w + width - 1) / width);
    const int wantHeight = height * std::max(1, (target.h + height - 1) / height);
    if (SDL_RenderTargetSupported(renderer_) &&
        (!scaled_ || scaledWidth_ != wantWidth || scaledHeight_ != wantHeight)) {
        if (scaled_)
            SDL_DestroyTexture(scaled_);
        scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, wantWidth, wantHeight);
        if (scaled_)
            SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
        // A texture that could not be made is no failure: show then draws image_ directly, and the
        // next call tries again.
        scaledWidth_ = wantWidth;
        scaledHeight_ = wantHeight;
    }
    return true;
}

// The colours become pixels of the texture as they are copied into it.
void SdlView::upload(const PaletteImage& image)
{
    void* memory = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(image_, nullptr, &memory, &pitch) != 0)
        return;
    std::array<std::uint32_t, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = std::uint32_t{egaPalette[i].r} << 16 | std::uint32_t{egaPalette[i].g} << 8 | egaPalette[i].b;
    const std::uint8_t* from = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        // The pitch is in bytes and may exceed four times the width, so each row's start is
        // computed from it, while the source pixels follow one another without gaps.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(memory) +
                                                     static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < image.width; ++x)
            row[x] = colours[*from++ & 15];
    }
    SDL_UnlockTexture(image_);
}

void SdlView::show(const PaletteImage& image, Rgb border)
{
    int outputWidth = 0, outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0 || outputWidth <= 0 || outputHeight <= 0)
        return;
    const SDL_Rect target = pictureRect(outputWidth, outputHeight);
    if (!prepareTextures(image.width, image.height, target))
        return;
    upload(image);

    SDL_Texture* shown = image_;
    if (scaled_ && SDL_SetRenderTarget(renderer_, scaled_) == 0) {
        // This copy enlarges with the sharp mode of image_; the later one reduces with the smooth
        // mode of scaled_. The target must be set back in between, or the border and picture would
        // be drawn into the texture instead of the window.
        SDL_RenderCopy(renderer_, image_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        shown = scaled_;
    }
    SDL_SetRenderDrawColor(renderer_, border.r, border.g, border.b, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, shown, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

void SdlView::toggleFullscreen()
{
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The desktop kind of full screen keeps the display's mode, so only the output size changes,
    // and show measures that afresh each time.
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace zyl
