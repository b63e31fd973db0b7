#include "engine/render/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/DesktopPointer.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/render/FrameRateLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#ifdef VELMORA_HAS_SDL2
#include <SDL.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace engine {

#ifdef VELMORA_HAS_SDL2
namespace {
KeyCode MapKey(SDL_Keycode k)
{
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    default: return KeyCode::None;
    }
}

// One per engine: the window, its presentation texture and the frame-loop hooks.
struct WindowState {
    explicit WindowState(Engine& e) : engine(e) {}
    ~WindowState() { Shut(); }

    void Shut()
    {
        if (frameListener) SoftwareRenderer::Get().RemoveFrameListener(frameListener);
        if (pump) engine.RemovePhaseCallback(pump);
        frameListener = pump = 0;
        if (window) SDL_DestroyWindow(window);
        if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        window = nullptr;
    }

    // Frames go straight into the window's own surface, converted row by row (frames keep row
    // 0 at the bottom, the window's first row is its top): no texture upload and no second
    // drawing pass, which on a display without graphics hardware cost more than the frame.
    void Present(RenderTexture& frame)
    {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface || SDL_LockSurface(surface) != 0) return;
        int w = std::min(frame.Width(), surface->w), h = std::min(frame.Height(), surface->h);
        for (int y = 0; y < h; ++y) {
            const Color32* from = frame.Data() + size_t(frame.Height() - 1 - y) * size_t(frame.Width());
            auto* to = static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
            SDL_ConvertPixels(w, 1, SDL_PIXELFORMAT_ABGR8888, from, frame.Width() * 4, surface->format->format, to,
                              surface->pitch);
        }
        SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(window);
        if (fps) {
            std::string line = fps->FrameShown(FrameRateLog::Clock::now());
            if (!line.empty()) Log::Info(line);
        }
    }

    void Pump()
    {
        if (fps) fps->FrameStarted(FrameRateLog::Clock::now());
        SDL_Event e;
        int h = Screen::Height();
        int w = Screen::Width();
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetResolution(e.window.data1, e.window.data2);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) DesktopPointer::Release();
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) DesktopPointer::Move({float(e.motion.x), float(h - 1 - e.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                Vector2 p{float(e.button.x), float(h - 1 - e.button.y)};
                // The left button is touch 0 too: the app is made for fingers.
                if (e.type == SDL_MOUSEBUTTONDOWN) DesktopPointer::ButtonDown(b, p);
                else DesktopPointer::ButtonUp(b, p);
                break;
            }
            case SDL_MOUSEWHEEL: InputSimulator::MouseScroll({float(e.wheel.x), float(e.wheel.y)}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int id = int(e.tfinger.fingerId & 0x7fffffff);
                Vector2 p{e.tfinger.x * float(w), (1 - e.tfinger.y) * float(h)};
                if (e.type == SDL_FINGERDOWN) InputSimulator::TouchDown(id, p);
                else if (e.type == SDL_FINGERMOTION) InputSimulator::TouchMove(id, p);
                else InputSimulator::TouchUp(id);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                KeyCode k = MapKey(e.key.keysym.sym);
                // A held Backspace goes on deleting, as in any text field; other repeats are
                // not new presses (a held letter repeats through its text events).
                if (e.key.repeat) {
                    if (k == KeyCode::Backspace && e.type == SDL_KEYDOWN) InputSimulator::TypeText("\b");
                    break;
                }
                if (k == KeyCode::None) break;
                if (e.type == SDL_KEYDOWN) InputSimulator::KeyDown(k);
                else InputSimulator::KeyUp(k);
                break;
            }
            case SDL_TEXTINPUT: InputSimulator::TypeText(e.text.text); break;
            default: break;
            }
        }
    }

    Engine& engine;
    SDL_Window* window = nullptr;
    std::unique_ptr<FrameRateLog> fps;
    int frameListener = 0;
    int pump = 0;
};

WindowState& Windows() { return Engine::Current().Service<WindowState>(); }
} // namespace

bool Window::Available() { return true; }

bool Window::Open(const std::string& title, int width, int height)
{
    WindowState& s = Windows();
    if (s.window) return true;
    // The window's surface is put on the display as it is; the default may route it through
    // a graphics context, which without graphics hardware is drawn in software a second time.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("No display for a window (") + SDL_GetError() + "); running headless");
        return false;
    }
    // Without a display SDL falls back to drawing nowhere; that is headless unless asked for.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Log::Warning("No display for a window; running headless");
        return false;
    }
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
    if (!s.window || !SDL_GetWindowSurface(s.window)) {
        Log::Warning(std::string("The window could not be opened (") + SDL_GetError() + "); running headless");
        s.Shut();
        return false;
    }
    Screen::SetResolution(width, height);
    SDL_StartTextInput();
    if (FrameRateLog::Wanted()) s.fps = std::make_unique<FrameRateLog>();
    auto& renderer = SoftwareRenderer::Get();
    renderer.SetRenderEveryFrame(true);
    s.frameListener = renderer.AddFrameListener([&s](RenderTexture& frame) { s.Present(frame); });
    s.pump = s.engine.AddPhaseCallback(FramePhase::Input, [&s] { s.Pump(); });
    Log::Info("Window opened: " + std::to_string(width) + " x " + std::to_string(height));
    return true;
}

bool Window::IsOpen() { return Engine::HasCurrent() && Windows().window != nullptr; }

void Window::Close()
{
    if (!Engine::HasCurrent()) return;
    Windows().Shut();
    SoftwareRenderer::Get().SetRenderEveryFrame(false);
}

#else

bool Window::Available() { return false; }

bool Window::Open(const std::string&, int, int)
{
    Log::Warning("This build has no window support (SDL2 was not found); running headless");
    return false;
}

bool Window::IsOpen() { return false; }
void Window::Close() {}

#endif

} // namespace engine
