/*
 * Swaps an image's sprite for one built on a private copy of its texture, so that pixel writes
 * leave the source texture alone. The copy is made once, by whichever caller comes first.
 */
#include "GameContents/kits/washing_kit/brush/TextureInfo.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

namespace GameContents::WashingKit {

void TextureInfo::MakeWorkingCopy()
{
    if (_tex) return;
    if (!_myImage) _myImage = GetSceneObject()->GetComponent<engine::Image>();
    auto sprite = _myImage ? _myImage->GetSprite() : nullptr;
    if (!sprite || !sprite->GetTexture()) {
        engine::Log::Error("TextureInfo " + GetSceneObject()->Name() + ": no sprite to copy");
        return;
    }
    _ori = sprite->GetTexture();
    auto copy = std::make_shared<engine::Texture2D>(_ori->Width(), _ori->Height());
    copy->SetPixels(_ori->GetPixels());
    copy->Apply();
    // Saved before the blanking below, so the colours and alpha to paint back survive it.
    OriginalPixels = copy->GetPixels();
    auto clone = engine::Sprite::Create(copy, engine::Rect{0, 0, float(copy->Width()), float(copy->Height())},
                                        {0.5f, 0.5f}, 100.0f);
    if (clone) clone->SetName("Clone");
    _myImage->SetSprite(clone);
    _tex = copy;
    _tex->SetFilterMode(engine::FilterMode::Bilinear);
    _tex->Apply();
    // Blanking leaves white at zero alpha: an invisible picture that a painting brush then
    // uncovers.
    if (makeWhite) {
        for (int x = 0; x < _tex->Width(); ++x)
            for (int y = 0; y < _tex->Height(); ++y) _tex->SetPixel(x, y, engine::Color(1, 1, 1, 0));
        _tex->Apply();
    }
}

} // namespace GameContents::WashingKit
