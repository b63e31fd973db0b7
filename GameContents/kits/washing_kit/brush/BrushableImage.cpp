/*
 * Changes a picture's alpha pixel by pixel under a brush and measures the share of its visible
 * pixels that is done. A stroke arrives as two world positions, which become texture pixels, are
 * joined by a row of stamps and are written to the texture info's working copy; colours and alpha
 * limits come from the pixels saved with that copy. The share grows only after the one-time count
 * has run, and strokes are ignored until listening is switched on.
 */
#include "GameContents/kits/washing_kit/brush/BrushableImage.h"

#include "GameContents/kits/washing_kit/brush/ImageBrush.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace GameContents::WashingKit {

void BrushableImage::Start()
{
    if (!_myImage) _myImage = GetSceneObject()->GetComponent<engine::Image>();
    StartRoutine(InitializeCrtn());
}

engine::Routine BrushableImage::InitializeCrtn()
{
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    CountPixels();
}

// Reads the saved pixels, not the working ones, so a picture blanked or painted before the count
// still gives the right total. Without a texture the flag stays unset and a later call tries
// again.
void BrushableImage::CountPixels()
{
    if (_counted || !_textureInfo) return;
    _textureInfo->MakeWorkingCopy();
    const auto& tex = _textureInfo->Tex();
    if (!tex) return;
    const auto& source = _textureInfo->OriginalPixels;
    for (int y = 0; y < tex->Height(); ++y)
        for (int x = 0; x < tex->Width(); ++x) {
            ++totalPixCount;
            size_t index = size_t(x) + size_t(y) * size_t(tex->Width());
            if (index < source.size() && source[index].a > 0) ++relevantPixCount;
        }
    _counted = true;
}

bool BrushableImage::CoordsInTextureRange(int x, int y, const engine::Texture2D& texture)
{
    return x >= 0 && x < texture.Width() && y >= 0 && y < texture.Height();
}

// Adds the pixel to the share as soon as it qualifies, so it must run before the pixel is written.
// A brush alpha below 1 does not count. Painting a pixel of source alpha 0.8 from 0 counts it; the
// write lifts it to 0.8, no longer below 0.79, so the next stamp adds nothing.
bool BrushableImage::IsPixelToBeCompleted(bool& changed, engine::Color current, engine::Color source,
                                          engine::Color toBeSet)
{
    changed = false;
    bool modeCounts = (_brushMode == BrushMode::Paint && current.a < source.a - 0.01f) ||
                      (_brushMode == BrushMode::Erase && current.a > 0);
    if (!modeCounts || toBeSet.a < 1.0f) return false;
    ++completedRelevantPixCount;
    // Before the counts are made there is no share to report.
    completedRatio = relevantPixCount > 0 ? float(completedRelevantPixCount) / float(relevantPixCount) : 0.0f;
    changed = true;
    return true;
}

bool BrushableImage::AnchorOf(engine::Vector3 worldPos, const engine::Texture2D& tex, int& x0, int& y0) const
{
    auto local = GetTransform()->InverseTransformPoint({worldPos.x, worldPos.y, 0});
    auto* rt = dynamic_cast<engine::RectTransform*>(_myImage->GetTransform());
    if (!rt) return false;
    auto rect = rt->GetRect();
    // With the rectangle's left edge at -100 and a texture 256 wide, a local x of 50 gives (1 +
    // 0.5) * 0.5 = 0.75, so pixel 192.
    float fx = std::floor(((1 - local.x / rect.x) * 0.5f) * float(tex.Width()));
    float fy = std::floor(((1 - local.y / rect.y) * 0.5f) * float(tex.Height()));
    // A pivot on the left or bottom edge divides by zero: no pixel can be named, so no stamp.
    if (!std::isfinite(fx) || !std::isfinite(fy) || std::fabs(fx) > 1e8f || std::fabs(fy) > 1e8f) {
        engine::Log::Warning("BrushableImage " + GetSceneObject()->Name() + ": stamp skipped, no pixel under the brush");
        return false;
    }
    // The limit of 1e8 keeps these casts within int and leaves room for adding a brush offset.
    x0 = int(fx);
    y0 = int(fy);
    return true;
}

bool BrushableImage::Stamp(const std::vector<PixelPoint>& affectingPixels, int x0, int y0, engine::Texture2D& tex,
                           ImageBrush& imageBrush)
{
    const auto& original = _textureInfo->OriginalPixels;
    bool anyCounted = false;
    for (const auto& point : affectingPixels) {
        int x = x0 + point.x;
        int y = y0 + point.y;
        if (!CoordsInTextureRange(x, y, tex)) continue;
        float a = imageBrush.GetPixelBilinearAt(point).a;
        if (a < brushAlphaThreshold) continue;
        size_t index = size_t(x) + size_t(y) * size_t(tex.Width());
        if (index >= original.size()) continue;
        auto current = tex.GetPixel(x, y);
        auto source = original[index];
        bool counted = false;
        if (_counted) IsPixelToBeCompleted(counted, current, source, engine::Color(source.r, source.g, source.b, a));
        anyCounted = anyCounted || counted;
        if (_brushMode == BrushMode::Paint) {
            // Painting only raises alpha, and no higher than the source's: brush 1 over source 0.8
            // gives 0.8, and a weaker second pass does not thin it.
            if (current.a < a) tex.SetPixel(x, y, engine::Color(source.r, source.g, source.b, std::min(source.a, a)));
        } else if (current.a > 0) {
            // Past the threshold the brush's strength no longer matters here: the pixel goes
            // straight to zero alpha and keeps its original colour.
            tex.SetPixel(x, y, engine::Color(source.r, source.g, source.b, 0));
        }
    }
    return anyCounted;
}

