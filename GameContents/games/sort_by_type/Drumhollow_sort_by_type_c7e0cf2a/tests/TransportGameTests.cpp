// The word-transport game in the frame loop: stages of three word cards and one odd card taken
// by the transport's slots as they are dragged over them, the transport's words, the repeating
// hand and one finish.
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_c7e0cf2a/Register.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_c7e0cf2a/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_c7e0cf2a/Stage.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"
#include "GameContents/kits/sort_by_type_kit/testing/GameTest.h"
#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"

#include "engine/anim/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a::test {
namespace {

using SortByTypeKit::ItemDragView;
using SortByTypeKit::SlotView;

const std::string kTransport = SortByTypeKit::testing::RootScaleSkeleton(
    {{"s", 0.3f}, {"transport-show", 0.4f}, {"cards-hide", 0.3f}, {"transport-idle", 1}, {"transport-hide", 0.4f}},
    R"("slots": [{"name": "s-main-word", "bone": "root"}, {"name": "s-animating-word-1", "bone": "root"},
           {"name": "s-animating-word-2", "bone": "root"}, {"name": "s-animating-word-3", "bone": "root"}],
 "skins": [{"name": "default", "attachments": {
   "s-main-word": {"land": {"width": 10, "height": 10}, "water": {"width": 10, "height": 10}},
   "s-animating-word-1": {"bus": {"width": 10, "height": 10}, "boat": {"width": 10, "height": 10}},
   "s-animating-word-2": {"car": {"width": 10, "height": 10}, "ship": {"width": 10, "height": 10}},
   "s-animating-word-3": {"bike": {"width": 10, "height": 10}, "raft": {"width": 10, "height": 10}}}}], )");

class TransportGameTest : public SortByTypeKit::testing::GameTest<Settings, Stage, Root> {
protected:
    TransportGameTest() : GameTest(kTypePrefix, Register) {}

    void Build(int stages = 2, std::vector<std::string> wrong = {"plane"})
    {
        settings = std::make_shared<Settings>();
        for (const char* w : {"bus", "car", "bike", "boat", "ship", "raft", "plane"}) {
            ItemData d;
            d.type = w;
            d.item = Picture(w, 120);
            d.word = Clip(std::string("say_") + w, 0.4f);
            settings->items.push_back(d);
        }
        const std::vector<std::vector<std::string>> words = {{"bus", "car", "bike"}, {"boat", "ship", "raft"}};
        const char* types[] = {"land", "water"};
        for (int i = 0; i < stages; ++i) {
            StageData s;
            s.type = types[i % 2];
            s.words = words[std::size_t(i % 2)];
            s.word = Clip(std::string("say_") + s.type, 0.5f);
            s.intro = Clip("intro", 0.5f);
            s.task = Clip("task", 0.5f);
            s.outro = Clip("outro", 0.5f);
            settings->stageData.push_back(s);
        }
        settings->wrongWords = std::move(wrong);
        settings->successAudio = Clip("right", 0.2f);
        settings->errorAudio = Clip("wrong", 0.2f);
        settings->appear = Clip("appear", 0.2f);
        settings->disappear = Clip("disappear", 0.2f);

        const auto [card, hand] = MakeCanvasWithCardTemplates(true);

        auto* transportT = Rect("Transport", canvas, {900, 300});
        transportT->SetAnchoredPosition({0, 200});
        rig = transportT->GetSceneObject()->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kTransport, "transport"));
        provider = Add<CatchBase::RigboneProvider>(transportT->GetSceneObject(), "RigboneProvider");
        provider->rigVisual = rig;
        provider->animations = {"s", "transport-show", "cards-hide", "transport-idle", "transport-hide"};

        auto* stageObj = engine::SceneObject::Create("Stage");
        stage = Add<Stage>(stageObj, "Stage");
        for (int i = 0; i < 3; ++i) {
            auto* slotT = Rect("WordSlot" + std::to_string(i), canvas, {200, 200});
            slotT->SetAnchoredPosition({-300.0f + 300.0f * float(i), 200});
            slotT->GetSceneObject()->AddComponent<engine::Image>();
            auto* slot = Add<SlotView>(slotT->GetSceneObject(), "SlotView");
            slot->itemSlot = Rect("Seat", slotT, {10, 10});
            slotT->GetSceneObject()->SetActive(false);
            slots.push_back(slot);
            stage->slotView.emplace_back(slot);
        }
        auto* poolT = Rect("Cards", canvas, {1600, 200});
        poolT->SetAnchoredPosition({0, -300});
        auto* pool = Add<CatchBase::Pool>(poolT->GetSceneObject(), "Pool");
        pool->blueprint = card->GetSceneObject();
        for (int i = 0; i < 4; ++i) {
            auto* place = Rect("Place" + std::to_string(i), poolT, {200, 200});
            place->SetAnchoredPosition({-600.0f + 400.0f * float(i), 0});
            stage->positionsItems.emplace_back(place);
        }
        stage->itemPool = pool;
        stage->transport = provider;
        auto* buttonT = Rect("MainWord", canvas, {150, 150});
        buttonT->SetAnchoredPosition({700, 400});
        buttonT->GetSceneObject()->AddComponent<engine::Image>();
        button = buttonT->GetSceneObject()->AddComponent<engine::Button>();
        stage->mainWordVoice = button;
        MakeDragLayerAndHints(hand);
        auto* rootObj = engine::SceneObject::Create("Root");
        root = Add<Root>(rootObj, "Root");
        root->settings = settings;
        root->stage = stage;
        root->transport = provider;
    }
    std::vector<ItemDragView*> Cards() { return LiveItems(); }
    // Waits until the stage's cards can be dragged.
    void UntilCardsLive(std::size_t count = 4)
    {
        for (int i = 0; i < 900; ++i) {
            auto cards = Cards();
            bool all = cards.size() == count;
            for (auto* c : cards) all &= c->Interactable();
            if (all) return;
            Step();
        }
        FAIL() << "the cards never became live";
    }
    ItemDragView* CardOf(const std::string& id)
    {
        for (auto* c : Cards())
            if (c->TextId() == id) return c;
        return nullptr;
    }
    std::string Attachment(const std::string& slotName)
    {
        auto* slot = rig->GetSkeleton()->FindSlot(slotName);
        return slot && slot->GetAttachment() ? slot->GetAttachment()->name : "";
    }
    // Drags every word card of the stage into the next free slot.
    void PlaceWords()
    {
        for (int n = 0; n < 3; ++n) {
            ItemDragView* word = CardOf("s");
            ASSERT_NE(word, nullptr);
            SlotView* free = nullptr;
            for (auto* s : slots)
                if (s->IsEmpty()) {
                    free = s;
                    break;
                }
            ASSERT_NE(free, nullptr);
            Drag(ScreenOf(word->GetTransform()), ScreenOf(free->GetTransform()));
            Run(0.6f);
        }
    }

    engine::SkeletonGraphic* rig = nullptr;
    CatchBase::RigboneProvider* provider = nullptr;
    engine::Button* button = nullptr;
};

