#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::PuzzleKit {

// One board puzzle: the finished picture, its voices and the templates of its pieces.
struct ObjectPuzzle {
    std::string Title;
    std::shared_ptr<engine::Sprite> setImage;
    engine::AudioClipPtr About, Intro, Task;
    float Volume = 1.0f;
    std::vector<engine::Ref<engine::SceneObject>> BlueprintsItemDragList;

    template <class V>
    void Fields(V& v)
    {
        v("Title", Title)("setImage", setImage)("About", About)("Intro", Intro)("Task", Task)("Volume", Volume)(
            "BlueprintsItemDragList", BlueprintsItemDragList);
    }
};

} // namespace GameContents::PuzzleKit
