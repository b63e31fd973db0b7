/*
 * Turns an instrument's texture into a list of stamp points and, while the pointer button is held,
 * sends them with the last and present positions to the brushable image. That image calls back for
 * the brush's alpha at each point, so list and texture must belong together.
 */
#include "GameContents/kits/washing_kit/brush/ImageBrush.h"

#include "engine/input/Input.h"

namespace GameContents::WashingKit {

void ImageBrush::Start() { StartRoutine(InitCrtn()); }

engine::Routine ImageBrush::InitCrtn()
{
    co_await engine::NextFrame{};
    BuildStamp();
}

// The comparison is strict, so a cutoff of 0 drops fully transparent pixels. With no texture the
// brush still counts as ready, with an empty list.
void ImageBrush::BuildStamp()
{
    _affectingPixels.clear();
    auto tex = GetTexture();
    if (tex) {
        for (int y = 0; y < tex->Height(); ++y)
            for (int x = 0; x < tex->Width(); ++x)
                if (tex->GetPixel(x, y).a > _alphaCutoff) _affectingPixels.push_back({x, y});
    }
    _isInited = true;
}

void ImageBrush::Update()
{
    if (!_isInited || !engine::Input::GetMouseButton(0)) {
        // Forgetting the stroke here keeps the next press from drawing a line from where the last
        // one ended.
        _stroking = false;
        return;
    }
    UseBrush();
}

void ImageBrush::UseBrush()
{
    const engine::Vector3 at = GetTransform()->Position();
    // A quick stroke moves the instrument far between two frames: the way between is wiped too.
    const engine::Vector3 from = _stroking ? _lastPosition : at;
    _stroking = true;
    _lastPosition = at;
    if (_brushableImage) _brushableImage->SetBrushAlong(_affectingPixels, from, at, *this);
}

std::shared_ptr<engine::Texture2D> ImageBrush::GetTexture() const
{
    if (!_myTextureInfo) return nullptr;
    // Made on demand, so callers need not wait for the texture info's own start.
    _myTextureInfo->MakeWorkingCopy();
    return _myTextureInfo->Tex();
}

engine::Color ImageBrush::GetPixelBilinearAt(PixelPoint coords) const
{
    auto tex = GetTexture();
    if (!tex || tex->Width() == 0 || tex->Height() == 0) return engine::Color(0, 0, 0, 0);
    return tex->GetPixelBilinear(float(coords.x) / float(tex->Width()), float(coords.y) / float(tex->Height()));
}

engine::Color ImageBrush::GetPixelAt(PixelPoint coords) const
{
    auto tex = GetTexture();
    return tex ? tex->GetPixel(coords.x, coords.y) : engine::Color(0, 0, 0, 0);
}

} // namespace GameContents::WashingKit
