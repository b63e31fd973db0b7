#pragma once
#include "GameContents/kits/catch_base/CatchModule.h"
#include "GameContents/kits/catch_base/Root.h"
#include "GameContents/kits/catch_base/Settings.h"
#include "GameContents/kits/catch_base/StageGame.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameContents::CatchBase {
class Item;
class Mover;
class Pool;
class Progress;
class RigboneProvider;
class HintController;
class TapZone;
} // namespace GameContents::CatchBase

namespace GameContents::Drumhollow_platformer_f03372e9 {

using CatchBase::ItemData;

// The race's content and tuning (a data asset).
struct Settings {
    engine::AudioClipPtr music;
    std::vector<ItemData> items; // obstacle pictures
    std::shared_ptr<engine::Sprite> itemBg, item, finish;
    std::vector<engine::AudioClipPtr> successAudio, compliments;
    engine::AudioClipPtr idle, start, turn, task, task2, outro, finishSound, crash_side, crash_front;
    float speed = 600;
    int count = 50;

    template <class V>
    void Fields(V& v)
    {
        v("music", music)("items", items)("itemBg", itemBg)("item", item)("finish", finish)("successAudio", successAudio)(
            "compliments", compliments)("idle", idle)("start", start)("turn", turn)("task", task)("task2", task2)(
            "outro", outro)("finishSound", finishSound)("crash_side", crash_side)("crash_front", crash_front)(
            "speed", speed)("count", count);
    }
};

// A swipe surface: the first movement of each drag raises its vertical component once.
class DragZone : public engine::Behaviour, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    bool isDraging = false;
    engine::Event<float> OnDragEvent;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

// The start light: lamps that turn green one after another, each with its sound.
class Light : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> gray, green;
    std::vector<engine::Ref<engine::Image>> lights;
    std::vector<engine::AudioClipPtr> lightSounds;
    float time = 1;

    template <class V>
    void Fields(V& v)
    {
        v("gray", gray)("green", green)("lights", lights)("lightSounds", lightSounds)("time", time);
    }
    void Clear();
    engine::Routine Animation();
};

// The three-lane race: lanes by tap or swipe, collectibles fill the bar, obstacles crash the
// transport for the length of the crash sound, and a finish line comes once the bar is full.
class Stage : public engine::Behaviour {
public:
    std::vector<engine::Ref<CatchBase::TapZone>> slotView;
    engine::Ref<DragZone> dragZone;
    engine::Ref<CatchBase::Mover> mover;
    engine::Ref<CatchBase::Progress> progress;
    engine::Ref<Light> lights;
    engine::Ref<CatchBase::Pool> itemPool;
    engine::Ref<CatchBase::RigboneProvider> transport;
    float offsetBoard = 250;
    engine::Ref<engine::Image> finish;
    std::shared_ptr<Settings> _settings;
    engine::Ref<CatchBase::HintController> hint;
    bool startGame = false;
    bool action = false;
    bool done = false;
    std::vector<engine::Ref<CatchBase::Item>> items;
    float scale = 1;
    engine::Vector3 target;
    int sound = -1;
    int id = -1;
    engine::Ref<CatchBase::TapZone> currentTrack;
    float timerSpawn = 1;
    float timerObstacleSpawn = 5;
    float timerRespawn = -1;
    bool respawn = false;
    std::shared_ptr<CatchBase::CatchModule> module = std::make_shared<CatchBase::CatchModule>();

    template <class V>
    void Fields(V& v)
    {
        v("slotView", slotView)("dragZone", dragZone)("mover", mover)("progress", progress)("lights", lights)(
            "itemPool", itemPool)("transport", transport)("offsetBoard", offsetBoard)("finish", finish)("hint", hint);
    }

    engine::Task<> StartGame(std::shared_ptr<Settings> settings);
    void End();
    int Collected() const { return _collected; }
    int Crashes() const { return _crashes; }

protected:
    void Update() override;

private:
    engine::Routine StartStageAsync(engine::CancellationToken game);
    void OnLane(CatchBase::TapZone* lane);
    void OnSwipe(float v);
    void Repetition();
    CatchBase::Item* Make(const std::string& type, const std::shared_ptr<engine::Sprite>& picture, float y);
    float LaneY(int lane) const;
    CatchBase::StageGame _game;
    CountingKit::RepeatSubscription _repeat{this, &Stage::Repetition};
    int _collected = 0;
    int _crashes = 0;
};

// The race scene's entry: the transport, background, music and the race; finish after the praise.
using Root = CatchBase::BasicRoot<Stage, Settings>;

} // namespace GameContents::Drumhollow_platformer_f03372e9
