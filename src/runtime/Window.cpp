/*
 * Shows the renderer's picture in an SDL window and passes the window's input on to the runtime.
 * The constructor opens the display, window, renderer and texture in that order, and Sdl releases
 * what was made if a step throws. After that, pumpEvents() handles waiting events and keeps the
 * stage, the picture and the texture at one size, on which present() relies when it copies the
 * pixels.
 */
#include "runtime/Window.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "runtime/KeyboardEvent.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"

namespace rt {

namespace {

// Gives 0 for a key without a code here, and pumpEvents() drops such keys.
std::uint32_t keyCodeOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        // Android's back button, which acts as Escape does.
        case SDLK_AC_BACK:
            return Keyboard::BACK;
        case SDLK_TAB:
            return Keyboard::TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Keyboard::ENTER;
        case SDLK_BACKSPACE:
            return Keyboard::BACKSPACE;
        case SDLK_UP:
            return Keyboard::UP;
        case SDLK_DOWN:
            return Keyboard::DOWN;
        case SDLK_LEFT:
            return Keyboard::LEFT;
        case SDLK_RIGHT:
            return Keyboard::RIGHT;
        case SDLK_DELETE:
            return Keyboard::DELETE;
        case SDLK_SPACE:
            return Keyboard::SPACE;
        default:
            break;
    }
    // SDL names letter keys by their lowercase character whatever Shift does, while the codes here
    // are the capitals: SDLK_d gives 'A' + 3 = 'D'.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<std::uint32_t>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<std::uint32_t>('0' + (k - SDLK_0));
    return 0;
}

}  // namespace

// Owns the SDL handles. Each stays null until made, so the destructor can also clear up after a
// constructor that stopped halfway.
struct Window::Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;

    ~Sdl() {
        // The reverse of the order of creation: the texture belongs to the renderer, and the
        // renderer draws into the window.
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_StopTextInput();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A texture's size is fixed, so each new window size needs a new one; width and height must be
    // set first. If creation fails, texture is left null and the destructor skips it.
    void makeTexture() {
        if (texture) SDL_DestroyTexture(texture);
        texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!texture) throw WindowError(std::string("cannot draw into the window: ") + SDL_GetError());
    }
};

Window::Window(const std::string& title, int width, int height) {
    // The stage is drawn by Cairo into memory and shown 1:1, so the window
    // takes the picture as it stands: SDL's software renderer on the plain
    // window surface. An accelerated renderer or window surface would load
    // the system's OpenGL driver for no gain, and where that driver is the
    // software rasteriser (LLVM's JIT) it alone held some 80 MB of the
    // windowed client's 150 MB. Settings in the environment still win.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Nothing has to be undone when this throws, since Sdl, which shuts the video subsystem down,
    // does not exist yet.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError(std::string("cannot open a display (") + SDL_GetError() +
                          "); set DISPLAY or WAYLAND_DISPLAY, or run headless without --window");
    // Made as soon as the subsystem is up: from here on, a throw destroys this member and with it
    // whatever was opened.
    sdl_ = std::make_unique<Sdl>();
    // Without a display SDL falls back to a driver that draws nowhere.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        // Tells a driver chosen through the environment from SDL's own fallback, so that the
        // message names the real cause.
        if (std::getenv("SDL_VIDEODRIVER"))
            throw WindowError(std::string("the video driver \"") + driver +
                              "\" (SDL_VIDEODRIVER) shows no window; run headless without --window instead");
        throw WindowError(
            "cannot open a display: no X11 or Wayland display found; set DISPLAY or WAYLAND_DISPLAY, or run "
            "headless without --window");
    }
    SDL_DisableScreenSaver();
    sdl_->width = width;
    sdl_->height = height;
    sdl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_RESIZABLE);
    if (!sdl_->window) throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, 0);
    if (!sdl_->renderer) throw WindowError(std::string("cannot draw into the window: ") + SDL_GetError());
    sdl_->makeTexture();
    // Makes SDL send SDL_TEXTINPUT with the characters typed, which key events alone do not give.
    SDL_StartTextInput();
}

// Defined here, where Sdl is a complete type, as the owning pointer needs in order to delete it.
Window::~Window() = default;

// Empties the event queue without waiting and returns false once a quit request was among the
// events. Those queued behind the request are still delivered.
bool Window::pumpEvents(Runtime& runtime, Renderer& renderer) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                runtime.pointerDown(e.button.x, e.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                runtime.pointerUp(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                runtime.pointerMove(e.motion.x, e.motion.y);
                break;
            case SDL_KEYDOWN:
                // A held key repeats as further SDL_KEYDOWN events, and each of them is passed on.
                if (std::uint32_t code = keyCodeOf(e.key.keysym.sym)) runtime.keyDown(code);
                break;
            case SDL_KEYUP:
                if (std::uint32_t code = keyCodeOf(e.key.keysym.sym)) runtime.keyUp(code);
                break;
            case SDL_TEXTINPUT:
                runtime.textInput(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                // Restoring a window often brings the focus too, so setActive() may be called
                // twice in a row with the same value.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    runtime.setActive(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    runtime.setActive(false);
                // A size of 0 is passed over, since no texture can be made for it; the last good
                // size stays.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && e.window.data1 > 0 &&
                    e.window.data2 > 0) {
                    sdl_->width = e.window.data1;
                    sdl_->height = e.window.data2;
                    runtime.resize(sdl_->width, sdl_->height);
                    // The picture and the texture have to change together, before the next
                    // present(), which reads as many rows as the texture is high.
                    renderer.resize(sdl_->width, sdl_->height);
                    sdl_->makeTexture();
                }
                break;
            default:
                break;
        }
    }
    return open;
}

void Window::present(const Renderer& renderer) {
    // The null rectangle updates the whole texture. The pixels are taken as they are, so they have
    // to be 32-bit ARGB, with stride() giving the bytes from one row to the next.
    SDL_UpdateTexture(sdl_->texture, nullptr, renderer.pixels(), renderer.stride());
    SDL_RenderClear(sdl_->renderer);
    SDL_RenderCopy(sdl_->renderer, sdl_->texture, nullptr, nullptr);
    SDL_RenderPresent(sdl_->renderer);
}

}  // namespace rt
