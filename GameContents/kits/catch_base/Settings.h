#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::CatchBase {

// One item that can come along: its picture, its burst colour and the word said on its catch.
struct ItemData {
    std::string type;
    engine::Color particleColor = engine::Color::White();
    std::shared_ptr<engine::Sprite> item;
    engine::AudioClipPtr word;

    template <class V>
    void Fields(V& v)
    {
        v("type", type)("particleColor", particleColor)("item", item)("word", word);
    }
};

// A catch game's content and tuning (a data asset).
struct Settings {
    engine::AudioClipPtr music;
    std::vector<ItemData> items;
    std::shared_ptr<engine::Sprite> itemBg;
    engine::AudioClipPtr successAudio;
    std::vector<engine::AudioClipPtr> compliments;
    engine::AudioClipPtr idle;
    engine::AudioClipPtr start;
    engine::AudioClipPtr task;
    engine::AudioClipPtr outro;
    float speed = 200;
    int count = 25;

    template <class V>
    void Fields(V& v)
    {
        v("music", music)("items", items)("itemBg", itemBg)("successAudio", successAudio)("compliments", compliments)(
            "idle", idle)("start", start)("task", task)("outro", outro)("speed", speed)("count", count);
    }
};

} // namespace GameContents::CatchBase