// Two stages: the transport shows each stage's words, the three words go into the slots, the
// odd card leaves, and after the second stage the finish is raised once.
TEST_F(TransportGameTest, TwoStagesOfThreeWordsThenOneFinish)
{
    Build(2);
    Run(0.1f);
    EXPECT_EQ(Attachment("s-main-word"), "land");
    EXPECT_EQ(Attachment("s-animating-word-1"), "bus");
    EXPECT_EQ(Attachment("s-animating-word-3"), "bike");
    EXPECT_TRUE(log->Contains("s-main-word land"));
    UntilCardsLive();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Attachment("s-animating-word-1"), "") << "the transport's words fold away";
    int odd = 0;
    for (auto* c : Cards()) odd += c->TextId() == "i";
    EXPECT_EQ(odd, 1);
    EXPECT_FALSE(log->Contains("] card ")) << "the cards rise without a line each";
    PlaceWords();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Cards().size(), 1u);
    ItemDragView* leftOver = Cards()[0];
    EXPECT_FALSE(leftOver->Interactable()) << "the odd card slides out";
    EXPECT_EQ(hub->Count("finish"), 0);
    Run(0.2f);
    EXPECT_EQ(Attachment("s-main-word"), "land");
    UntilCardsLive();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Attachment("s-main-word"), "water");
    PlaceWords();
    if (HasFatalFailure()) return;
    for (int i = 0; i < 300 && hub->Count("finish") == 0; ++i) Step();
    EXPECT_EQ(hub->Count("finish"), 1);
    Run(2);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The transport's attachments: set (or cleared by no name) in the call itself and logged as
// "slot attachment"; an attachment the slot does not have leaves it as it was.
TEST_F(TransportGameTest, AttachmentsAreShownAtOnceAndLogged)
{
    Build(0);
    provider->SetAttachment("s-main-word", "water");
    EXPECT_EQ(Attachment("s-main-word"), "water");
    EXPECT_TRUE(log->Contains("s-main-word water"));
    provider->SetAttachment("s-main-word", "bus");
    EXPECT_EQ(Attachment("s-main-word"), "water");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no attachment bus on slot s-main-word"));
    provider->SetAttachment("s-main-word", "");
    EXPECT_EQ(Attachment("s-main-word"), "");
}

