#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <utility>
#include <vector>

namespace GameContents::Drumhollow_sort_by_type_a80eefd0 {

// The kinds of waste; the value is a kind's identity (a piece goes into the container of equal value).
enum class TrashType : int { Electronic = 0, Metal = 1, Organic = 2, Paper = 3, Plastic = 4, Glass = 5 };

// The pictures of one kind: every picture is one piece in each stage, and its container's picture.
struct TrashData {
    std::vector<std::shared_ptr<engine::Sprite>> Sprite;
    std::shared_ptr<engine::Sprite> ContainerSprite;

    template <class V>
    void Fields(V& v)
    {
        v("Sprite", Sprite)("ContainerSprite", ContainerSprite);
    }
};

struct TrashPair {
    TrashType type = TrashType::Electronic;
    TrashData data;

    template <class V>
    void Fields(V& v)
    {
        v("type", type)("data", data);
    }
};

// The scene's music and every kind it knows (a data asset; kinds may repeat).
struct TrashSettings {
    engine::AudioClipPtr music;
    std::vector<TrashPair> items;

    template <class V>
    void Fields(V& v)
    {
        v("music", music)("items", items);
    }
};

// The kinds chosen for one game, in the order of the draw; both stages read it.
using ChosenSet = std::vector<std::pair<TrashType, TrashData>>;

} // namespace GameContents::Drumhollow_sort_by_type_a80eefd0
