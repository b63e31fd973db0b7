#pragma once
#include "GameContents/kits/washing_kit/brush/BrushableImage.h"
#include "GameContents/kits/washing_kit/brush/TextureInfo.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace GameContents::WashingKit {

// The shape of an instrument stamped into one brushable image every frame the pointer is held,
// wherever it is held, all along the way the instrument went since the frame before.
class ImageBrush : public engine::Behaviour {
public:
    engine::Ref<TextureInfo> _myTextureInfo;
    engine::Ref<BrushableImage> _brushableImage;
    float _alphaCutoff = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_myTextureInfo", _myTextureInfo)("_brushableImage", _brushableImage)("_alphaCutoff", _alphaCutoff);
    }

    void UseBrush();
    engine::Color GetPixelBilinearAt(PixelPoint coords) const;
    engine::Color GetPixelAt(PixelPoint coords) const;
    std::shared_ptr<engine::Texture2D> GetTexture() const;
    // Builds the stamp now (the scene start does it one frame in).
    void BuildStamp();
    const std::vector<PixelPoint>& AffectingPixels() const { return _affectingPixels; }
    bool IsInited() const { return _isInited; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine InitCrtn();

    std::vector<PixelPoint> _affectingPixels;
    bool _isInited = false;
    // Where the last stamp of the press under way was made.
    bool _stroking = false;
    engine::Vector3 _lastPosition{};
};

} // namespace GameContents::WashingKit
