#pragma once
#include "GameContents/kits/cooking_kit/CookingKit.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::bywexaldren_cooking_2f4f728c {

// One number: its picture and its voice.
struct Num {
    std::shared_ptr<engine::Sprite> sprite;
    engine::AudioClipPtr audioClip;

    template <class V>
    void Fields(V& v)
    {
        v("sprite", sprite)("audioClip", audioClip);
    }
};

// The number pictures and voices of the scene; entry i stands for the number i.
class Nums : public engine::Behaviour {
public:
    std::vector<Num> nums;

    template <class V>
    void Fields(V& v)
    {
        v("nums", nums);
    }

    // Past the list: a log line and nothing.
    std::shared_ptr<engine::Sprite> GetSprite(int i) const;
    engine::AudioClipPtr GetAudioClip(int i) const;
    // The scene's numbers, found anew by every user.
    static Nums* Find();
};

namespace WexAldren {

// The mixer: counts the pieces dropped into it, answers presses on its button, and mixes once
// the count is complete.
class MixerControl : public CookingKit::MixTarget {
public:
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    engine::AudioClipPtr close;
    engine::AudioClipPtr opss;
    engine::AudioClipPtr mixingA;
    engine::Ref<engine::Transform> pointA;
    engine::Ref<engine::Transform> pointB;
    float moveTime = 0;
    engine::Ref<CookingKit::AudioPlayer> audioPlayer;
    int count = 0;
    int countTarget = 0;
    engine::Ref<engine::Image> textCount;
    bool isMixing = false;
    float timer = 100;
    bool isButtonEnabled = false;

    // Mixing, NextFood and NextState come from the kit's mixer; these two are the game's own.
    static engine::Event<> playAgain;
    static engine::Event<> isDrop;

    template <class V>
    void Fields(V& v)
    {
        v("rigVisual", rigVisual)("close", close)("opss", opss)("mixingA", mixingA)("pointA", pointA)("pointB", pointB)(
            "pointDown", pointDown)("moveTime", moveTime);
    }

    void Init(int Count);
    void Drop(CookingKit::DragAndDropItem& item) override;
    void TryToPlayMix();
    engine::Routine MixingCotask();
    void nextStateCall();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowNumber(int i);
    void PlayOnRig(const char* animation);
};

// An ingredient box: makes pieces under itself, three at first, one for every press on it and
// one for every piece taken anywhere.
class Box : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<CookingKit::DragAndDropItem> blueprint;
    std::shared_ptr<engine::Sprite> select;

    template <class V>
    void Fields(V& v)
    {
        v("blueprint", blueprint);
    }

    void Init(const std::shared_ptr<engine::Sprite>& piece);
    void newIntm();
    void mixing();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    ~Box() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Spawn();
    void Attach();
    void Detach();
    bool _attached = false;
};

// A recipe card: the ingredient, how many pieces, and a done mark when it is mixed.
class Shelf : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Point;
    engine::Vector3 SpartPoint;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Image> imgCount;
    engine::Ref<engine::Image> doneImg;

    template <class V>
    void Fields(V& v)
    {
        v("Point", Point)("img", img)("imgCount", imgCount)("doneImg", doneImg);
    }

    void Init(const std::shared_ptr<engine::Sprite>& sprite, int count);
    void done();
    engine::Vector3 GetStart() const { return SpartPoint; }
    ~Shelf() override;

protected:
    void OnDestroy() override;
};

// The game: the mixer slides in, each ingredient's box and card come in turn, the mixer mixes,
// and after the last the drink shows up and the game reports its end.
class Manager : public engine::Behaviour {
public:
    float moveTime = 0.3f;
    float mixMoveTime = 0.3f;
    std::vector<CookingKit::State> states;
    std::vector<engine::Ref<Shelf>> shelves;
    engine::Ref<engine::Transform> _boxParent;
    engine::Ref<engine::SkeletonGraphic> coctail;
    engine::Ref<Box> boxBlueprints;
    engine::Ref<Box> box;
    engine::Vector3 boxStartPoint;
    engine::Ref<engine::Transform> boxPoint;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    engine::AudioClipPtr open;
    engine::Ref<engine::SceneObject> mixer;
    engine::Vector3 SpawnPoint;
    engine::Ref<engine::Transform> Point;
    engine::AudioClipPtr intro;
    engine::AudioClipPtr finish;
    engine::Ref<MixerControl> mixerControl;
    int statesIndex = -1;
    engine::Ref<CookingKit::AudioPlayer> audioPlayer;

    template <class V>
    void Fields(V& v)
    {
        v("moveTime", moveTime)("mixMoveTime", mixMoveTime)("states", states)("shelves", shelves)("_boxParent", _boxParent)(
            "coctail", coctail)("boxBlueprints", boxBlueprints)("box", box)("boxPoint", boxPoint)("rigVisual", rigVisual)(
            "open", open)("mixer", mixer)("Point", Point)("intro", intro)("finish", finish);
    }

    void initMix();
    void starts();
    void NextState();
    void InitBox();
    void RepetitionButtonHandler();
    void GameFinishing();
    void playFinishAnim();
    void finisEvent();
    void playAgain();
    ~Manager() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Diagnostics();
    engine::Routine After(float seconds, void (Manager::*step)());
    void Detach();
    void Play(const engine::AudioClipPtr& clip);
    bool _attached = false;
    CountingKit::RepeatSubscription _repeat{this, &Manager::RepetitionButtonHandler};
    bool _finished = false;
    bool _finishing = false;
};

} // namespace WexAldren

// Where the idle hint points: from the box to the mixer's mouth while pieces are wanted, at
// the mixer's button once the count is complete.
class HintGetter : public engine::Behaviour, public LessonTemplate::IHintGetter {
public:
    engine::Ref<engine::Transform> _hintFuitFromTrans;
    engine::Ref<engine::Transform> _hintFruitToTrans;
    engine::Ref<engine::Transform> _mixerTrans;

    template <class V>
    void Fields(V& v)
    {
        v("_hintFuitFromTrans", _hintFuitFromTrans)("_hintFruitToTrans", _hintFruitToTrans)("_mixerTrans", _mixerTrans);
    }

    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;
};

} // namespace GameContents::bywexaldren_cooking_2f4f728c
