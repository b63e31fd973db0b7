/*
 * Turns the scene into pixels: cameras are sorted by depth and drawn one by one, overlay passes go
 * on top of the screen, and frame listeners then get the result. RenderFrame runs that whole
 * sequence, while RenderCamera runs only the camera step. Both end in DrawCamera, which gathers
 * what the camera may see into one list, sorts it and draws it back to front. The rasterizers
 * share one worker pool and one repeated-draw cache, which RenderFrame closes off once per frame.
 */
#include "engine/render/SoftwareRenderer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/UIParticle.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/ImmediateInterface.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RepeatedDrawCache.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ParticleDrawing.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkeletonDrawing.h"
#include "engine/input/Screen.h"
#include "engine/core/SortingLayer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <thread>

namespace engine {
namespace {
RectInt ViewportOf(const Camera& camera)
{
    // Position and size are rounded separately, to the nearest pixel: x 10.4 with width 99.6 gives
    // 10 and 100.
    Rect pr = camera.PixelRect();
    return {int(std::lround(pr.x)), int(std::lround(pr.y)), int(std::lround(pr.width)), int(std::lround(pr.height))};
}

bool ClearsColour(const Camera& camera)
{
    return camera.ClearFlags() == CameraClearFlags::SolidColor || camera.ClearFlags() == CameraClearFlags::Skybox;
}

// Whether the first camera drawn to the screen paints all of it over, so that clearing the
// screen before would only be overwritten.
bool FirstScreenCameraClearsAll(const std::vector<Camera*>& cameras, const RenderTexture& screen)
{
    for (Camera* camera : cameras) {
        // Cameras with their own texture leave the screen alone. The first one without a texture
        // decides: if it does not clear, or covers only part of the screen, the answer is false
        // whatever later cameras do.
        if (camera->TargetTexture()) continue;
        RectInt v = ViewportOf(*camera);
        return ClearsColour(*camera) && v.x <= 0 && v.y <= 0 && v.x + v.width >= screen.Width() &&
               v.y + v.height >= screen.Height();
    }
    return false;
}
} // namespace

// The immediate-mode interface draws over every canvas.
constexpr int kImmediateInterfaceOrder = 1000;

SoftwareRenderer::SoftwareRenderer(Engine& engine) : _engine(engine)
{
    // Bands of a frame are drawn by these and the frame thread together.
    // As many as the processors the process may use; past 8 the memory bus is what waits.
    int threads = std::min(8, WorkerPool::UsableProcessors());
    // The frame thread draws bands too, so 4 processors give 3 workers. With one processor the
    // pool stays null and that null is what the cache and the rasterizers receive.
    if (threads > 1) _bands = std::make_unique<WorkerPool>(engine, threads - 1);
    _repeated = std::make_unique<RepeatedDrawCache>();
    // The cache gets a plain pointer to the pool. The pool is declared before the cache in the
    // class, so it is destroyed after it.
    _repeated->HashOn(_bands.get());
    InstallRenderHooks();
    AddOverlayPass(0, [](Rasterizer& raster, RenderTexture& screen) { CanvasRenderer::Draw(raster, screen); });
    AddOverlayPass(kImmediateInterfaceOrder, [](Rasterizer& raster, RenderTexture&) { ImmediateInterface::Draw(raster); });
}

SoftwareRenderer::~SoftwareRenderer()
{
    // The callback holds `this`, so it must not outlive the renderer.
    if (_renderCallback) _engine.RemovePhaseCallback(_renderCallback);
}

SoftwareRenderer& SoftwareRenderer::Get() { return Engine::Current().Service<SoftwareRenderer>(); }

void SoftwareRenderer::SetRenderEveryFrame(bool on)
{
    // A handle of 0 means not registered, so setting the same value twice changes nothing and
    // cannot register a second callback.
    if (on && !_renderCallback)
        _renderCallback = _engine.AddPhaseCallback(FramePhase::Render, [this] { RenderFrame(); });
    else if (!on && _renderCallback) {
        _engine.RemovePhaseCallback(_renderCallback);
        _renderCallback = 0;
    }
}

std::shared_ptr<RenderTexture> SoftwareRenderer::ScreenTarget()
{
    auto screen = RenderTexture::ScreenBuffer();
    // A change of screen size replaces the buffer instead of resizing it. Whoever still holds the
    // old pointer keeps the old image, so fetch the target anew for each frame.
    if (!screen || screen->Width() != Screen::Width() || screen->Height() != Screen::Height()) {
        screen = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
        screen->SetName("Screen");
        screen->Create();
        RenderTexture::SetScreenBuffer(screen);
    }
    return screen;
}

std::shared_ptr<RenderTexture> SoftwareRenderer::RenderFrame()
{
    auto screen = ScreenTarget();
    // DrawCamera sets the flag again for each renderer it draws, so after the frame it is true if
    // at least one camera drew the renderer.
    for (Renderer* r : RenderWorld::Get().renderers) r->_visible = false;

    std::vector<Camera*> cameras = Camera::AllCameras();
    // Lower depths draw first and are painted over by higher ones. The stable sort keeps cameras
    // of equal depth in the order they were listed.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    // An interface that paints the whole screen over first leaves no cleared pixel to be seen.
    const bool covered = CanvasRenderer::CoversScreen(*screen);
    // The buffer is reused between frames, so without this clear, areas that no camera clears
    // would still show the previous frame.
    if (!covered && !FirstScreenCameraClearsAll(cameras, *screen)) screen->Clear(Color::Black());
    for (Camera* camera : cameras) {
        if (camera->TargetTexture()) {
            camera->TargetTexture()->Create();
            DrawCamera(*camera, *camera->TargetTexture());
        } else {
            // Only screen cameras may skip their clear. A camera with its own texture still clears
            // it, since the interface does not cover that texture.
            DrawCamera(*camera, *screen, !covered);
        }
    }
    if (!_overlays.empty()) {
        Rasterizer raster(*screen, _bands.get(), _repeated.get());
        // Because the loop runs over a copy, a pass removed by an earlier one still runs in this
        // frame, and an added one first runs in the next.
        auto overlays = _overlays; // a pass may add or remove passes
        for (auto& o : overlays) o.pass(raster, *screen);
    }
    screen->MarkChanged();
    // Comes after the cameras and the overlays, since both draw through this cache.
    _repeated->EndFrame();
    ++_framesRendered;
    // Copied for the same reason as the overlays: a listener may remove itself while it runs. The
    // frame count already includes this frame here.
    auto listeners = _frameListeners;
    for (auto& [id, listener] : listeners) listener(*screen);
    return screen;
}

void SoftwareRenderer::RenderCamera(Camera& camera)
{
    if (camera.TargetTexture()) {
        camera.TargetTexture()->Create();
        DrawCamera(camera, *camera.TargetTexture());
    } else {
        // No overlays, listeners or frame count here, and the rest of the screen outside the
        // camera's viewport keeps its pixels.
        DrawCamera(camera, *ScreenTarget());
    }
}

void SoftwareRenderer::DrawCamera(Camera& camera, RenderTexture& target, bool clear)
{
    RectInt viewport = ViewportOf(camera);
    if (viewport.width <= 0 || viewport.height <= 0 || target.Width() == 0) return;
    Rasterizer raster(target, _bands.get(), _repeated.get());
    // Cleared band by band with the drawing, so that each band's rows are still in the cache
    // when the renderers draw over them.
    raster.BeginBatch();
    // Skybox cameras are filled with the plain background colour as well. With other clear flags,
    // the drawing goes over what the target already holds.
    if (clear && ClearsColour(camera))
        raster.Fill(viewport, target.Quantize(Color32(camera.BackgroundColor())));

    // Renderers, world skeletons and particle systems, sorted together.
    struct Item {
        // Exactly one of these three pointers is set, and the draw loop picks the drawing function
        // by it. The layer, depth and id are filled in by `add`.
        Renderer* renderer;
        const SkeletonComponent* skeleton;
        const ParticleSystem* particles;
        int layer;
        int order;
        float depth;
        int id;
    };
    std::vector<Item> items;
    // Remembers each layer name's value, so that it is looked up once per camera and not once per
    // item.
    std::map<std::string, int> layerValues;
    Transform* ct = camera.GetTransform();
    Quaternion inv = Quaternion::Inverse(ct->Rotation());
    Vector3 cpos = ct->Position();
    int mask = camera.CullingMask();
    auto add = [&](Item item, const Behaviour& owner, const std::string& layerName) {
        if (!owner.IsActiveAndEnabled() || owner.IsDestroying()) return;
        // The `& 31` keeps the shift within the mask's 32 bits: layer 5 tests bit 5, and layer 33
        // would test bit 1.
        if (!(mask & (1 << (owner.GetSceneObject()->Layer() & 31)))) return;
        auto [it, fresh] = layerValues.try_emplace(layerName, 0);
        if (fresh) it->second = SortingLayer::GetLayerValueFromName(layerName);
        item.layer = it->second;
        // Depth is measured along the camera's forward axis, not as a straight distance. An
        // unrotated camera at z -10 sees an object at z 0 at depth 10, however far it is to the
        // side.
        item.depth = (inv * (owner.GetTransform()->Position() - cpos)).z;
        item.id = owner.GetInstanceID();
        items.push_back(item);
    };
    for (Renderer* r : RenderWorld::Get().renderers)
        add({r, nullptr, nullptr, 0, r->SortingOrder(), 0, 0}, *r, r->SortingLayerName());
    if (auto* anim = AnimationSystem::Find()) {
        for (SkeletonComponent* s : anim->Skeletons())
            add({nullptr, s, nullptr, 0, s->SortingOrder(), 0, 0}, *s, s->SortingLayerName());
        for (ParticleSystem* p : anim->ParticleSystems()) {
            // Systems under an interface particle are drawn by their canvas.
            if (p->Particles().empty() || p->GetComponentInParent<UIParticle>(true)) continue;
            const auto& module = p->RendererModule();
            add({nullptr, nullptr, p, 0, module.sortingOrder, 0, 0}, *p, module.sortingLayerName);
        }
    }
    // Layer outranks order, and order outranks depth: order -1 at depth 5 draws before order 0 at
    // depth 50. Among equals the farther goes first, so nearer items paint over it. The id settles
    // the remaining ties, as std::sort alone would not keep them in a steady order from frame to
    // frame.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.id < b.id;
    });
    DrawContext context(raster, &camera, viewport);
    for (auto& item : items) {
        // Judged by the object's position alone: in a perspective view, a large object whose
        // origin is behind the camera is left out whole. Orthographic cameras draw items at any
        // depth.
        if (!camera.Orthographic() && item.depth <= 0) continue;
        if (item.renderer) {
            item.renderer->Draw(context);
            item.renderer->_visible = true;
        } else if (item.skeleton) {
            DrawWorldSkeleton(context, *item.skeleton);
        } else {
            DrawWorldParticles(context, *item.particles);
        }
    }
    raster.Flush(); // before the context (and its mask stencil) goes
    target.MarkChanged();
}

