#pragma once
// The gift-box row game's test scene, which its picture and letter forms share: the controller
// on an inactive root with the view and the sound table, its cards, and the way from the risen
// box to play.
#include "GameContents/kits/fill_the_row_base/testing/RowGameTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>

namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23::test {

template <class Controller>
class GiftRowTest : public FillTheRowBase::testing::RowGameTest {
protected:
    // The view, the sound table and the controller on "GameController", not yet active.
    void MakeController()
    {
        MakeView();
        MakeSounds({"bgMusic", "wrongSound", "rightSound", "getSound", "putSound", "appearSound", "leaveSound",
                    "cardsAppearSound", "boxTapSound", "boxAppearSound", "coverSound"},
                   0.3f);
        controller = MakeRoot<Controller>("GameController");
    }
    // A card: its own sprite and a picture on a child, 2 and 1.6 units square.
    engine::SceneObject* Card(const std::string& name, engine::Transform* parent)
    {
        auto* obj = Sprite(name, parent, {2, 2});
        Sprite("picture", obj->GetTransform(), {1.6f, 1.6f});
        return obj;
    }
    // Card `i` of the row: in the picture list and both rounds' lists, its preview place at
    // height 3 and its row place at height 2, both at `x`.
    void AddRowCard(engine::SceneObject* card, size_t i, float x)
    {
        controller->_allItems.emplace_back(card);
        controller->_firstRoundItems.emplace_back(card);
        controller->_secondRoundItems.emplace_back(card);
        controller->_allItemsPositions.emplace_back(Place("Preview" + std::to_string(i), {x, 3, 0})->GetTransform());
        controller->_staticItemsPositions.emplace_back(Place("Row" + std::to_string(i), {x, 2, 0}));
    }
    // Until the box stands risen, waiting for its tap.
    virtual bool ReachGift() = 0;
    // Until every piece waits still at its place and input is on.
    bool ReachPlay()
    {
        const bool ok = StepUntil([&] { return controller->HintRunning() && events->ActiveSelf(); });
        Step(Frames(0.3f));
        return ok;
    }
    // The risen box tapped open, until play.
    ::testing::AssertionResult OpenGift()
    {
        if (!ReachGift()) return ::testing::AssertionFailure() << "the box never stood risen";
        Tap(At(controller->_gift.Get()));
        if (!ReachPlay()) return ::testing::AssertionFailure() << "play never began";
        return ::testing::AssertionSuccess();
    }
    engine::SceneObject* Piece(const std::string& name)
    {
        for (auto& p : controller->_roundDynamicItemsGC)
            if (p && p->Name() == name) return p.Get();
        return nullptr;
    }
    engine::SceneObject* RowElement(const std::string& name)
    {
        for (auto& e : controller->_roundStaticItemsGC)
            if (e && e->Name() == name) return e.Get();
        return nullptr;
    }

    Controller* controller = nullptr;
};

} // namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23::test
