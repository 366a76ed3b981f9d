#pragma once
// The window that shows the screen image: scaled to the window with the
// 4:3 shape of the old monitor kept (so 640 x 400 text and 640 x 350
// graphics are stretched upright as the monitor did), centred, with the
// surrounding area in the border colour.
#include <SDL.h>

#include <string>

#include "platform/GraphicsScreen.h"
#include "platform/ScreenImage.h"

namespace zyl {

class SdlView {
public:
    // Takes ownership of both; they are destroyed with the view.
    SdlView(SDL_Window* window, SDL_Renderer* renderer);
    ~SdlView();
    SdlView(const SdlView&) = delete;
    SdlView& operator=(const SdlView&) = delete;

    void show(const PaletteImage& image, Rgb border);
    void toggleFullscreen();

private:
    bool prepareTextures(int width, int height, const SDL_Rect& target);
    void upload(const PaletteImage& image);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* image_ = nullptr;   // the screen image at its own size
    SDL_Texture* scaled_ = nullptr;  // the image enlarged by whole pixels
    int imageWidth_ = 0, imageHeight_ = 0;
    int scaledWidth_ = 0, scaledHeight_ = 0;
};

// Where a 4:3 picture lies in an output of the given size: as large as fits, centred.
SDL_Rect pictureRect(int outputWidth, int outputHeight);

}  // namespace zyl
