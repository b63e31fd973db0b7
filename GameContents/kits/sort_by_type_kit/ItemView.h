#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>

namespace GameContents::SortByTypeKit {

// A piece that shows one picture: the base of the tap pieces and of the containers.
class ItemView : public Toolkit::ToolkitBehaviour {
public:
    engine::Ref<engine::Image> image;

    template <class V>
    void Fields(V& v)
    {
        v("image", image);
    }

    // Shows `sprite` at its native size.
    virtual void Construct(std::shared_ptr<engine::Sprite> sprite);
    // The rectangle of the picture's layout node (empty without a picture).
    engine::Rect Rect() const;
};

} // namespace GameContents::SortByTypeKit
