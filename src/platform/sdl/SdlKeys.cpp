#include "platform/sdl/SdlKeys.h"

#include "platform/Cp437.h"
#include "platform/Keys.h"

namespace zyl {

namespace {

std::string altKey(const SDL_Keysym& key)
{
    // Digits by position, as the BIOS gives them: the top-row key of "1"
    // whatever the layout prints on it.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
        return key::altOf(static_cast<char>('1' + (key.scancode - SDL_SCANCODE_1)));
    if (key.scancode == SDL_SCANCODE_0)
        return key::altOf('0');
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return key::altOf(static_cast<char>(key.sym));
    return {};
}

std::string keypadKey(SDL_Keycode sym)
{
    switch (sym) {
    case SDLK_KP_7: return key::Home;
    case SDLK_KP_8: return key::Up;
    case SDLK_KP_9: return key::PgUp;
    case SDLK_KP_4: return key::Left;
    case SDLK_KP_6: return key::Right;
    case SDLK_KP_1: return key::End;
    case SDLK_KP_2: return key::Down;
    case SDLK_KP_3: return key::PgDn;
    case SDLK_KP_0: return key::Ins;
    case SDLK_KP_PERIOD: return key::Del;
    default: return {};
    }
}

}  // namespace

std::string keyForSdlKey(const SDL_Keysym& key)
{
    if ((key.mod & KMOD_LALT) && !(key.mod & KMOD_CTRL)) {
        std::string alt = altKey(key);
        if (!alt.empty())
            return alt;
    }
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::Enter;
    case SDLK_ESCAPE: return key::Escape;
    case SDLK_BACKSPACE: return key::Backspace;
    case SDLK_TAB: return key::Tab;
    case SDLK_F1: return key::F1;
    case SDLK_F2: return key::F2;
    case SDLK_F3: return key::F3;
    case SDLK_F4: return key::F4;
    case SDLK_F5: return key::F5;
    case SDLK_F6: return key::F6;
    case SDLK_F7: return key::F7;
    case SDLK_F8: return key::F8;
    case SDLK_F9: return key::F9;
    case SDLK_F10: return key::F10;
    case SDLK_HOME: return key::Home;
    case SDLK_UP: return key::Up;
    case SDLK_PAGEUP: return key::PgUp;
    case SDLK_LEFT: return key::Left;
    case SDLK_RIGHT: return key::Right;
    case SDLK_END: return key::End;
    case SDLK_DOWN: return key::Down;
    case SDLK_PAGEDOWN: return key::PgDn;
    case SDLK_INSERT: return key::Ins;
    case SDLK_DELETE: return key::Del;
    default: break;
    }
    // Ctrl with a letter gives its control character (Ctrl+C = 3), as the
    // BIOS did, so that a program run from the DOS shell can be interrupted.
    if ((key.mod & KMOD_CTRL) && !(key.mod & KMOD_ALT) && key.sym >= SDLK_a && key.sym <= SDLK_z)
        return std::string(1, static_cast<char>(key.sym - SDLK_a + 1));
    if (!(key.mod & KMOD_NUM))
        return keypadKey(key.sym);
    return {};
}

std::string keysForSdlText(std::string_view utf8Text)
{
    std::string keys;
    for (std::size_t pos = 0; pos < utf8Text.size();)
        keys += key::typed(nextCodePoint(utf8Text, pos));
    return keys;
}

}  // namespace zyl
