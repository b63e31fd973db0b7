#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class SkeletonGraphic;
class TrackEntry;
class Transform;
} // namespace engine

namespace Velmora::LauncherGame {

// One bubble of the launcher toy: it rises, floats poppable for 5 s, bursts (showing its
// object's tap animation and sound when popped) and sinks away.
class ItemLauncherGame : public engine::Behaviour, public engine::IPointerEnterHandler {
public:
    static constexpr int Kinds = 4;
    static constexpr float FloatSeconds = 5;
    static constexpr const char* ItemSlot = "item";

    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::vector<std::string> items;
    std::vector<engine::AudioClipPtr> sounds;
    engine::Ref<engine::AudioSource> audioSource1;
    engine::Ref<engine::AudioSource> audioSource2;
    engine::AudioClipPtr bubble_in;
    engine::AudioClipPtr disappearance;
    engine::AudioClipPtr object_appear;
    std::string up_Anim = "up";
    std::string idle_Anim = "idle";
    std::string tap_Anim = "tap";
    std::string down_Anim = "down";
    std::string bubble_in_Anim = "bubble_in";
    std::string bubble_idle_Anim = "bubble_idle";
    std::string bubble_out_Anim = "bubble_out";
    int index = 0;
    int id = 0;
    bool interactable = false;
    std::function<void(int)> eventItem;
    engine::Ref<engine::Transform> ItemPos;

    void StartAnimation(int cellId, std::function<void(int)> onEnd);
    void OnPointerEnter(engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v)
    {
        v("rigVisual", rigVisual)("items", items)("sounds", sounds)("audioSource1", audioSource1)("audioSource2",
                                                                                                   audioSource2)(
            "bubble_in", bubble_in)("disappearance", disappearance)("object_appear", object_appear)("up_Anim", up_Anim)(
            "idle_Anim", idle_Anim)("tap_Anim", tap_Anim)("down_Anim", down_Anim)("bubble_in_Anim", bubble_in_Anim)(
            "bubble_idle_Anim", bubble_idle_Anim)("bubble_out_Anim", bubble_out_Anim);
    }

private:
    void StepOne();
    void StepTwo();
    void StepThree();
    engine::Routine StepThreeCotask();
    void StepFour();
    void StepBubleOut();
    void OnHide();
    void StepFour1();
    void StepFive();
    void StepSix();
    // Sets the animation and runs `next` when it completes (not when another replaces it).
    void Chain(int track, const std::string& animation, bool loop, void (ItemLauncherGame::*next)());
    void PlayOnce(engine::AudioSource* source, const engine::AudioClipPtr& clip);
};

// Every 3 s a bubble rises at one of five cells; items come from a pool in rotation.
class LauncherGameController : public engine::Behaviour {
public:
    static constexpr int Cells = 5;
    static constexpr float SpawnSeconds = 3;

    std::vector<engine::Ref<engine::SceneObject>> blueprints;
    std::vector<engine::Ref<engine::Transform>> blueprintsPositions;
    engine::Ref<engine::Transform> itemPos;
    engine::Ref<engine::Transform> itemPos1;
    std::deque<engine::Ref<engine::SceneObject>> poolQueue;
    std::array<int, Cells> cell{};
    float timeRemaining = SpawnSeconds;

    engine::SceneObject* CreatItem(engine::SceneObject* blueprint);
    // The cell spawned in; -1 when every probed cell was busy or the spawn was skipped.
    int SpawnFromPool();
    int SpawnFromPool(int drawn);
    bool SpawnItem(int index);
    void InvokeTap(int index);

    template <class V>
    void Fields(V& v)
    {
        v("blueprints", blueprints)("blueprintsPositions", blueprintsPositions)("itemPos", itemPos)("itemPos1", itemPos1);
    }

protected:
    void Start() override;
    void Update() override;
};

} // namespace Velmora::LauncherGame
