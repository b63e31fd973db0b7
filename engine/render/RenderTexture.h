#pragma once
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

enum class RenderTextureFormat { ARGB32, Default, RGB565, ARGBHalf, R8 };
enum class RenderTextureReadWrite { Default, Linear, sRGB };

// A texture that cameras, blits and drawing calls render into. Its pixels live on the
// processor like every texture here, so reading back is a copy.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);

    // Creating allocates the pixels (done on first use anyway); Release frees them until the
    // next Create.
    bool Create();
    bool IsCreated() const { return _created; }
    void Release();
    int Depth() const { return _depth; }
    RenderTextureFormat RenderFormat() const { return _renderFormat; }
    bool EnableRandomWrite() const { return _randomWrite; }
    void SetEnableRandomWrite(bool on) { _randomWrite = on; }

    void Clear(Color color);
    // For drawing code that wrote into Data().
    void MarkChanged() { Touch(); }

    // The target of Graphics drawing calls and of Texture2D::ReadPixels; null is the screen.
    static std::shared_ptr<RenderTexture> Active();
    static void SetActive(std::shared_ptr<RenderTexture> target);
    // Pooled textures for short work; release them when done.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporaries taken and not given back (nor dropped by their holder).
    static int TemporaryCount();
    // The last frame the renderer drew for the screen (null before the first frame).
    static std::shared_ptr<RenderTexture> ScreenBuffer();
    static void SetScreenBuffer(std::shared_ptr<RenderTexture> frame);

private:
    int _depth;
    RenderTextureFormat _renderFormat;
    bool _created = false;
    bool _randomWrite = false;
    int _createdWidth;
    int _createdHeight;
};

} // namespace engine
