// The slot grid: cells filled in order, a full grid takes nothing, a cleared one starts again.
#include "GameContents/kits/sort_by_type_kit/SlotGrid.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace GameContents::SortByTypeKit::test {
namespace {

using SlotGridTest = engine::test::EngineTest;

TEST_F(SlotGridTest, CellsFillInOrderUntilNoneIsLeftAndClearStartsAgain)
{
    auto* gridObj = engine::SceneObject::Create("Grid");
    auto* grid = gridObj->AddComponent<SlotGrid>();
    for (int i = 0; i < 2; ++i) {
        auto* cell = engine::SceneObject::Create("Cell" + std::to_string(i));
        // The cells stand at x = 0 and x = 100.
        cell->GetTransform()->SetPosition({100.0f * float(i), 0, 0});
        grid->positionsSlots.emplace_back(cell->GetTransform());
    }
    auto* a = engine::SceneObject::Create("A");
    // Placed away from cell 0, which is at the origin, so an add that snapped the object to its
    // cell would show up as x = 0 instead of 5.
    a->GetTransform()->SetPosition({5, 5, 0});
    auto* b = engine::SceneObject::Create("B");
    auto* c = engine::SceneObject::Create("C");
    EXPECT_TRUE(grid->Add(a));
    EXPECT_EQ(a->GetTransform()->Parent(), grid->PositionsSlots()[0].Get());
    EXPECT_FLOAT_EQ(a->GetTransform()->Position().x, 5) << "it stays where it stands";
    // Add and AddToCell advance the same index: A took cell 0 through the one, so B gets cell 1
    // through the other, which returns the cell instead of a bool.
    EXPECT_EQ(grid->AddToCell(b), grid->PositionsSlots()[1].Get());
    EXPECT_FALSE(grid->Add(c)) << "no cell left";
    EXPECT_EQ(c->GetTransform()->Parent(), nullptr);
    // With two cells, 2 means full; the refused add did not move it.
    EXPECT_EQ(grid->LastFreeIndex(), 2);
    EXPECT_FALSE(grid->Add(nullptr));
    grid->Clear();
    // Clearing takes the index back to the first cell, so C, refused before, now gets cell 0 and
    // the next add will face cell 1.
    EXPECT_EQ(grid->AddToCell(c), grid->PositionsSlots()[0].Get());
    // A cell destroyed behind the grid's back: nothing taken, logged.
    engine::Object::DestroyImmediate(grid->PositionsSlots()[1]->GetSceneObject());
    EXPECT_FALSE(grid->Add(b));
    EXPECT_TRUE(log->Contains("[SlotGrid] cell 1 is missing"));
}

} // namespace
} // namespace GameContents::SortByTypeKit::test
