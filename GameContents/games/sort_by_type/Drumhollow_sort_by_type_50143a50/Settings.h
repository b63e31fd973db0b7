#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::Drumhollow_sort_by_type_50143a50 {

// One of the two kinds: its id, the picture and plate of each of its items, and its container's image.
struct ItemData {
    std::string type;
    std::shared_ptr<engine::Sprite> item;
    std::shared_ptr<engine::Sprite> itemBg;
    std::shared_ptr<engine::Sprite> bgPanel;
    int height = 0;

    template <class V>
    void Fields(V& v)
    {
        v("type", type)("item", item)("itemBg", itemBg)("bgPanel", bgPanel)("height", height);
    }
};

// The two-side game's content (a data asset): `item1` belongs to the first container, `item2` to the second.
struct Settings {
    engine::AudioClipPtr music;
    ItemData item1, item2;
    engine::AudioClipPtr successAudio, errorAudio;
    engine::AudioClipPtr startClip, taskClip, stopClip;
    engine::AudioClipPtr audioAppear;
    std::vector<engine::AudioClipPtr> stopComplements;

    template <class V>
    void Fields(V& v)
    {
        v("music", music)("item1", item1)("item2", item2)("successAudio", successAudio)("errorAudio", errorAudio)(
            "startClip", startClip)("taskClip", taskClip)("stopClip", stopClip)("audioAppear", audioAppear)(
            "stopComplements", stopComplements);
    }
};

} // namespace GameContents::Drumhollow_sort_by_type_50143a50
