#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class Engine;
class Rasterizer;
class RenderTexture;
class RepeatedDrawCache;
class WorkerPool;

// Draws frames on the processor: every active camera by depth (each into its target texture or
// the screen buffer: clear, then the world renderers, skeletons and particle systems of its
// culling mask by sorting layer, order, distance and creation), then the overlay passes over the screen (the canvases) by
// their order. One per engine.
class SoftwareRenderer {
public:
    explicit SoftwareRenderer(Engine& engine);
    ~SoftwareRenderer();
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    static SoftwareRenderer& Get();

    // Draws one frame at the screen's size and returns it (also RenderTexture::ScreenBuffer()).
    std::shared_ptr<RenderTexture> RenderFrame();
    // Draws one camera alone, into its target texture or the screen buffer.
    void RenderCamera(Camera& camera);
    // With this on, a frame is drawn in every frame's render step (a window shows them);
    // headless frames are drawn only when asked for.
    void SetRenderEveryFrame(bool on);
    bool RenderEveryFrame() const { return _renderCallback != 0; }
    int FramesRendered() const { return _framesRendered; }

    // Draws a frame and writes it as PNG (atomically). False, with a log line, on failure.
    bool SaveScreenshot(const std::filesystem::path& path);

    // Something drawn over the screen after the cameras, lowest order first.
    using OverlayPass = std::function<void(Rasterizer& raster, RenderTexture& screen)>;
    int AddOverlayPass(int order, OverlayPass pass);
    void RemoveOverlayPass(int id);
    // Runs after each frame with the finished screen buffer (the window presents it).
    int AddFrameListener(std::function<void(RenderTexture& frame)> listener);
    void RemoveFrameListener(int id);

private:
    // Without `clear`, the camera's clear is left out (something covers it all later).
    void DrawCamera(Camera& camera, RenderTexture& target, bool clear = true);
    std::shared_ptr<RenderTexture> ScreenTarget();

    struct Overlay {
        int id;
        int order;
        OverlayPass pass;
    };
    Engine& _engine;
    std::unique_ptr<WorkerPool> _bands;
    std::unique_ptr<RepeatedDrawCache> _repeated;
    int _renderCallback = 0;
    int _nextId = 1;
    int _framesRendered = 0;
    std::vector<Overlay> _overlays;
    std::vector<std::pair<int, std::function<void(RenderTexture&)>>> _frameListeners;
};

} // namespace engine