bool SoftwareRenderer::SaveScreenshot(const std::filesystem::path& path)
{
    // This is a full extra frame: overlays and listeners run and the frame count goes up.
    auto frame = RenderFrame();
    Texture2D copy(frame->Width(), frame->Height(), TextureFormat::RGBA32);
    copy.CopyFrom(*frame);
    std::vector<uint8_t> png = copy.EncodeToPNG();
    if (png.empty()) {
        Log::Error("Screenshot could not be encoded: " + path.string());
        return false;
    }
    if (!Files::WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        Log::Error("Screenshot could not be written: " + path.string());
        return false;
    }
    Log::Info("Screenshot written: " + path.string());
    return true;
}

int SoftwareRenderer::AddOverlayPass(int order, OverlayPass pass)
{
    // Passes and listeners take ids from the same counter, which starts at 1, so 0 is free to mean
    // none.
    int id = _nextId++;
    _overlays.push_back({id, order, std::move(pass)});
    // Passes of equal order keep the order they were added in. A pass of order 0 added later draws
    // over the canvases, and one of order 500 lands between them and the immediate-mode interface.
    std::stable_sort(_overlays.begin(), _overlays.end(), [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    return id;
}

void SoftwareRenderer::RemoveOverlayPass(int id)
{
    // An unknown id removes nothing.
    _overlays.erase(std::remove_if(_overlays.begin(), _overlays.end(), [id](const Overlay& o) { return o.id == id; }),
                    _overlays.end());
}

int SoftwareRenderer::AddFrameListener(std::function<void(RenderTexture&)> listener)
{
    int id = _nextId++;
    _frameListeners.emplace_back(id, std::move(listener));
    return id;
}

void SoftwareRenderer::RemoveFrameListener(int id)
{
    // A listener removed while listeners are running may still be called once more, from the
    // frame's copy of the list.
    _frameListeners.erase(std::remove_if(_frameListeners.begin(), _frameListeners.end(),
                                         [id](const auto& l) { return l.first == id; }),
                          _frameListeners.end());
}

} // namespace engine
