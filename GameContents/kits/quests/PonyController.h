#pragma once
#include "GameContents/kits/quests/PonyQuestProfile.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>

namespace GameContents::Quests {

// The pony: its walk in, the walk and scroll walk after each station, the station counter that
// opens what comes next, and the walk to the bed.
class PonyController : public WiredPiece {
public:
    explicit PonyController(PonyQuestProfilePtr profile) : _profile(std::move(profile)) {}

    // How far the walk-in takes, in seconds.
    static constexpr float kWalkIn = 2.0f;
    // The last walk: to this world x, over this many seconds.
    static constexpr float kBedX = 0.4f;
    static constexpr float kToBed = 4.0f;
    // A station walk stops this far short of the measured distance.
    static constexpr float kShortOfScroll = 3.5f;

    engine::Ref<engine::Transform> pony;
    float firstSpeed = 1;
    float secondSpeed = 1;
    // The bridges' quest: the world x of the pony's two stops inside its second and third station.
    float quest2Hole1Pos = 0, quest2Hole2Pos = 0;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string idleAnimation, walkAnimation, walkFastAnimation, badAnimation;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> slow;
    engine::Ref<engine::Transform> startPos;
    int check = 0;
    float firstDistance = 0;
    float secondDistanse = 0;

    template <class V>
    void Fields(V& v)
    {
        v("pony", pony)("firstSpeed", firstSpeed)("secondSpeed", secondSpeed)("quest2Hole1Pos", quest2Hole1Pos)(
            "quest2Hole2Pos", quest2Hole2Pos)("rigVisual", rigVisual)(
            "idleAnimation", idleAnimation)("walkAnimation", walkAnimation)("walkFastAnimation", walkFastAnimation)(
            "badAnimation", badAnimation)("startPos", startPos);
    }

    void GameStart();
    void QuestFirstStart();
    void PonyMove();
    void ScrollMove();
    void CheckQuest();
    void Final();
    void JumpToBad();
    // A walk of the profile's table inside a station.
    void InnerWalk(int index);
    void IdleAnimation();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Wire(bool on) override;
    void TakeSources();
    void Arrive(StopArrival arrival);
    template <int I>
    void WalkOnHole(engine::Transform*)
    {
        InnerWalk(I);
    }
    template <int I>
    void WalkOn()
    {
        InnerWalk(I);
    }
    void SetAnimation(const std::string& name, bool loop);
    float Distance() const;

    PonyQuestProfilePtr _profile;
};

} // namespace GameContents::Quests
