#pragma once
#include "GameContents/kits/listen_and_show_base/BtnScript.h"
#include "GameContents/kits/listen_and_show_base/ObjectFromGame.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

namespace GameContents::JorvanStellmark_listen_and_show_32b45f58 {

// One letter: its picture in the middle, a card's picture and the full one, and its voices.
struct ObjectFromGame {
    std::shared_ptr<engine::Sprite> LetterSprite, LetterSpriteObject, LetterSpriteObjectFull;
    engine::AudioClipPtr Task, LetterSound, Outro;
    // Set while the entry is on a card of the current iteration.
    bool IsUsed = false;

    template <class V>
    void Fields(V& v)
    {
        v("LetterSprite", LetterSprite)("LetterSpriteObject", LetterSpriteObject)(
            "LetterSpriteObjectFull", LetterSpriteObjectFull)("Task", Task)("LetterSound", LetterSound)("Outro", Outro);
    }
};

using ObjectFromGameConfig = ListenAndShow::ObjectFromGameConfigOf<ObjectFromGame>;

// A picture card: the picture it offers and the full one shown once found.
class BtnScript : public ListenAndShow::BtnScript {
public:
    engine::Ref<engine::Image> FirstImage;
    engine::Ref<engine::Image> FinalImage;

    template <class V>
    void Fields(V& v)
    {
        v("IsRight", IsRight)("FirstImage", FirstImage)("FinalImage", FinalImage)("IsUsed", IsUsed);
    }
};

// A gift box: its skeleton and three animations.
class BoxGift : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> RigVisual;
    std::string IdleAnimation, AppearAnimation, TapAnimation;

    template <class V>
    void Fields(V& v)
    {
        v("RigVisual", RigVisual)("IdleAnimation", IdleAnimation)("AppearAnimation", AppearAnimation)(
            "TapAnimation", TapAnimation);
    }
};

} // namespace GameContents::JorvanStellmark_listen_and_show_32b45f58
