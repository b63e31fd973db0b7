#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::Drumhollow_sort_by_type_8ee3e3da {

// One round and at the same time one card of every round: the card's kind, picture and word,
// the slot's picture and word in the entry's round, and the round's clips.
struct ItemData {
    std::string type;
    std::shared_ptr<engine::Sprite> item;
    std::shared_ptr<engine::Sprite> associated;
    engine::AudioClipPtr word;
    engine::AudioClipPtr wordAssociated;
    engine::AudioClipPtr intro, task, outro;

    template <class V>
    void Fields(V& v)
    {
        v("type", type)("item", item)("associated", associated)("word", word)("wordAssociated", wordAssociated)(
            "intro", intro)("task", task)("outro", outro);
    }
};

// The association game's content (a data asset).
struct Settings {
    engine::AudioClipPtr music;
    std::vector<ItemData> items;
    std::shared_ptr<engine::Sprite> itemBg;
    std::shared_ptr<engine::Sprite> cardShelf;
    engine::AudioClipPtr successAudio, errorAudio;
    engine::AudioClipPtr startClip, stopClip;
    engine::AudioClipPtr audioAppear;
    std::vector<engine::AudioClipPtr> compliments;

    template <class V>
    void Fields(V& v)
    {
        v("music", music)("items", items)("itemBg", itemBg)("cardShelf", cardShelf)("successAudio", successAudio)(
            "errorAudio", errorAudio)("startClip", startClip)("stopClip", stopClip)("audioAppear", audioAppear)(
            "compliments", compliments);
    }
};

} // namespace GameContents::Drumhollow_sort_by_type_8ee3e3da
