#include "platform/sdl/SdlKeys.h"

#include <array>
#include <iterator>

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
    if (key.sym == SDLK_KP_ENTER)
        return key::Enter;
    // SDL's codes of the named keys, found by their names once.
    static const auto codes = [] {
        std::array<SDL_Keycode, std::size(key::namedKeys)> found{};
        for (std::size_t i = 0; i < found.size(); ++i)
            found[i] = SDL_GetKeyFromName(std::string(key::namedKeys[i].window).c_str());
        return found;
    }();
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (key.sym == codes[i] && codes[i] != SDLK_UNKNOWN)
            return key::namedKeys[i].key();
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
