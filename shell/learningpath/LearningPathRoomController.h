#pragma once
#include "shell/learningpath/UIClickPlayRigboneAnimation.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Velmora {

class RoomLearningData;

// A room object the child taps: its event name is the catalogue id of its game, "cut_scene"
// for the object that opens the room's game list, or empty for tap feedback only.
class UIObjectLearningPath : public UIClickPlayRigboneAnimation {
public:
    std::string eventName;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v)
    {
        UIClickPlayRigboneAnimation::Fields(v);
        v("eventName", eventName);
    }
};

// The root of a room's own scene: its record, its character and its play objects in marker
// order (the k-th belongs to the k-th reward segment).
class LearningPathRoomController : public engine::Behaviour {
public:
    // Wider rooms keep their content inside the safe area's left and right edges.
    static constexpr float SafeAreaWidth = 2349;

    std::shared_ptr<RoomLearningData> roomLearningData;
    engine::Ref<engine::Transform> character;
    std::vector<engine::Ref<UIObjectLearningPath>> endlessObject;

    template <class V>
    void Fields(V& v)
    {
        v("roomLearningData", roomLearningData)("character", character)("endlessObject", endlessObject);
    }

protected:
    void Start() override;
};

// Clears one slot's attachment of the interface skeleton on its object.
class HideSlotRigbone : public engine::Behaviour {
public:
    std::string nameSlot;

    template <class V>
    void Fields(V& v)
    {
        v("nameSlot", nameSlot);
    }

protected:
    void Start() override;
};

} // namespace Velmora
