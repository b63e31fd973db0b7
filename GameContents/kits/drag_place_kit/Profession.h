#pragma once
#include "engine/render/Sprite.h"

#include <memory>

namespace GameContents::DragPlaceKit {

// A picture game's round: the scene of one profession, the picture put on that scene, and the
// two panel pictures (the one that belongs to the profession and one that does not).
struct Profession {
    std::shared_ptr<engine::Sprite> SceneImage;
    std::shared_ptr<engine::Sprite> OnSceneItem;
    std::shared_ptr<engine::Sprite> PanelCorrectItem;
    std::shared_ptr<engine::Sprite> PanelWrongItem;

    template <class V>
    void Fields(V& v)
    {
        v("SceneImage", SceneImage)("OnSceneItem", OnSceneItem)("PanelCorrectItem", PanelCorrectItem)(
            "PanelWrongItem", PanelWrongItem);
    }
};

} // namespace GameContents::DragPlaceKit
