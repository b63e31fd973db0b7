#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::WashingKit {

// Gives an image a writable copy of its sprite's texture and keeps the pixels it started with,
// so that brushes can paint and wipe it pixel by pixel.
class TextureInfo : public engine::Behaviour {
public:
    bool makeWhite = false;
    engine::Ref<engine::Image> _myImage;
    std::vector<engine::Color> OriginalPixels;

    template <class V>
    void Fields(V& v)
    {
        v("makeWhite", makeWhite)("_myImage", _myImage);
    }

    const std::shared_ptr<engine::Texture2D>& Tex() const { return _tex; }
    // Makes the working copy now (the scene start does it once; later calls do nothing).
    void MakeWorkingCopy();

protected:
    void Start() override { MakeWorkingCopy(); }

private:
    std::shared_ptr<engine::Texture2D> _tex;
    std::shared_ptr<engine::Texture2D> _ori;
};

} // namespace GameContents::WashingKit
