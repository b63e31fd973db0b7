#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::PresentedLessonKit {

using SpritePtr = std::shared_ptr<engine::Sprite>;

// The card on which the teacher presents a chosen item: its picture and its plate, by item.
class ItemCardElmnt : public engine::Behaviour {
public:
    engine::Ref<engine::Image> pic, graph;
    std::vector<SpritePtr> imgs, tablet;

    template <class V>
    void Fields(V& v)
    {
        v("pic", pic)("graph", graph)("imgs", imgs)("tablet", tablet);
    }

    virtual void Init(int id);
    void Move(engine::Vector3 pos);

protected:
    // Sprite `id` at its native size; past the list's end logged, and the image keeps its last.
    void Show(engine::Image* image, const std::vector<SpritePtr>& sprites, int id, const char* list) const;
};

} // namespace GameContents::PresentedLessonKit
