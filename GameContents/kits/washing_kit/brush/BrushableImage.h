#pragma once
#include "GameContents/kits/washing_kit/brush/TextureInfo.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"

#include <functional>
#include <vector>

namespace GameContents::WashingKit {

class ImageBrush;

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// A picture painted (soap shows where the brush passes) or wiped (soap goes where it passes)
// pixel by pixel on the processor; it counts how much of its opaque area is done.
class BrushableImage : public engine::Behaviour {
public:
    enum class BrushMode : int { Paint = 0, Erase = 1 };

    engine::Ref<TextureInfo> _textureInfo;
    engine::Ref<engine::Image> _myImage;
    BrushMode _brushMode = BrushMode::Paint;
    float brushAlphaThreshold = 0;
    int totalPixCount = 0;
    int relevantPixCount = 0;
    int completedRelevantPixCount = 0;
    float completedRatio = 0;
    engine::Event<float> OnRatioChanged;

    template <class V>
    void Fields(V& v)
    {
        v("_textureInfo", _textureInfo)("_myImage", _myImage)("_brushMode", _brushMode)(
            "brushAlphaThreshold", brushAlphaThreshold);
    }

    bool ListenToInput() const { return _listenToInput; }
    void SetListenToInput(bool listen) { _listenToInput = listen; }
    bool Counted() const { return _counted; }

    // One stamp of the brush's points with brush pixel (0, 0) on the pixel under `worldPos`.
    void SetBrush(const std::vector<PixelPoint>& affectingPixels, engine::Vector3 worldPos, ImageBrush& imageBrush);
    // Stamps all along the way from `fromPos` to `toPos` (the brush's places in two frames), close
    // enough that a quick stroke leaves no gaps; one upload and at most one ratio event.
    void SetBrushAlong(const std::vector<PixelPoint>& affectingPixels, engine::Vector3 fromPos, engine::Vector3 toPos,
                       ImageBrush& imageBrush);
    void Fade(float val, float from, float time, std::function<void()> finishCallback = {});
    // Brings every pixel back up to its source alpha over half a second (the car's layers).
    void ColorAllToMaxAlpha(std::function<void()> finishCallback = {});
    bool IsPixelToBeCompleted(bool& changed, engine::Color current, engine::Color source, engine::Color toBeSet);
    static bool CoordsInTextureRange(int x, int y, const engine::Texture2D& texture);
    // Counts the pixels now (the scene start does it two frames in).
    void CountPixels();

protected:
    void Start() override;

private:
    engine::Routine InitializeCrtn();
    // The texture pixel under `worldPos` (brush pixel (0, 0) lands there); false when none can be named.
    bool AnchorOf(engine::Vector3 worldPos, const engine::Texture2D& tex, int& x0, int& y0) const;
    // Writes one stamp at the anchor; true when a pixel counted.
    bool Stamp(const std::vector<PixelPoint>& affectingPixels, int x0, int y0, engine::Texture2D& tex, ImageBrush& imageBrush);
    engine::Routine ColorAllToMaxAlphaCrtn(std::function<void()> finishCallback);

    bool _listenToInput = false;
    bool _counted = false;
};

} // namespace GameContents::WashingKit
