#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::Drumhollow_sort_by_type_a56b7887 {

// One of the three kinds: its id, picture and plate, its size against the item template and the
// height at which its items sit in a cell.
struct ItemData {
    std::string type;
    std::shared_ptr<engine::Sprite> item;
    std::shared_ptr<engine::Sprite> itemBg;
    float scale = 1;
    float offsetY = 0;

    template <class V>
    void Fields(V& v)
    {
        v("type", type)("item", item)("itemBg", itemBg)("scale", scale)("offsetY", offsetY);
    }
};

// The three-kind game's content (a data asset): kind k belongs to slot k.
struct Settings {
    engine::AudioClipPtr music;
    ItemData item1, item2, item3;
    engine::AudioClipPtr successAudio, errorAudio;
    engine::AudioClipPtr startClip, taskClip, stopClip;
    engine::AudioClipPtr audioAppear;
    std::vector<engine::AudioClipPtr> compliments;

    template <class V>
    void Fields(V& v)
    {
        v("music", music)("item1", item1)("item2", item2)("item3", item3)("successAudio", successAudio)(
            "errorAudio", errorAudio)("startClip", startClip)("taskClip", taskClip)("stopClip", stopClip)(
            "audioAppear", audioAppear)("compliments", compliments);
    }
};

} // namespace GameContents::Drumhollow_sort_by_type_a56b7887