// The transport's attachment hiders, by the module's own names: enabled, each hides its pair
// (by alpha, by a fade, or by clearing the slot) and writes no line.
TEST_F(TransportGameTest, TheAttachmentHidersHideTheirPairsQuietly)
{
    Build(0);
    struct Case {
        const char* type;
        const char* attachment; // the slot's attachment once hidden
        float alphaAtOnce, alphaLater;
    };
    const Case cases[] = {{"AttachmentHiderStandart", "land", 0, 0},
                          {"AttachmentHiderWithFade", "land", 1, 0},
                          {"AttachmentHiderWithNull", "", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto* object = Rect("QuietHider", canvas, {100, 100})->GetSceneObject();
        object->SetActive(false);
        auto* graphic = object->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kTransport, "transport"));
        graphic->Initialize();
        graphic->GetSkeleton()->SetAttachment("s-main-word", "water");
        auto* hider = Add<Toolkit::SlotAttachmentList>(object, c.type);
        ASSERT_NE(hider, nullptr) << "the module names it";
        hider->slotAttachments = {{"s-main-word", "land"}, {"no-such-slot", "land"}};
        object->SetActive(true);
        engine::Slot* slot = graphic->GetSkeleton()->FindSlot("s-main-word");
        ASSERT_NE(slot, nullptr);
        EXPECT_NEAR(slot->Color().a, c.alphaAtOnce, 0.01f);
        Run(0.6f);
        EXPECT_EQ(slot->GetAttachment() ? slot->GetAttachment()->name : "", c.attachment);
        EXPECT_NEAR(slot->Color().a, c.alphaLater, 0.01f);
        EXPECT_FALSE(log->Contains("QuietHider")) << "no line";
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(TransportGameTest, NoStagesFinishesAtOnce)
{
    Build(0);
    Run(0.1f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The drop cases of the word card, by what it is dragged onto.
TEST_F(TransportGameTest, DropCasesOfTheWordCard)
{
    Build(1);
    UntilCardsLive();
    if (HasFatalFailure()) return;
    // The odd card over a free slot is not taken while dragged; released there it bounces back.
    ItemDragView* oddCard = CardOf("i");
    ASSERT_NE(oddCard, nullptr);
    const engine::Vector2 home = ScreenOf(oddCard->GetTransform());
    Drag(home, ScreenOf(slots[0]->GetTransform()), false);
    EXPECT_TRUE(slots[0]->IsEmpty());
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_TRUE(slots[0]->IsEmpty());
    Run(1.6f);
    EXPECT_TRUE(oddCard->Interactable());
    EXPECT_NEAR(oddCard->GetTransform()->Position().x, home.x, 1.0f);

    // A word card snaps in while the finger still moves; lifting it afterwards does nothing.
    ItemDragView* word = CardOf("s");
    ASSERT_NE(word, nullptr);
    Drag(ScreenOf(word->GetTransform()), ScreenOf(slots[0]->GetTransform()), false);
    EXPECT_FALSE(slots[0]->IsEmpty());
    EXPECT_FALSE(word->Interactable());
    engine::InputSimulator::TouchUp(0);
    Step();
    Run(0.6f);
    EXPECT_EQ(word->GetTransform()->Parent(), slots[0]->itemSlot.Get());

    // A second word released over the full slot is wrong: it shakes and flies back.
    ItemDragView* second = CardOf("s");
    ASSERT_NE(second, nullptr);
    const engine::Vector2 secondHome = ScreenOf(second->GetTransform());
    Drag(secondHome, ScreenOf(slots[0]->GetTransform()));
    Run(1.6f);
    EXPECT_TRUE(second->Interactable());
    EXPECT_NEAR(second->GetTransform()->Position().x, secondHome.x, 1.0f);
    EXPECT_TRUE(slots[1]->IsEmpty());
}

// Odd words that are no odd card: none at all (the stage has three cards), or one of the stage's
// own words (four word cards); either way the stage ends with its three slots full.
TEST_F(TransportGameTest, StageEndsWhenItsSlotsAreFullWhateverTheOddWords)
{
    struct Case {
        std::vector<std::string> wrong;
        std::size_t cards;
    };
    for (const Case& c : {Case{{}, 3}, Case{{"car"}, 4}}) {
        SCOPED_TRACE(c.cards);
        Clear({"Canvas", "Stage", "Root"});
        slots.clear();
        hub->entries.clear();
        Build(1, c.wrong);
        UntilCardsLive(c.cards);
        if (HasFatalFailure()) return;
        if (c.wrong.empty()) { EXPECT_TRUE(log->Contains("[Stage] no odd words")); }
        PlaceWords();
        if (HasFatalFailure()) return;
        for (int i = 0; i < 600 && hub->Count("finish") == 0; ++i) Step();
        EXPECT_EQ(hub->Count("finish"), 1);
    }
}

// Cards can be dragged only once all four have risen.
TEST_F(TransportGameTest, CardsAreLiveOnlyWhenAllHaveRisen)
{
    Build(1);
    for (int i = 0; i < 900 && Cards().size() < 4; ++i) Step();
    ASSERT_EQ(Cards().size(), 4u);
    for (auto* c : Cards()) EXPECT_FALSE(c->Interactable());
    UntilCardsLive();
}

// The hand: 8 s after the task voice, from the first word card to the first free slot; a press
// takes it away and the wait starts again; it repeats while nothing is touched.
TEST_F(TransportGameTest, HandAfterIdleFromFirstWordToFirstFreeSlot)
{
    Build(1);
    for (int i = 0; i < 900 && hub->Count("showRepeat") == 0; ++i) Step(); // the task voice is over
    Run(7.9f);
    EXPECT_FALSE(hintC->hintObject.Get());
    Run(0.2f);
    ASSERT_TRUE(hintC->hintObject.Get());
    EXPECT_TRUE(log->Contains("[Stage] hint slot WordSlot0")) << "to the first free slot";
    ItemDragView* first = nullptr;
    for (auto& ref : stage->Items())
        if (ref && ref->TextId() == "s") {
            first = ref.Get();
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(hintC->hintObject->GetTransform()->Position().x, first->GetTransform()->Position().x, 1.0f)
        << "from the first word card";
    EXPECT_NEAR(hintC->hintObject->GetTransform()->Position().y, first->GetTransform()->Position().y, 1.0f)
        << "where the card is, though it was still rising when the target was set";
    UntilCardsLive();
    if (HasFatalFailure()) return;
    // Again 8 s after the hand has played out.
    Run(2.0f + 8.0f);
    ASSERT_TRUE(hintC->hintObject.Get());
    ItemDragView* word = CardOf("s");
    engine::InputSimulator::TouchDown(0, ScreenOf(word->GetTransform()));
    Step();
    Step();
    EXPECT_FALSE(hintC->hintObject.Get()) << "a press takes the hand away";
    engine::InputSimulator::TouchUp(0);
    Run(1.0f);
    EXPECT_FALSE(hintC->hintObject.Get());
    Run(6.9f);
    EXPECT_FALSE(hintC->hintObject.Get());
    Run(0.3f);
    EXPECT_TRUE(hintC->hintObject.Get()) << "the wait starts again";
}

// A hand that came up while a card was held goes as soon as the card is let go, and the
// targets are not written to the log.
TEST_F(TransportGameTest, AHandShownWhileACardIsHeldGoesAtTheRelease)
{
    Build(1);
    for (int i = 0; i < 900 && hub->Count("showRepeat") == 0; ++i) Step();
    UntilCardsLive();
    if (HasFatalFailure()) return;
    ItemDragView* word = CardOf("s");
    ASSERT_NE(word, nullptr);
    engine::InputSimulator::TouchDown(0, ScreenOf(word->GetTransform()));
    Step();
    Step();
    Run(8.2f);
    ASSERT_TRUE(hintC->hintObject.Get()) << "the wait runs on while the card is held";
    engine::InputSimulator::TouchUp(0);
    Step();
    Step();
    EXPECT_FALSE(hintC->hintObject.Get()) << "the release takes the hand away";
    Run(7.5f);
    EXPECT_FALSE(hintC->hintObject.Get());
    Run(0.7f);
    EXPECT_TRUE(hintC->hintObject.Get()) << "and the wait starts again";
    EXPECT_FALSE(log->Contains("Card(Clone) WordSlot0"));
    EXPECT_FALSE(log->Contains("Card(Clone)  WordSlot0"));
}

// The main word is spoken once for two quick presses; the repeat press is heard only while the
// cards can be placed.
TEST_F(TransportGameTest, MainWordOnceAndRepeatOnlyWhilePlacing)
{
    Build(1);
    UntilCardsLive();
    if (HasFatalFailure()) return;
    Run(1.0f);
    const auto& stageWord = settings->stageData[0].word;
    Tap(ScreenOf(button->GetTransform()));
    auto first = engine::SoundManager::GetUISoundAudio(stageWord);
    ASSERT_TRUE(first);
    const int id = first->AudioID();
    Tap(ScreenOf(button->GetTransform()));
    EXPECT_EQ(engine::SoundManager::GetUISoundAudio(stageWord)->AudioID(), id) << "spoken once";
    EXPECT_GE(hub->Count("showRepeat"), 1);
    PlaceWords();
    if (HasFatalFailure()) return;
    const int shown = hub->Count("showRepeat");
    GameEventManager::TriggerButtonRepetitionClick();
    Run(1.0f);
    EXPECT_EQ(hub->Count("showRepeat"), shown);
}

} // namespace
} // namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a::test
