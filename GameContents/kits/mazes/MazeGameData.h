#pragma once
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace GameContents::Mazes {

// The data asset a game template takes its pictures and sounds from.
class AbstractGameData {
public:
    virtual ~AbstractGameData() = default;
};

// A component that takes a game's data.
class INeedGameData {
public:
    virtual ~INeedGameData() = default;
    virtual void SetData(const AbstractGameData* data) = 0;
};

// The pictures and sounds of one maze.
class MazeType2_GameData : public AbstractGameData {
public:
    std::shared_ptr<engine::SkeletonData> FinalSkeletonDataAsset;
    std::shared_ptr<engine::Sprite> BackgroundSprite, FinalSprite, CharacterSprite, TargetSprite;
    engine::AudioClipPtr IntroAudio, OutroAudio, FinalAudio;

    template <class V>
    void Fields(V& v)
    {
        v("FinalSkeletonDataAsset", FinalSkeletonDataAsset)("BackgroundSprite", BackgroundSprite)(
            "FinalSprite", FinalSprite)("CharacterSprite", CharacterSprite)("TargetSprite", TargetSprite)(
            "IntroAudio", IntroAudio)("OutroAudio", OutroAudio)("FinalAudio", FinalAudio);
    }
};

} // namespace GameContents::Mazes
