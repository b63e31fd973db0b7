#pragma once
// What the pony quests' station tests share: a fresh engine without sound output, a record of the
// channels raised by name, rectangles placed in world units, and drags sent straight to a piece.
#include "GameContents/kits/quests/BeeController.h"
#include "GameContents/kits/quests/GameController.h"
#include "GameContents/kits/quests/PonyQuestProfile.h"
#include "GameContents/kits/quests/Registration.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace GameContents::Quests::test {

class StationTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
    }
    void TearDown() override
    {
        for (auto& [channel, d] : _listeners) channel->RemoveListener(d);
        EngineTest::TearDown();
    }

    // Each raise of these channels is recorded under its name, before the scene's listeners hear it.
    void Watch(std::initializer_list<std::pair<Registration<>*, const char*>> channels)
    {
        for (auto [channel, name] : channels) {
            std::string n = name;
            engine::Delegate<> d([this, n] { heard.push_back(n); });
            channel->AddListener(d);
            _listeners.push_back({channel, d});
        }
    }
    // The names recorded since the last call.
    std::vector<std::string> Heard()
    {
        auto out = heard;
        heard.clear();
        return out;
    }

    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector3 at)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        obj->GetTransform()->SetPosition(at);
        return static_cast<engine::RectTransform*>(obj->GetTransform());
    }
    // A component of kind T on `rect`, after a canvas group of its own that takes touches or not.
    template <class T>
    static T* OverGroup(engine::RectTransform* rect, bool touches)
    {
        rect->GetSceneObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(touches);
        return rect->GetSceneObject()->AddComponent<T>();
    }
    // The same for a piece, whose `canvasGroup` is that group.
    template <class T>
    static T* GroupedPiece(engine::RectTransform* rect, bool touches)
    {
        auto* piece = OverGroup<T>(rect, touches);
        piece->canvasGroup = rect->GetSceneObject()->GetComponent<engine::CanvasGroup>();
        return piece;
    }
    static bool Takes(engine::Component* c)
    {
        auto* group = c->GetSceneObject()->GetComponent<engine::CanvasGroup>();
        return group && group->BlocksRaycasts();
    }

    // A drag of `piece` in steps of the given pointer movements, a frame each; dropped on `dropOn`
    // (with `dragged` as the dragged object, the piece's own by default) before the drag ends.
    template <class S>
    void Drag(S* piece, std::initializer_list<engine::Vector2> steps, engine::IDropHandler* dropOn = nullptr,
              engine::SceneObject* dragged = nullptr)
    {
        DragAlong(piece, std::vector<engine::Vector2>(steps), dropOn, dragged);
    }
    template <class S>
    void DragRepeated(S* piece, engine::Vector2 step, int count, engine::IDropHandler* dropOn = nullptr,
                      engine::SceneObject* dragged = nullptr)
    {
        DragAlong(piece, std::vector<engine::Vector2>(size_t(count), step), dropOn, dragged);
    }
    template <class S>
    void DragAlong(S* piece, const std::vector<engine::Vector2>& steps, engine::IDropHandler* dropOn,
                   engine::SceneObject* dragged)
    {
        engine::PointerEventData data(nullptr);
        data.pointerDrag = dragged ? dragged : piece->GetSceneObject();
        piece->OnBeginDrag(data);
        for (auto step : steps) {
            data.delta = step;
            piece->OnDrag(data);
            Step();
        }
        if (dropOn) dropOn->OnDrop(data);
        piece->OnEndDrag(data);
    }

    // The bee on `rect`, taking no presses until its station opens; with `rig`, a figure to animate.
    static ObstacleBeeController* Bee(engine::RectTransform* rect, PonyQuestProfilePtr profile, bool rig)
    {
        auto* obj = rect->GetSceneObject();
        auto* bee = obj->AddComponent<ObstacleBeeController>(std::move(profile));
        if (rig) bee->rigVisual = obj->AddComponent<engine::SkeletonGraphic>();
        bee->canvasGroup = obj->AddComponent<engine::CanvasGroup>();
        bee->canvasGroup->SetBlocksRaycasts(false);
        return bee;
    }

    // The kit's voice controller with its source, on an object left inactive so that nothing
    // starts before the test enables it.
    static GameController* InactiveVoice(PonyQuestProfilePtr profile)
    {
        auto* obj = engine::SceneObject::Create("Voice");
        obj->SetActive(false);
        obj->AddComponent<engine::AudioSource>();
        return obj->AddComponent<GameController>(std::move(profile));
    }

    std::vector<std::string> heard;

private:
    std::vector<std::pair<Registration<>*, engine::Delegate<>>> _listeners;
};

// A module's station test: every listener is gone from its bus at the end, and `Rect(name, at)`
// places under `root`.
template <class Events>
class ModuleStationTest : public StationTest {
protected:
    void TearDown() override
    {
        StationTest::TearDown();
        for (auto* channel : Events::Plain()) EXPECT_EQ(channel->ListenerCount(), 0u) << "every listener removed";
    }

    using StationTest::Rect;
    engine::RectTransform* Rect(const std::string& name, engine::Vector3 at)
    {
        return StationTest::Rect(name, root->GetTransform(), at);
    }

    engine::SceneObject* root = nullptr;
};

} // namespace GameContents::Quests::test
