#pragma once
#include "GameContents/kits/quests/PonyQuestProfile.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameContents::Quests {

// The landscape's layers, each moved one step further left at every scroll: the k-th scroll
// brings a layer to the world x of minus k times its step. The station layer moves with the
// ground.
class ScrollController : public WiredPiece {
public:
    // `channel`: the scroll channel the controller hears; `movesQuests`: whether the station layer
    // is moved beside the ground (the dragon scenes carry their task boards on the ground itself).
    explicit ScrollController(Registration<>* channel, bool fogLayer = false, bool movesQuests = true)
        : _channel(channel), _fogLayer(fogLayer), _movesQuests(movesQuests)
    {
    }
    explicit ScrollController(PonyQuestProfilePtr profile)
        : ScrollController(profile->channels.OnScrollMove, profile->fogLayer)
    {
    }

    engine::Ref<engine::Transform> clouds;
    float cloudsSpeed = 1, cloudDistance = 0;
    engine::Ref<engine::Transform> fog;
    float fogSpeed = 1, fogDistance = 0;
    engine::Ref<engine::Transform> trees;
    float treesSpeed = 1, treesDistance = 0;
    engine::Ref<engine::Transform> ground;
    engine::Ref<engine::Transform> quests;
    float groundSpeed = 1, groundDistance = 0;
    float currentCloudDistance = 0, currentFogDistance = 0, currentTreesDistance = 0, currentGroundDistance = 0;

    template <class V>
    void Fields(V& v)
    {
        v("clouds", clouds)("cloudsSpeed", cloudsSpeed)("cloudDistance", cloudDistance)("fog", fog)("fogSpeed", fogSpeed)(
            "fogDistance", fogDistance)("trees", trees)(
            "treesSpeed", treesSpeed)("treesDistance", treesDistance)("ground", ground)("quests", quests)(
            "groundSpeed", groundSpeed)("groundDistance", groundDistance);
        // The dragon scenes call the middle layer by what floats in it.
        v("floating", trees)("floatingSpeed", treesSpeed)("floatingDistance", treesDistance);
    }

    void ScrollMove();

protected:
    void Start() override;

private:
    void Wire(bool on) override { Listen(_channel, this, &ScrollController::ScrollMove, on); }
    Registration<>* _channel;
    bool _fogLayer;
    bool _movesQuests;
};

} // namespace GameContents::Quests
