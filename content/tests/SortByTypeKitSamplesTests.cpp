// The samples of the sort-by-type family's own kit, each played by its fixture: under the in-game
// canvas (as `velmora --game ID --input`) and down the menu road (as `velmora --play ID --input`).
#include "content/tests/SampleFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velmora::Cli::test {
namespace {

struct Sample {
    const char* id;
    const char* module; // the module folder of its scene
    const char* shows;  // what a frame mid-play is about
    int maxFrames;
};

const Sample kSamples[] = {{"sort_by_type_waste", "Drumhollow_sort_by_type_a80eefd0", "Waste(Clone)", 3000},
                           {"sort_by_type_association", "Drumhollow_sort_by_type_8ee3e3da", "Slot", 3000},
                           {"sort_by_type_transport", "Drumhollow_sort_by_type_c7e0cf2a", "WordSlot0", 6000},
                           {"sort_by_type_two_sides", "Drumhollow_sort_by_type_50143a50", "Container2", 3000},
                           {"sort_by_type_pairs", "Drumhollow_sort_by_type_pairs", "Slot1", 2000},
                           {"sort_by_type_three_kinds", "Drumhollow_sort_by_type_a56b7887", "Slot3", 3500}};

// The active pictures of one name that stand wholly on the screen.
std::vector<engine::SceneObject*> OnScreen(const std::string& name)
{
    std::vector<engine::SceneObject*> out;
    const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    for (auto* image : engine::SceneObject::FindObjectsOfType<engine::Image>()) {
        engine::SceneObject* object = image->GetSceneObject();
        if (object->Name() != name || !object->ActiveInHierarchy()) continue;
        auto rect = engine::testing::ScreenRectOf(object);
        if (rect && engine::testing::Inside(*rect, screen)) out.push_back(object);
    }
    return out;
}

class SortByTypeKitSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<Sample> {};

TEST_P(SortByTypeKitSampleTest, ItsFixturePlaysItToOneFinish)
{
    const Sample& sample = GetParam();
    const std::string id = sample.id;
    auto midPlay = [&] {
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        if (id == "sort_by_type_waste") {
            // The tap stage: the nine pieces lie scattered, each drawn, none on another's place.
            auto pieces = OnScreen("Waste(Clone)");
            ASSERT_EQ(pieces.size(), 9u);
            for (auto* piece : pieces) EXPECT_TRUE(engine::testing::Shows(frame, piece)) << piece->Name();
            EXPECT_TRUE(OnScreen("Bin(Clone)").empty()) << "the bins come with the drag stage";
        }
        if (id == "sort_by_type_association") {
            // The round's slot, its picture on the shelf.
            EXPECT_TRUE(engine::testing::Shows(frame, "Slot"));
            EXPECT_TRUE(engine::testing::Shows(frame, "SlotPicture"));
        }
        if (id == "sort_by_type_two_sides") {
            // The two baskets, each with its sample in its first cell.
            for (const char* object : {"Container1", "Container2", "0", "1"})
                EXPECT_TRUE(engine::testing::Shows(frame, object)) << object;
        }
        if (id == "sort_by_type_pairs") {
            // The first turn: the cat's and the dog's parents on their slots, their young ones below,
            // the dog's parent turned to face the right slot's way.
            for (const char* object : {"Slot0", "Slot1", "ParentCat(Clone)", "ParentDog(Clone)", "ChildCat(Clone)",
                                       "ChildDog(Clone)"})
                EXPECT_TRUE(engine::testing::Shows(frame, object)) << object;
            auto* dog = engine::SceneObject::Find("ParentDog(Clone)");
            ASSERT_TRUE(dog);
            EXPECT_LT(dog->GetTransform()->LocalScale().x, 0) << "mirrored";
        }
        if (id == "sort_by_type_three_kinds") {
            // The three shelves, each with its sample, and the corner sun kept in the safe area.
            for (const char* object : {"Slot1", "Slot2", "Slot3", "Sun"})
                EXPECT_TRUE(engine::testing::Shows(frame, object)) << object;
            EXPECT_EQ(OnScreen("Picture").size(), 3u) << "the samples' pictures";
        }
        if (id == "sort_by_type_transport") {
            // The transport has driven in and opened its three slots.
            EXPECT_TRUE(engine::testing::Shows(frame, "Transport"));
            for (const char* slot : {"WordSlot0", "WordSlot1", "WordSlot2"})
                EXPECT_TRUE(engine::testing::Shows(frame, slot)) << slot;
        }
    };
    const MidPlayShot shot{id + ".png", sample.shows, midPlay};
    bool dragStageShot = false, cardsShot = false, rowShot = false;
    PlayFixture(id, false, &shot, sample.maxFrames, [&] {
        if (!rowShot && (id == "sort_by_type_two_sides" || id == "sort_by_type_three_kinds")) {
            // The row of three once it has risen and the blocker has gone.
            auto* blocker = engine::SceneObject::Find("Blocker");
            if (!blocker || blocker->GetTransform()->ChildCount() != 1 || blocker->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf())
                return;
            std::vector<engine::SceneObject*> row;
            for (int i = 0; i < 3; ++i) {
                auto* place = engine::SceneObject::Find("Row3_" + std::to_string(i));
                if (!place || place->GetTransform()->ChildCount() != 1) return;
                auto* item = place->GetTransform()->GetChild(0);
                if (item->LocalPosition().SqrMagnitude() > 1) return; // still rising
                row.push_back(item->GetSceneObject());
            }
            rowShot = true;
            EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                      (id + "_row.png")));
            const auto& frame = *engine::RenderTexture::ScreenBuffer();
            for (auto* item : row) EXPECT_TRUE(engine::testing::Shows(frame, item)) << item->Name();
            auto slot = engine::testing::ScreenRectOf(engine::SceneObject::Find(id == "sort_by_type_two_sides" ? "Container1" : "Slot1"));
            auto front = engine::testing::ScreenRectOf(row[0]);
            ASSERT_TRUE(slot && front);
            EXPECT_GT(slot->y, front->y + front->height) << "the row stands below the containers";
            return;
        }
        if (id == "sort_by_type_association" && !cardsShot) {
            // The first round once its three cards have landed in a row under the slot.
            auto cards = OnScreen("Card(Clone)");
            auto* slotObject = engine::SceneObject::Find("Slot");
            if (cards.size() != 3 || !slotObject) return;
            for (auto* c : cards)
                if (c->GetTransform()->LocalPosition().SqrMagnitude() > 1) return;
            cardsShot = true;
            EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                      (id + "_cards.png")));
            const auto& frame = *engine::RenderTexture::ScreenBuffer();
            auto slot = engine::testing::ScreenRectOf(slotObject);
            ASSERT_TRUE(slot);
            for (auto* card : cards) {
                EXPECT_TRUE(engine::testing::Shows(frame, card));
                auto rect = engine::testing::ScreenRectOf(card);
                ASSERT_TRUE(rect);
                EXPECT_GT(slot->y, rect->y + rect->height) << "the slot stands above the cards";
            }
            return;
        }
        if (dragStageShot || id != "sort_by_type_waste") return;
        // The drag stage, once its bins and the first three pieces have come in.
        auto bins = OnScreen("Bin(Clone)");
        auto pieces = OnScreen("Piece(Clone)");
        if (bins.size() != 3 || pieces.size() != 3) return;
        for (auto* p : pieces)
            if (p->GetTransform()->LocalPosition().SqrMagnitude() > 1) return; // still rising
        dragStageShot = true;
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                  (id + "_drag.png")));
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        for (auto* object : bins) EXPECT_TRUE(engine::testing::Shows(frame, object)) << "a bin";
        for (auto* object : pieces) EXPECT_TRUE(engine::testing::Shows(frame, object)) << "a piece";
        auto bin = engine::testing::ScreenRectOf(bins[0]);
        auto piece = engine::testing::ScreenRectOf(pieces[0]);
        ASSERT_TRUE(bin && piece);
        EXPECT_GT(bin->height, 2 * piece->height) << "the bins stand tall beside the pieces";
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(GameSceneKey(),
              std::string("Assets/GameContents/") + sample.module + "/" + id + "/Scenes/Main.kern");
    if (id == "sort_by_type_waste") {
        EXPECT_TRUE(dragStageShot) << "the drag stage was never shown whole";
        EXPECT_EQ(log->Count("First end"), 1);
        EXPECT_EQ(log->Count("!!!!!!!!!!!!!"), 1);
        EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[SecondStage]")) << "every clip and anchor is there";
        EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[FirstStage]"));
    }
    if (id == "sort_by_type_association") {
        EXPECT_TRUE(cardsShot) << "the cards never stood in their row";
        EXPECT_EQ(log->Count("Card(Clone) Slot"), 3) << "each round names the hand's way once";
        EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[SecondStage]"));
    }
    if (id == "sort_by_type_two_sides" || id == "sort_by_type_three_kinds") {
        EXPECT_TRUE(rowShot) << "the row never stood whole";
        EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[SecondStage]")) << "every clip, place and cell is there";
        EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[RefillingRow]"));
        EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[SlotView]"));
    }
    if (id == "sort_by_type_two_sides") {
        EXPECT_EQ(log->Count("!!!!!!!!!!"), 1);
        EXPECT_EQ(log->Count("The end"), 1);
    }
    if (id == "sort_by_type_pairs") {
        // Three turns, one per pair of kinds.
        EXPECT_EQ(log->Count("!!!!!!!"), 3);
        EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[SecondStage]"));
        EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[RigboneView]")) << "every figure has its animations";
        EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[Root]"));
    }
    if (id == "sort_by_type_transport") {
        // Both stages: each main word set on the transport once.
        EXPECT_EQ(log->Count("s-main-word land"), 1);
        EXPECT_EQ(log->Count("s-main-word water"), 1);
        EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[Stage]")) << "every card and place is there";
        EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[RigboneProvider]"));
    }
    ExpectNoSecondFinish();
}

TEST_P(SortByTypeKitSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 8000); }

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Samples, SortByTypeKitSampleTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace Velmora::Cli::test
