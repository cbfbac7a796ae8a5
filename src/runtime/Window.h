// A desktop window that shows the stage: SDL2 video, the renderer's pixels
// copied to the window each frame, mouse and keys turned into the runtime's
// pointer and key input (Escape is the phone's back key).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace rt {

class Renderer;
class Runtime;

// No window could be opened: no display to open it on, or a video driver that
// shows nothing. The message says which and why.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    // Opens a resizable window of width x height pixels. Throws WindowError
    // when there is no display, and also when the only video driver at hand
    // draws nowhere (SDL's "dummy" or "offscreen"), so that a window nobody
    // can see is never mistaken for one.
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every waiting window event to the runtime; a new window size
    // resizes the runtime's screen and the renderer. False once the window
    // was closed.
    bool pumpEvents(Runtime& runtime, Renderer& renderer);
    // Shows the renderer's last image.
    void present(const Renderer& renderer);

private:
    struct Sdl;
    std::unique_ptr<Sdl> sdl_;
};

}  // namespace rt
