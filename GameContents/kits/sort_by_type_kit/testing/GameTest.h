#pragma once
// A sort-by-type module's game in the frame loop: the module registered before each test, the
// game's content, stage, entry, slots and hint hand, and the scene parts every game's scene has
// (the stage's pool, the drag layer, the hint hand, the entry).
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"
#include "GameContents/kits/sort_by_type_kit/testing/SortByTypeTest.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameContents::SortByTypeKit::testing {

template <class SettingsT, class StageT, class RootT>
class GameTest : public SortByTypeTest {
protected:
    GameTest(std::string modulePrefix, void (*registerModule)(engine::Registry&))
        : _modulePrefix(std::move(modulePrefix)), _registerModule(registerModule)
    {
    }

    void SetUp() override
    {
        SortByTypeTest::SetUp();
        StartModule(_modulePrefix, _registerModule);
    }

    // The plate games' voices and sounds: the start and task clips, the closing clip when asked,
    // the right, wrong and appearing sounds.
    void GivePlateGameClips(bool closingClip)
    {
        settings->startClip = Clip("start", 0.5f);
        settings->taskClip = Clip("task", 0.5f);
        if (closingClip) settings->stopClip = Clip("stop", 0.5f);
        settings->successAudio = Clip("right", 0.2f);
        settings->errorAudio = Clip("wrong", 0.2f);
        settings->audioAppear = Clip("appear", 0.1f);
    }
    // The card games' canvas and its hidden templates: a card of 150 (the pool's blueprint) and
    // the hint hand (out of the way of the presses when asked).
    struct CardTemplates {
        engine::Transform* card;
        engine::SceneObject* hand;
    };
    CardTemplates MakeCanvasWithCardTemplates(bool handOutOfTheWay)
    {
        canvas = MakeCanvas();
        auto* templates = MakeTemplates(canvas);
        auto* card = MakeCardItem(templates, 150)->GetTransform();
        return {card, handOutOfTheWay ? MakeHandOutOfTheWay(templates) : MakeHand(templates)};
    }
    // The stage's pool of copies of `blueprint`, a "Pool" node under `parent`.
    CatchBase::Pool* MakePool(engine::Transform* parent, engine::SceneObject* blueprint)
    {
        auto* pool = Add<CatchBase::Pool>(Rect("Pool", parent, {10, 10})->GetSceneObject(), "Pool");
        pool->blueprint = blueprint;
        return pool;
    }
    // The drag layer and the stage's hint hand, copies of `hand`, on the canvas.
    void MakeDragLayerAndHints(engine::SceneObject* hand)
    {
        Add<Toolkit::ZOrderHandler>(Rect("DragLayer", canvas, {10, 10})->GetSceneObject(), "ZOrderHandler");
        hintC = Add<CatchBase::HintController>(Rect("Hints", canvas, {10, 10})->GetSceneObject(), "HintController");
        hintC->hintBlueprints = hand;
        stage->hint = hintC;
    }
    // The game's entry "Root" on the content and the stage; with `awakeOnceSet` its object wakes
    // only once both are set.
    void MakeEntry(bool awakeOnceSet = false)
    {
        auto* rootObj = engine::SceneObject::Create("Root");
        if (awakeOnceSet) rootObj->SetActive(false);
        root = Add<RootT>(rootObj, "Root");
        root->settings = settings;
        root->second = stage;
        if (awakeOnceSet) rootObj->SetActive(true);
    }
    // The stage's items that are still there, in their order.
    std::vector<ItemDragView*> LiveItems()
    {
        std::vector<ItemDragView*> out;
        for (auto& ref : stage->Items())
            if (auto* item = ref.Get()) out.push_back(item);
        return out;
    }

    std::shared_ptr<SettingsT> settings;
    engine::Transform* canvas = nullptr;
    std::vector<SlotView*> slots;
    StageT* stage = nullptr;
    RootT* root = nullptr;
    CatchBase::HintController* hintC = nullptr;

private:
    std::string _modulePrefix;
    void (*_registerModule)(engine::Registry&);
};

} // namespace GameContents::SortByTypeKit::testing
