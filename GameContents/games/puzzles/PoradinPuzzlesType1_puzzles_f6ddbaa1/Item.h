#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1 {

// One puzzle of the series: its voices and the blueprints of its pieces and of its picture
// (whose direct children are the slots).
struct Item {
    std::string Title;
    engine::AudioClipPtr About, Intro, Task;
    float Volume = 1.0f;
    std::vector<engine::Ref<engine::SceneObject>> BlueprintsItemDragList;
    engine::Ref<engine::SceneObject> BlueprintsItemSlot;

    template <class V>
    void Fields(V& v)
    {
        v("Title", Title)("About", About)("Intro", Intro)("Task", Task)("Volume", Volume)(
            "BlueprintsItemDragList", BlueprintsItemDragList)("BlueprintsItemSlot", BlueprintsItemSlot);
    }
};

} // namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1
