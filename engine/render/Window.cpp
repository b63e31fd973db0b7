#include "engine/render/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/input/WindowInput.h"
#include "engine/render/FrameRateLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"

#ifdef VELMORA_HAS_SDL2
#include <SDL.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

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
    // A frame of another shape than the window is scaled to fit and the bars around it are
    // cleared, so nothing of an older frame stays.
    void Present(RenderTexture& frame)
    {
        Follow({frame.Width(), frame.Height()});
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) return;
        const Letterbox box = Letterbox::Fit({frame.Width(), frame.Height()}, {surface->w, surface->h});
        ClearBars(surface, box);
        if (SDL_LockSurface(surface) != 0) return;
        if (!(box == shown)) {
            columns.resize(size_t(box.size.x));
            for (int x = 0; x < box.size.x; ++x) columns[size_t(x)] = box.SourceColumn(x);
            row.resize(size_t(box.size.x));
            shown = box;
        }
        const bool oneToOne = box.size == box.frame;
        for (int y = 0; y < box.size.y; ++y) {
            const int sourceRow = frame.Height() - 1 - box.SourceRow(y);
            const Color32* from = frame.Data() + size_t(sourceRow) * size_t(frame.Width());
            if (!oneToOne) {
                for (size_t x = 0; x < row.size(); ++x) row[x] = from[columns[x]];
                from = row.data();
            }
            auto* to = static_cast<uint8_t*>(surface->pixels) + size_t(box.origin.y + y) * size_t(surface->pitch) +
                       size_t(box.origin.x) * surface->format->BytesPerPixel;
            SDL_ConvertPixels(box.size.x, 1, SDL_PIXELFORMAT_ABGR8888, from, box.size.x * 4, surface->format->format, to,
                              surface->pitch);
        }
        SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(window);
        if (fps) {
            std::string line = fps->FrameShown(FrameRateLog::Clock::now());
            if (!line.empty()) Log::Info(line);
        }
    }

    static void ClearBars(SDL_Surface* surface, const Letterbox& box)
    {
        const SDL_Rect bars[] = {
            {0, 0, surface->w, box.origin.y},
            {0, box.origin.y + box.size.y, surface->w, surface->h - box.origin.y - box.size.y},
            {0, box.origin.y, box.origin.x, box.size.y},
            {box.origin.x + box.size.x, box.origin.y, surface->w - box.origin.x - box.size.x, box.size.y},
        };
        const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
    }

    // The display area a window may take: the usable part of its display, less its frame.
    Vector2Int DisplayArea() const
    {
        int index = window ? SDL_GetWindowDisplayIndex(window) : 0;
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(index < 0 ? 0 : index, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
            return {1 << 15, 1 << 15};
        int top = 0, left = 0, bottom = 0, right = 0;
        if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
            usable.w -= left + right;
            usable.h -= top + bottom;
        }
        return {usable.w, usable.h};
    }

    // When the screen changes size or turns, the window takes its shape, scaled to fit the
    // display. A window the user resized keeps its size until then (the frame is letterboxed).
    void Follow(Vector2Int frameSize)
    {
        if (frameSize == followed) return;
        followed = frameSize;
        const Vector2Int size = Letterbox::WindowSizeFor(frameSize, DisplayArea());
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w == size.x && h == size.y) return;
        SDL_SetWindowSize(window, size.x, size.y);
        const int index = std::max(0, SDL_GetWindowDisplayIndex(window));
        SDL_SetWindowPosition(window, int(SDL_WINDOWPOS_CENTERED_DISPLAY(index)), int(SDL_WINDOWPOS_CENTERED_DISPLAY(index)));
        Log::Info("Window: " + std::to_string(size.x) + " x " + std::to_string(size.y) + " for a screen of " +
                  std::to_string(frameSize.x) + " x " + std::to_string(frameSize.y));
    }

    void TakeWindowSize()
    {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) WindowInput::SetWindowSize({w, h});
    }

    void Pump()
    {
        if (fps) fps->FrameStarted(FrameRateLog::Clock::now());
        TakeWindowSize();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) WindowInput::SetWindowSize({e.window.data1, e.window.data2});
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) WindowInput::FocusLost();
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) WindowInput::MouseMove({float(e.motion.x), float(e.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                Vector2 p{float(e.button.x), float(e.button.y)};
                // The left button is touch 0 too: the app is made for fingers.
                if (e.type == SDL_MOUSEBUTTONDOWN) WindowInput::MouseButtonDown(b, p);
                else WindowInput::MouseButtonUp(b, p);
                break;
            }
            case SDL_MOUSEWHEEL: WindowInput::MouseWheel({float(e.wheel.x), float(e.wheel.y)}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int id = int(e.tfinger.fingerId & 0x7fffffff);
                Vector2 p{e.tfinger.x, e.tfinger.y};
                if (e.type == SDL_FINGERDOWN) WindowInput::FingerDown(id, p);
                else if (e.type == SDL_FINGERMOTION) WindowInput::FingerMove(id, p);
                else WindowInput::FingerUp(id);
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
    Vector2Int followed;       // the frame size the window last took its shape from
    Letterbox shown{{0, 0}, {0, 0}, {0, 0}, {0, 0}}; // the box the column table was made for
    std::vector<int> columns;  // the frame column drawn at each column of the shown frame
    std::vector<Color32> row;  // one scaled row, before its conversion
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
    // The screen keeps the size asked for; the window shows it whole on the display.
    const Vector2Int size = Letterbox::WindowSizeFor({width, height}, s.DisplayArea());
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_RESIZABLE);
    if (!s.window || !SDL_GetWindowSurface(s.window)) {
        Log::Warning(std::string("The window could not be opened (") + SDL_GetError() + "); running headless");
        s.Shut();
        return false;
    }
    Screen::SetResolution(width, height);
    s.followed = {Screen::Width(), Screen::Height()};
    s.TakeWindowSize();
    SDL_StartTextInput();
    if (FrameRateLog::Wanted()) s.fps = std::make_unique<FrameRateLog>();
    auto& renderer = SoftwareRenderer::Get();
    renderer.SetRenderEveryFrame(true);
    s.frameListener = renderer.AddFrameListener([&s](RenderTexture& frame) { s.Present(frame); });
    s.pump = s.engine.AddPhaseCallback(FramePhase::Input, [&s] { s.Pump(); });
    Log::Info("Window opened: " + std::to_string(size.x) + " x " + std::to_string(size.y) + " for a screen of " +
              std::to_string(width) + " x " + std::to_string(height));
    return true;
}

bool Window::IsOpen() { return Engine::HasCurrent() && Windows().window != nullptr; }

Vector2Int Window::Size()
{
    if (!IsOpen()) return {};
    int w = 0, h = 0;
    SDL_GetWindowSize(Windows().window, &w, &h);
    return {w, h};
}

std::shared_ptr<Texture2D> Window::Shown()
{
    if (!IsOpen()) return nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(Windows().window);
    if (!surface || SDL_LockSurface(surface) != 0) return nullptr;
    std::vector<Color32> pixels(size_t(surface->w) * size_t(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const auto* from = static_cast<const uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
        SDL_ConvertPixels(surface->w, 1, surface->format->format, from, surface->pitch, SDL_PIXELFORMAT_ABGR8888,
                          pixels.data() + size_t(surface->h - 1 - y) * size_t(surface->w), surface->w * 4);
    }
    SDL_UnlockSurface(surface);
    auto picture = std::make_shared<Texture2D>(surface->w, surface->h, TextureFormat::RGBA32);
    picture->SetPixels32(pixels);
    return picture;
}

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
Vector2Int Window::Size() { return {}; }
std::shared_ptr<Texture2D> Window::Shown() { return nullptr; }
void Window::Close() {}

#endif

} // namespace engine
