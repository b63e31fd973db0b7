#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a {

// One card the game knows: its word key (also its attachment's name on the transport), picture and word.
struct ItemData {
    std::string type;
    std::shared_ptr<engine::Sprite> item;
    engine::AudioClipPtr word;

    template <class V>
    void Fields(V& v)
    {
        v("type", type)("item", item)("word", word);
    }
};

// One stage: the main word's attachment, its three words and its clips.
struct StageData {
    std::string type;
    std::vector<std::string> words;
    engine::AudioClipPtr word;
    engine::AudioClipPtr intro, task, outro;

    template <class V>
    void Fields(V& v)
    {
        v("type", type)("words", words)("word", word)("intro", intro)("task", task)("outro", outro);
    }
};

// The word-transport game's content (a data asset).
struct Settings {
    engine::AudioClipPtr music;
    std::vector<ItemData> items;
    std::shared_ptr<engine::Sprite> itemBg;
    engine::AudioClipPtr successAudio, errorAudio;
    engine::AudioClipPtr audioAppear;
    std::vector<engine::AudioClipPtr> compliments;
    engine::AudioClipPtr appear, disappear, idle;
    std::vector<StageData> stageData;
    std::vector<std::string> wrongWords;

    template <class V>
    void Fields(V& v)
    {
        v("music", music)("items", items)("itemBg", itemBg)("successAudio", successAudio)("errorAudio", errorAudio)(
            "audioAppear", audioAppear)("compliments", compliments)("appear", appear)("disappear", disappear)(
            "idle", idle)("stageData", stageData)("wrongWords", wrongWords);
    }

    // The first card of that word key, or none.
    const ItemData* Find(const std::string& type) const
    {
        for (const ItemData& item : items)
            if (item.type == type) return &item;
        return nullptr;
    }
};

} // namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a
