#pragma once
#include "GameContents/kits/sort_by_type_kit/RigboneView.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::Drumhollow_sort_by_type_pairs {

using SortByTypeKit::Orientation;

// One kind: its id, the parent figure of its slot, the child figure of its item, the way both
// face in their templates and its voice, spoken when its item arrives.
struct ItemData {
    std::string type;
    std::shared_ptr<engine::Prefab> parent;
    std::shared_ptr<engine::Prefab> child;
    SortByTypeKit::Orientation Orientation = SortByTypeKit::Orientation::Left;
    engine::AudioClipPtr voice;

    template <class V>
    void Fields(V& v)
    {
        v("type", type)("parent", parent)("child", child)("Orientation", Orientation)("voice", voice);
    }
};

// The pair game's content (a data asset): the kinds, whose pairs are the turns, and one task
// clip per turn in the order of the turns.
struct Settings {
    engine::AudioClipPtr music;
    std::vector<ItemData> items;
    engine::AudioClipPtr successAudio, wrongAudio;
    engine::AudioClipPtr introClip;
    std::vector<engine::AudioClipPtr> taskClip;
    engine::AudioClipPtr endClip;
    std::vector<engine::AudioClipPtr> complements;
    engine::AudioClipPtr audioAppear;

    template <class V>
    void Fields(V& v)
    {
        v("music", music)("items", items)("successAudio", successAudio)("wrongAudio", wrongAudio)("introClip", introClip)(
            "taskClip", taskClip)("endClip", endClip)("complements", complements)("audioAppear", audioAppear);
    }
};

} // namespace GameContents::Drumhollow_sort_by_type_pairs
