#include "engine/render/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameEnds.h"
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

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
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

// One row of a frame into the window's surface: copied where the surface keeps the frame's
// byte order, its red and blue swapped where it keeps them the other way round (the usual
// window surface of X11 and Windows), converted by SDL otherwise.
void PutRow(const Color32* from, uint8_t* to, int count, Uint32 format)
{
    if (format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888) {
        std::memcpy(to, from, size_t(count) * sizeof(Color32));
        return;
    }
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
        // The unused byte of RGB888 left 0, as SDL leaves it.
        const uint32_t keep = format == SDL_PIXELFORMAT_RGB888 ? 0x0000FF00u : 0xFF00FF00u;
        for (int x = 0; x < count; ++x) {
            uint32_t p;
            std::memcpy(&p, from + x, sizeof p);
            p = (p & keep) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
            std::memcpy(to + size_t(x) * 4, &p, sizeof p);
        }
        return;
    }
    SDL_ConvertPixels(count, 1, SDL_PIXELFORMAT_ABGR8888, from, count * 4, format, to, count * 4);
}

// Whether a renderer draws with graphics hardware: OpenGL may be drawn in software (Mesa's
// llvmpipe on a display without graphics hardware), which costs more than the frame.
bool DrawsInHardware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return false;
    const std::string name = info.name ? info.name : "";
    if (name.rfind("opengl", 0) != 0) return name != "software";
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* drawnBy = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!drawnBy) return false;
    const std::string by(reinterpret_cast<const char*>(drawnBy));
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software"})
        if (by.find(software) != std::string::npos) return false;
    return true;
}

// Keeps the graphics drivers a renderer loaded (Mesa's "dri/" objects) loaded after it ends. A
// driver unloaded with its renderer leaves what it kept for the process without a name for the
// leak checker, which then can no longer tell the system's memory from the app's.
void KeepGraphicsDriversLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* path = info->dlpi_name;
            if (path && std::strstr(path, "/dri/")) dlopen(path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// Whether a renderer takes textures in the frame's own byte order as they are.
bool TakesFrameBytes(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == SDL_PIXELFORMAT_ABGR8888) return true;
    return false;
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
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        texture = nullptr;
        renderer = nullptr;
        if (window) SDL_DestroyWindow(window);
        if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        window = nullptr;
    }

    // With graphics hardware that takes the frame's bytes as they are, the frame goes up as a
    // streaming texture in its own format, with nothing converted on the way; the hardware
    // turns it over (frames keep row 0 at the bottom, the window's first row is its top) and
    // scales it into its box. Without, frames go straight into the window's own surface row by
    // row: no texture upload and no second drawing pass, which on a display without graphics
    // hardware cost more than the frame. Either way a frame of another shape than the window
    // is scaled to fit and the bars around it are cleared, so nothing of an older frame stays.
    void Present(RenderTexture& frame)
    {
        Follow({frame.Width(), frame.Height()});
        if (renderer) {
            PresentTexture(frame);
            return;
        }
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
            PutRow(from, to, box.size.x, surface->format->format);
        }
        SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(window);
    }

    // At a frame's start: the last one, ended after its scene loads and destruction, is counted.
    void CountFrame()
    {
        if (auto* ends = engine.FindService<FrameEnds>()) {
            std::string line = fps->FrameEnded(ends->last);
            if (!line.empty()) Log::Info(line);
        }
        fps->FrameStarted(FrameRateLog::Clock::now());
    }

    // The frame's texture in its box of the renderer's output, over black bars.
    bool DrawTexture()
    {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        const Letterbox box = Letterbox::Fit(textureSize, {w, h});
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect to{box.origin.x, box.origin.y, box.size.x, box.size.y};
        return SDL_RenderCopyEx(renderer, texture, nullptr, &to, 0, nullptr, SDL_FLIP_VERTICAL) == 0;
    }

    void PresentTexture(RenderTexture& frame)
    {
        if (!texture || textureSize != Vector2Int{frame.Width(), frame.Height()}) {
            if (texture) SDL_DestroyTexture(texture);
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, frame.Width(),
                                        frame.Height());
            textureSize = {frame.Width(), frame.Height()};
            if (!texture) {
                Log::Warning(std::string("Window: no texture for the frame (") + SDL_GetError() + ")");
                return;
            }
            // As the surface path scales: each shown pixel one of the frame's.
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        }
        if (SDL_UpdateTexture(texture, nullptr, frame.Data(), frame.Width() * int(sizeof(Color32))) != 0) return;
        if (!DrawTexture()) return;
        SDL_RenderPresent(renderer);
    }

    // The last frame, read back as the window shows it (rows from the top).
    bool ReadBack(std::vector<Color32>& pixels, int& w, int& h)
    {
        if (!texture || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        if (!DrawTexture()) return false;
        pixels.resize(size_t(w) * size_t(h));
        return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * int(sizeof(Color32))) == 0;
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
        if (fps) CountFrame();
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
    SDL_Renderer* renderer = nullptr; // with graphics hardware only
    SDL_Texture* texture = nullptr;
    Vector2Int textureSize;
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
    if (!s.window) {
        Log::Warning(std::string("The window could not be opened (") + SDL_GetError() + "); running headless");
        s.Shut();
        return false;
    }
    // VELMORA_WINDOW_PRESENT=texture or =surface picks the way frames go to the window.
    const char* present = std::getenv("VELMORA_WINDOW_PRESENT");
    const std::string way = present ? present : "";
    if (way != "surface") {
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
        if (s.renderer) KeepGraphicsDriversLoaded();
        if (s.renderer && !(TakesFrameBytes(s.renderer) && (way == "texture" || DrawsInHardware(s.renderer)))) {
            SDL_DestroyRenderer(s.renderer);
            s.renderer = nullptr;
        }
    }
    if (!s.renderer && !SDL_GetWindowSurface(s.window)) {
        Log::Warning(std::string("The window could not be opened (") + SDL_GetError() + "); running headless");
        s.Shut();
        return false;
    }
    Screen::SetResolution(width, height);
    s.followed = {Screen::Width(), Screen::Height()};
    s.TakeWindowSize();
    SDL_StartTextInput();
    if (FrameRateLog::Wanted()) {
        s.fps = std::make_unique<FrameRateLog>();
        s.engine.Service<FrameEnds>();
    }
    auto& renderer = SoftwareRenderer::Get();
    renderer.SetRenderEveryFrame(true);
    s.frameListener = renderer.AddFrameListener([&s](RenderTexture& frame) { s.Present(frame); });
    s.pump = s.engine.AddPhaseCallback(FramePhase::Input, [&s] { s.Pump(); });
    Log::Info("Window opened: " + std::to_string(size.x) + " x " + std::to_string(size.y) + " for a screen of " +
              std::to_string(width) + " x " + std::to_string(height) + (s.renderer ? ", frames as a texture" : ""));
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
    WindowState& s = Windows();
    if (s.renderer) {
        std::vector<Color32> rows;
        int w = 0, h = 0;
        if (!s.ReadBack(rows, w, h)) return nullptr;
        std::vector<Color32> pixels(rows.size());
        for (int y = 0; y < h; ++y)
            std::copy_n(rows.begin() + ptrdiff_t(y) * w, w, pixels.begin() + ptrdiff_t(h - 1 - y) * w);
        for (Color32& p : pixels) p.a = 255;
        auto picture = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32);
        picture->SetPixels32(pixels);
        return picture;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(s.window);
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