void BrushableImage::SetBrush(const std::vector<PixelPoint>& affectingPixels, engine::Vector3 worldPos,
                              ImageBrush& imageBrush)
{
    SetBrushAlong(affectingPixels, worldPos, worldPos, imageBrush);
}

void BrushableImage::SetBrushAlong(const std::vector<PixelPoint>& affectingPixels, engine::Vector3 fromPos,
                                   engine::Vector3 toPos, ImageBrush& imageBrush)
{
    if (!_listenToInput || !_textureInfo || !_myImage) return;
    const auto& tex = _textureInfo->Tex();
    if (!tex) return;
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    if (!AnchorOf(fromPos, *tex, fromX, fromY) || !AnchorOf(toPos, *tex, toX, toY)) return;
    if (affectingPixels.empty()) {
        tex->Apply();
        return;
    }
    // Stamps a quarter of the brush apart overlap, so the way between two frames is covered.
    int extentX = 0, extentY = 0;
    for (const auto& point : affectingPixels) {
        extentX = std::max(extentX, point.x + 1);
        extentY = std::max(extentY, point.y + 1);
    }
    const int step = std::max(1, std::min(extentX, extentY) / 4);
    const int dx = toX - fromX, dy = toY - fromY;
    // Rounds up and makes at least one stamp, so a still brush also works. For a 40 by 24 brush
    // the step is 6; a move of 20 by -5 gives (20 + 5) / 6 = 4 stamps, at x offsets 5, 10, 15 and
    // 20, the last exactly on the end point.
    const int stamps = std::max(1, (std::max(std::abs(dx), std::abs(dy)) + step - 1) / step);
    bool anyCounted = false;
    // The start was stamped in the frame before.
    for (int k = 1; k <= stamps; ++k) {
        const int x0 = fromX + int(std::lround(float(dx) * float(k) / float(stamps)));
        const int y0 = fromY + int(std::lround(float(dy) * float(k) / float(stamps)));
        anyCounted = Stamp(affectingPixels, x0, y0, *tex, imageBrush) || anyCounted;
    }
    tex->Apply();
    if (anyCounted) OnRatioChanged.Raise(completedRatio);
}

// Jumps to the starting alpha before tweening. With no image the callback runs at once, so a
// caller waiting for it goes on.
void BrushableImage::Fade(float val, float from, float time, std::function<void()> finishCallback)
{
    if (!_myImage) {
        if (finishCallback) finishCallback();
        return;
    }
    auto color = _myImage->Color();
    color.a = from;
    _myImage->SetColor(color);
    engine::DOFade(_myImage, val, time).OnComplete([finishCallback] {
        if (finishCallback) finishCallback();
    });
}

void BrushableImage::ColorAllToMaxAlpha(std::function<void()> finishCallback)
{
    StartRoutine(ColorAllToMaxAlphaCrtn(std::move(finishCallback)));
}

engine::Routine BrushableImage::ColorAllToMaxAlphaCrtn(std::function<void()> finishCallback)
{
    const float duration = 0.5f;
    float elapsed = 0;
    float perc = 0;
    while (true) {
        elapsed += engine::Time::DeltaTime();
        perc = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const auto& tex = _textureInfo ? _textureInfo->Tex() : nullptr;
        if (tex) {
            const auto& original = _textureInfo->OriginalPixels;
            for (int x = 0; x < tex->Width(); ++x)
                for (int y = 0; y < tex->Height(); ++y) {
                    size_t index = size_t(x) + size_t(y) * size_t(tex->Width());
                    if (index >= original.size()) continue;
                    auto current = tex->GetPixel(x, y);
                    auto stored = original[index];
                    if (stored.a <= current.a) continue;
                    // The current alpha is read afresh each frame, so the steps build on one
                    // another: from 0 towards 1, a share of 0.25 gives 0.25 and a following 0.5
                    // gives 0.625. At share 1 the pixel lands on its stored alpha, which is why
                    // the loop tests for the end only after writing.
                    tex->SetPixel(x, y, engine::Color(stored.r, stored.g, stored.b,
                                                      current.a + (stored.a - current.a) * perc));
                }
            tex->Apply();
        }
        if (perc >= 1) break;
        co_await engine::NextFrame{};
    }
    if (finishCallback) finishCallback();
}

} // namespace GameContents::WashingKit
