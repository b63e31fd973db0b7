// The dress-up missions' samples, each played by its own fixture to one finish: under the in-game
// canvas, with a shot mid-play whose objects are checked on it, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/dress_up_base/Controll.h"
#include "GameContents/kits/dress_up_base/ItemForms.h"
#include "GameContents/kits/dress_up_base/Mission.h"
#include "GameContents/kits/dress_up_base/Wearing.h"
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_416afefb/MemoryGame.h"
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_7a903468/LetterGame.h"
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_80d66d54/CardGame.h"
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_24750a89/NumbersGame.h"
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_0b1a6174/ShapesGame.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Cli::test {
namespace {

using GameContents::DressUpBase::OnAnimationItem;
using GameContents::DressUpBase::SorvikEndMission;
using PairsGame = GameContents::QuillonCompany_flash_cards_80d66d54::CardGame;
using MemoryGame = GameContents::QuillonCompany_flash_cards_416afefb::CardGame;
using LetterGame = GameContents::QuillonCompany_flash_cards_7a903468::CardGame;
using NumbersGame = GameContents::QuillonCompany_flash_cards_24750a89::CardGame;
using GameContents::QuillonCompany_flash_cards_0b1a6174::ShapesGame;

// Six cards in three columns and two rows, apart, each drawn, the columns either side of the middle.
void ExpectAGridOfSix(const std::vector<engine::SceneObject*>& cards)
{
    const auto& frame = *engine::RenderTexture::ScreenBuffer();
    ASSERT_EQ(cards.size(), 6u);
    std::vector<engine::RectInt> rects;
    for (auto* card : cards) {
        const auto rect = engine::testing::ScreenRectOf(card);
        ASSERT_TRUE(rect) << card->Name();
        EXPECT_TRUE(engine::testing::Shows(frame, *rect, card->Name()));
        for (const auto& other : rects) EXPECT_FALSE(engine::testing::Overlap(other, *rect)) << card->Name();
        rects.push_back(*rect);
    }
    std::vector<int> xs, ys;
    for (const auto& r : rects) {
        xs.push_back(r.x);
        ys.push_back(r.y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    EXPECT_EQ(xs.size(), 3u) << "three columns";
    EXPECT_EQ(ys.size(), 2u) << "two rows";
    EXPECT_LT(xs.front(), engine::Screen::Width() / 2);
    EXPECT_GT(xs.back(), engine::Screen::Width() / 2);
}

class DressUpFlashCardsSampleTest : public SampleFixtureTest {};

float SlotAlpha(const std::string& slot)
{
    auto* wear = engine::SceneObject::FindObjectOfType<OnAnimationItem>();
    auto* graphic = wear ? wear->_skeletonAnimation.Get() : nullptr;
    auto* s = graphic && graphic->GetSkeleton() ? graphic->GetSkeleton()->FindSlot(slot) : nullptr;
    return s ? s->Alpha() : -1.0f;
}

// The person is a child with a face: in the top of its picture a round head (its skin about as
// tall as it is wide, not an oval twice as tall) with two dark eyes in it.
void ExpectAFace(const std::string& shot, engine::RectInt person)
{
    auto frame = engine::testing::LoadPicture(engine::testing::BinaryDir() / "screenshots" / shot);
    ASSERT_TRUE(frame);
    auto skin = [](engine::Color c) { return std::abs(c.r - 1.0f) < 0.06f && std::abs(c.g - 0.8f) < 0.06f && std::abs(c.b - 0.6f) < 0.08f; };
    int faceRows = 0, faceWidth = 0, eyes = 0;
    for (int y = person.y + person.height * 70 / 100; y < person.y + person.height; ++y) {
        int left = person.x + person.width, right = person.x - 1;
        for (int x = person.x; x < person.x + person.width; ++x)
            if (skin(frame->GetPixel(x, y))) left = std::min(left, x), right = std::max(right, x);
        if (right - left < person.width / 6) continue; // the neck, or no skin
        ++faceRows;
        faceWidth = std::max(faceWidth, right - left);
        for (int x = left; x <= right; ++x) {
            const auto c = frame->GetPixel(x, y);
            eyes += c.r < 0.3f && c.g < 0.2f && c.b < 0.2f;
        }
    }
    EXPECT_GT(faceWidth, person.width / 4) << "a face as wide as a head";
    EXPECT_LT(faceRows, faceWidth * 85 / 100) << "a round head, not an oval";
    EXPECT_GT(eyes, 40) << "eyes in the face";
}

// The person stands on the left wearing the hat and the shirt when the last turn's pieces stand
// on the shelf at the right; every piece put on, the person wears all three.
TEST_F(DressUpFlashCardsSampleTest, TheMissionFixtureDressesThePersonToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        auto* person = engine::SceneObject::Find("Person");
        ASSERT_TRUE(person);
        const auto personRect = engine::testing::ScreenRectOf(person, false);
        ASSERT_TRUE(personRect);
        EXPECT_TRUE(engine::testing::Shows(frame, *personRect, "Person"));
        EXPECT_LT(personRect->x + personRect->width, engine::Screen::Width() / 2) << "the person stands on the left";
        ExpectAFace("dress_up_bf5a9315.png", *personRect);
        EXPECT_FLOAT_EQ(SlotAlpha("wear_hat_1"), 1.0f) << "the hat is worn";
        EXPECT_FLOAT_EQ(SlotAlpha("wear_shirt_1"), 1.0f) << "the shirt is worn";
        EXPECT_FLOAT_EQ(SlotAlpha("wear_boots_1"), 0.0f) << "the boots are still on the shelf";
        for (const char* name : {"Item_boots", "Item_socks"}) {
            auto* item = engine::SceneObject::Find(name);
            ASSERT_TRUE(item) << name;
            const auto rect = engine::testing::ScreenRectOf(item);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, name));
            EXPECT_GT(rect->x, personRect->x + personRect->width) << name << " stands on the shelf, right of the person";
            EXPECT_GT(rect->x, engine::Screen::Width() / 2) << name;
        }
        auto* shelf = engine::SceneObject::Find("Shelf");
        ASSERT_TRUE(shelf);
        const auto shelfRect = engine::testing::ScreenRectOf(shelf, false);
        ASSERT_TRUE(shelfRect);
        EXPECT_EQ(shelfRect->x + shelfRect->width, engine::Screen::Width()) << "the shelf reaches the screen's right edge";
    };
    int score = 0;
    float boots = 0;
    const MidPlayShot shot{"dress_up_bf5a9315.png", "Item_socks", check};
    PlayFixture("dress_up_bf5a9315", false, &shot, 3000, [&] {
        if (auto* mission = SorvikEndMission::Inst()) score = std::max(score, mission->Score);
        boots = std::max(boots, SlotAlpha("wear_boots_1"));
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(score, 3) << "three pieces put on";
    EXPECT_FLOAT_EQ(boots, 1.0f) << "the boots are worn at the end";
    ExpectNoSecondFinish();
}

// The first level's person stands on the left with the three pieces on the shelf at the right;
// each level's person wears the right piece by its end, and only the last level finishes.
TEST_F(DressUpFlashCardsSampleTest, TheLevelsFixtureDressesBothPersonsToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        auto* person = engine::SceneObject::Find("Level1Person");
        ASSERT_TRUE(person);
        const auto personRect = engine::testing::ScreenRectOf(person, false);
        ASSERT_TRUE(personRect);
        EXPECT_TRUE(engine::testing::Shows(frame, *personRect, "Level1Person"));
        ExpectAFace("dress_up_f5ca9c03.png", *personRect);
        std::optional<engine::RectInt> last;
        for (const char* name : {"Level1Item_hat", "Level1Item_scarf", "Level1Item_gloves"}) {
            auto* item = engine::SceneObject::Find(name);
            ASSERT_TRUE(item) << name;
            const auto rect = engine::testing::ScreenRectOf(item);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, name));
            EXPECT_GT(rect->x, personRect->x + personRect->width) << name << " stands on the shelf";
            if (last) { EXPECT_LT(rect->y, last->y) << name << " below the one before"; }
            last = rect;
        }
    };
    float worn[3] = {0, 0, 0};
    const MidPlayShot shot{"dress_up_f5ca9c03.png", "Level1Item_gloves", check};
    PlayFixture("dress_up_f5ca9c03", false, &shot, 3000, [&] {
        for (int level = 1; level <= 2; ++level)
            if (auto* person = engine::SceneObject::Find("Level" + std::to_string(level) + "Person"))
                if (auto* rig = person->GetComponent<engine::SkeletonGraphic>(); rig && rig->GetSkeleton())
                    if (auto* slot = rig->GetSkeleton()->FindSlot("hat_1")) worn[level] = std::max(worn[level], slot->Alpha());
    });
    EXPECT_TRUE(checked);
    EXPECT_FLOAT_EQ(worn[1], 1.0f) << "the first person wears the hat";
    EXPECT_FLOAT_EQ(worn[2], 1.0f) << "the second person wears the crown";
    ExpectNoSecondFinish();
}

TEST_F(DressUpFlashCardsSampleTest, TheLevelsFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("dress_up_f5ca9c03", 12000); }

TEST_F(DressUpFlashCardsSampleTest, TheMissionFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("dress_up_bf5a9315", 12000); }

// A dress-up sample played by its fixture: when `shotOn` has stood shown for a while the person
// stands on the left wearing what `atShot` says, `shelf` on the shelf at its right, each drawn;
// by the end it wears `wornAtEnd`. Returns how often `event` turned true on some T.
struct DressUpPlay {
    const char* id;
    const char* shotOn;
    std::vector<const char*> shelf;
    std::vector<std::pair<const char*, float>> atShot; // slot, alpha
    std::vector<const char*> wornAtEnd;
    int pieces;
};

class DressUpPlayTest : public DressUpFlashCardsSampleTest {
protected:
    template <class T>
    int PlayDressing(const DressUpPlay& play, const std::function<bool(T&)>& event)
    {
        bool checked = false;
        auto check = [&] {
            checked = true;
            const auto& frame = *engine::RenderTexture::ScreenBuffer();
            auto* person = engine::SceneObject::Find("Person");
            ASSERT_TRUE(person);
            const auto personRect = engine::testing::ScreenRectOf(person, false);
            ASSERT_TRUE(personRect);
            EXPECT_TRUE(engine::testing::Shows(frame, *personRect, "Person"));
            EXPECT_LT(personRect->x + personRect->width, engine::Screen::Width() / 2) << "the person stands on the left";
            ExpectAFace(std::string(play.id) + ".png", *personRect);
            for (const char* name : play.shelf) {
                auto* item = engine::SceneObject::Find(name);
                ASSERT_TRUE(item) << name;
                const auto rect = engine::testing::ScreenRectOf(item);
                ASSERT_TRUE(rect) << name;
                EXPECT_TRUE(engine::testing::Shows(frame, *rect, name));
                EXPECT_GT(rect->x, personRect->x + personRect->width) << name << " stands on the shelf, right of the person";
            }
            for (const auto& [slot, alpha] : play.atShot) EXPECT_FLOAT_EQ(SlotAlpha(slot), alpha) << slot;
        };
        int score = 0;
        int events = 0;
        std::map<const void*, bool> was;
        std::map<std::string, float> worn;
        const MidPlayShot shot{std::string(play.id) + ".png", play.shotOn, check};
        PlayFixture(play.id, false, &shot, 3000, [&] {
            if (auto* mission = SorvikEndMission::Inst()) score = std::max(score, mission->Score);
            for (auto* c : engine::SceneObject::FindObjectsOfType<T>(true)) {
                const bool now = event(*c);
                if (now && !was[c]) ++events;
                was[c] = now;
            }
            for (const char* slot : play.wornAtEnd) worn[slot] = std::max(worn[slot], SlotAlpha(slot));
        });
        EXPECT_TRUE(checked);
        EXPECT_EQ(score, play.pieces) << "every piece put on";
        for (const char* slot : play.wornAtEnd) EXPECT_FLOAT_EQ(worn[slot], 1.0f) << slot << " is worn at the end";
        ExpectNoSecondFinish();
        return events;
    }
};

// When the second turn fades in the girl wears the dress and the boots (her bare feet hidden),
// the gloves and the bag stand on the shelf; every piece is first refused on the other place and
// shakes once, and by the end she wears all four.
TEST_F(DressUpPlayTest, TheTwoPerTurnFixtureTriesEveryDropAndDressesTheGirlToOneFinish)
{
    const DressUpPlay play{"dress_up_8d747677", "Item_bag", {"Item_gloves", "Item_bag"},
                           {{"wear_1_1", 1.0f}, {"wear_4_1", 1.0f}, {"unwear_4_1", 0.0f}, {"wear_2_1", 0.0f}},
                           {"wear_2_2", "wear_3_1"}, 4};
    const int shakes = PlayDressing<GameContents::DressUpBase::AnimationItem>(
        play, [](GameContents::DressUpBase::AnimationItem& shake) { return shake._start; });
    EXPECT_EQ(shakes, 4) << "each piece refused once on the other place";
}

// The screen rect of what a skeleton drawn in a canvas shows in these slots (worn or not yet).
std::optional<engine::RectInt> SlotsOnScreen(const engine::SkeletonGraphic& rig, const std::vector<const char*>& slots)
{
    auto* canvas = engine::Canvas::CanvasOf(rig.GetTransform());
    if (!canvas) return std::nullopt;
    std::vector<engine::SkeletonDrawItem> items;
    rig.GetDrawItems(items);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& item : items) {
        if (!item.slot || std::find(slots.begin(), slots.end(), item.slot->Name()) == slots.end()) continue;
        static constexpr float kCorners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        for (const auto& corner : kCorners) {
            const float x = corner[0] * item.width, y = corner[1] * item.height;
            const auto p = engine::RectTransformUtility::WorldToScreenPoint(
                canvas->EventCamera(), rig.GetTransform()->TransformPoint({item.a * x + item.b * y + item.tx, item.c * x + item.d * y + item.ty, 0}));
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    if (x1 <= x0) return std::nullopt;
    return engine::RectInt{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

// A piece is taken where the girl then wears it: the check collider of its own place lies on the
// slots it shows (the gloves on her two hands, not beside her head); the fixture's drop of the
// gloves on her hands is taken.
TEST_F(DressUpPlayTest, EachTwoPerTurnPieceIsTakenWhereTheGirlWearsIt)
{
    using GameContents::DressUpBase::TouchControll;
    const std::pair<const char*, std::vector<const char*>> worn[] = {{"Item_dress", {"wear_1_1"}},
                                                                     {"Item_boots", {"wear_4_1", "wear_4_2"}},
                                                                     {"Item_gloves", {"wear_2_1", "wear_2_2"}},
                                                                     {"Item_bag", {"wear_3_1"}}};
    int checked = 0;
    bool glovesWorn = false;
    PlayFixture("dress_up_8d747677", false, nullptr, 3000, [&] {
        glovesWorn = glovesWorn || SlotAlpha("wear_2_1") > 0.99f;
        auto* person = engine::SceneObject::Find("Person");
        auto* rig = person ? person->GetComponent<engine::SkeletonGraphic>() : nullptr;
        if (checked || !rig || !rig->GetSkeleton()) return;
        for (auto* piece : engine::SceneObject::FindObjectsOfType<TouchControll>(true)) {
            const auto& name = piece->GetSceneObject()->Name();
            const auto* entry = std::find_if(std::begin(worn), std::end(worn), [&](const auto& w) { return name == w.first; });
            ASSERT_NE(entry, std::end(worn)) << name;
            ++checked;
            auto* place = piece->_myCheckCollider.Get();
            ASSERT_TRUE(place) << name;
            auto* canvas = engine::Canvas::CanvasOf(place->GetTransform());
            ASSERT_TRUE(canvas) << name;
            const auto bounds = place->GetBounds();
            const auto a = engine::RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), bounds.Min());
            const auto b = engine::RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), bounds.Max());
            const engine::RectInt taken{int(std::min(a.x, b.x)), int(std::min(a.y, b.y)), int(std::abs(b.x - a.x)),
                                        int(std::abs(b.y - a.y))};
            for (const char* slot : entry->second) {
                const auto wears = SlotsOnScreen(*rig, {slot});
                ASSERT_TRUE(wears) << name << ": " << slot;
                EXPECT_TRUE(engine::testing::Overlap(taken, *wears))
                    << name << " is taken at (" << taken.x << "," << taken.y << " " << taken.width << "x" << taken.height
                    << ") but worn in " << slot << " at (" << wears->x << "," << wears->y << " " << wears->width << "x"
                    << wears->height << ")";
            }
        }
    });
    EXPECT_EQ(checked, 4) << "the four pieces";
    EXPECT_TRUE(glovesWorn) << "the gloves dropped on her hands are taken";
    ExpectNoSecondFinish();
}

TEST_F(DressUpFlashCardsSampleTest, TheTwoPerTurnFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("dress_up_8d747677", 12000); }

// When the second batch fades in the builder wears the helmet and the coat, the hammer and the
// boots stand on the shelf; every piece let go halfway goes home first (its dragged look goes
// as it comes home), and by the end he wears all four.
TEST_F(DressUpPlayTest, TheBatchesFixtureTriesEveryDropAndDressesTheBuilderToOneFinish)
{
    const DressUpPlay play{"dress_up_17dc08d1", "Item_boots", {"Item_tool", "Item_boots"},
                           {{"wear_1_1", 1.0f}, {"wear_3_1", 1.0f}, {"wear_4_1", 0.0f}}, {"wear_2_1", "wear_4_2"}, 4};
    const int returns = PlayDressing<GameContents::DressUpBase::ReachControll>(play, [](GameContents::DressUpBase::ReachControll& item) {
        const bool dragged = item._sceneObjects.size() > 1 && item._sceneObjects[1] && item._sceneObjects[1]->ActiveSelf();
        // Home again in its shelf look after a press, and not taken.
        return item.Enabled() && !item._tap && !dragged && item.startDistance > 0;
    });
    EXPECT_EQ(returns, 4) << "each piece let go halfway went home once";
}

TEST_F(DressUpFlashCardsSampleTest, TheBatchesFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("dress_up_17dc08d1", 12000); }

// Once dealt, the six cards stand in three columns and two rows in the middle of the screen,
// apart, each drawn; every pair is found by the end.
TEST_F(DressUpFlashCardsSampleTest, ThePairsFixtureDealsTheGridAndFindsEveryPairToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        std::vector<engine::SceneObject*> cards;
        for (const char* pic : {"octopus", "star", "turtle"})
            for (const char* suffix : {"", "(Clone)"}) {
                const std::string name = std::string("Card_") + pic + suffix;
                auto* card = engine::SceneObject::Find(name);
                ASSERT_TRUE(card) << name;
                cards.push_back(card);
            }
        ExpectAGridOfSix(cards);
    };
    int found = 0;
    // Shot when the picks open: the deal has landed and every card has turned face down.
    PlayFixture("flash_cards_80d66d54", false, nullptr, 3000, [&] {
        auto* game = PairsGame::Inst();
        if (!game) return;
        found = std::max(found, game->_currentMatchCount);
        auto* flips = GameContents::LessonTemplate::FlipTwoController::Inst();
        if (checked || !flips || !flips->ListenToFlips()) return;
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "flash_cards_80d66d54.png"));
        check();
        for (auto& card : game->CardsList) EXPECT_FALSE(card->Flipper()->IsOnFront()) << "dealt, shown and turned down";
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(found, 3) << "three pairs found";
    ExpectNoSecondFinish();
}

// When the picks open the six cards stand dealt in their grid, face down; every pair of cells
// is tried until the three pairs are found.
TEST_F(DressUpFlashCardsSampleTest, TheMemoryGridFixtureTriesThePairsToOneFinish)
{
    bool checked = false;
    int found = 0;
    PlayFixture("flash_cards_416afefb", false, nullptr, 3000, [&] {
        auto* game = MemoryGame::Inst();
        if (!game) return;
        found = std::max(found, game->_lastOrderOfHint);
        if (checked || !game->InteractionAllowed) return;
        checked = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "flash_cards_416afefb.png"));
        std::vector<engine::SceneObject*> cards;
        for (auto& card : game->CardInstancesOrdered) {
            cards.push_back(card->GetSceneObject());
            EXPECT_FALSE(card->Flipper()->IsOnFront()) << "turned face down after the deal";
        }
        ExpectAGridOfSix(cards);
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(found, 3) << "three pairs found";
    ExpectNoSecondFinish();
}

TEST_F(DressUpFlashCardsSampleTest, TheMemoryGridFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("flash_cards_416afefb", 12000); }

// When the first picture turns up, the four letters stand face up in two rows on the left and
// the three pictures in the stack on the right; every picture ends on its letter.
TEST_F(DressUpFlashCardsSampleTest, TheLettersFixtureLaysEveryPictureOnItsLetterToOneFinish)
{
    bool checked = false;
    int completed = 0;
    PlayFixture("flash_cards_7a903468", false, nullptr, 3000, [&] {
        auto* game = LetterGame::Inst();
        if (!game) return;
        int n = 0;
        for (auto& p : game->PictureCards) n += p && p->IsCompleted;
        completed = std::max(completed, n);
        if (checked || game->PictureCards.empty() || !game->PictureCards[0]->Interactable) return;
        checked = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "flash_cards_7a903468.png"));
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        // Each letter card carries, under its letter, a picture of a word it begins: A as in
        // airplane (its blue wings), B as in bear and D as in dog (their brown fur), C as in car (red).
        const std::map<std::string, engine::Color32> keyPicture{{"Letter_A", {0x04, 0x6C, 0xAC}},
                                                                {"Letter_B", {0x84, 0x5C, 0x54}},
                                                                {"Letter_C", {0xD4, 0x04, 0x14}},
                                                                {"Letter_D", {0x84, 0x5C, 0x54}}};
        std::vector<engine::RectInt> letters;
        for (auto& letter : game->LetterCards) {
            const auto rect = engine::testing::ScreenRectOf(letter->GetSceneObject());
            ASSERT_TRUE(rect);
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, letter->GetSceneObject()->Name()));
            const auto& name = letter->GetSceneObject()->Name();
            ASSERT_EQ(keyPicture.count(name), 1u) << name;
            const auto lowerPart = PartOf(*rect, 60.0f / 260, 196.0f / 320, 200.0f / 260, 316.0f / 320);
            EXPECT_GE(PixelsNear(frame, lowerPart, keyPicture.at(name)), 150) << name << " shows its picture under the letter";
            // On its pale disc (the card art's circle about 130, 256 of radius 52).
            EXPECT_TRUE(ShowsPictureOnDisc(frame, PartOf(*rect, 78.0f / 260, 204.0f / 320, 182.0f / 260, 308.0f / 320),
                                           {0xE8, 0xEA, 0xF6}, name));
            EXPECT_TRUE(letter->Flipper()->IsOnFront()) << "turned up";
            EXPECT_LT(rect->x + rect->width, engine::Screen::Width() * 2 / 3) << "the letters stand on the left";
            for (const auto& other : letters) EXPECT_FALSE(engine::testing::Overlap(other, *rect));
            letters.push_back(*rect);
        }
        for (auto& picture : game->PictureCards) {
            const auto rect = engine::testing::ScreenRectOf(picture->GetSceneObject());
            ASSERT_TRUE(rect);
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, picture->GetSceneObject()->Name()));
            EXPECT_GT(rect->x, engine::Screen::Width() / 2) << "the stack stands on the right";
        }
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(completed, 3) << "every picture on its letter";
    ExpectNoSecondFinish();
}

TEST_F(DressUpFlashCardsSampleTest, TheLettersFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("flash_cards_7a903468", 12000); }

TEST_F(DressUpFlashCardsSampleTest, ThePairsFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("flash_cards_80d66d54", 12000); }

// When the task voice has played, the three numbers stand in the top row and the three pictures
// in the bottom row below them: a grid of three columns and two rows; every picture ends on its
// number, each wrong number refusing it first.
TEST_F(DressUpFlashCardsSampleTest, TheNumbersFixtureLaysEveryPictureOnItsNumberToOneFinish)
{
    bool checked = false, listening = false;
    int answers = 0, refusals = 0;
    PlayFixture("flash_cards_24750a89", false, nullptr, 3000, [&] {
        auto* game = NumbersGame::Inst();
        if (!game) return;
        answers = std::max(answers, game->_correctAnswerIndex + 1);
        if (!listening) {
            listening = true;
            for (auto& picture : game->PictureCards)
                picture->InMo->OnBeginSnap.Add([&](GameContents::LessonTemplate::ICheckableAgainst*, bool right) { refusals += !right; });
        }
        if (checked || !game->TaskSoundPlayed) return;
        checked = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "flash_cards_24750a89.png"));
        std::vector<engine::SceneObject*> cards;
        for (auto& number : game->NumberCards) cards.push_back(number->GetSceneObject());
        for (auto& picture : game->PictureCards) cards.push_back(picture->GetSceneObject());
        ExpectAGridOfSix(cards);
        for (auto& number : game->NumberCards)
            for (auto& picture : game->PictureCards)
                EXPECT_GT(engine::testing::ScreenRectOf(number->GetSceneObject())->y,
                          engine::testing::ScreenRectOf(picture->GetSceneObject())->y)
                    << "the numbers above the pictures";
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(answers, 3) << "every picture on its number";
    EXPECT_EQ(refusals, 6) << "each picture refused by both numbers not its own";
    EXPECT_EQ(log->Count("set answer"), 3);
    ExpectNoSecondFinish();
}

TEST_F(DressUpFlashCardsSampleTest, TheNumbersFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("flash_cards_24750a89", 12000); }

// When the house has come into the middle, it stands above the row of three parts, each drawn
// and apart; both pictures are completed, the second only after the first, each right part
// snapping while held and every wrong one refused.
TEST_F(DressUpFlashCardsSampleTest, TheShapesFixtureCompletesBothPicturesToOneFinish)
{
    bool checked = false;
    int tasks = -1, refusals = 0, snappedHeld = 0;
    std::vector<const void*> refusing, snapped;
    PlayFixture("flash_cards_0b1a6174", false, nullptr, 3000, [&] {
        auto* game = ShapesGame::Inst();
        if (!game) return;
        tasks = std::max(tasks, game->_taskIndex);
        for (auto& part : game->_activeShapeMovables) {
            if (!part) continue;
            const void* id = part.Get();
            auto* visual = part->GetSceneObject()->GetComponent<GameContents::QuillonCompany_flash_cards_0b1a6174::ShapeMovableVisual>();
            const bool nowRefusing = visual && !visual->OnIncorrectAnimFinished.empty();
            const bool wasRefusing = std::find(refusing.begin(), refusing.end(), id) != refusing.end();
            if (nowRefusing && !wasRefusing) {
                ++refusals;
                refusing.push_back(id);
            } else if (!nowRefusing && wasRefusing) {
                std::erase(refusing, id);
            }
            if (part->_snapped && std::find(snapped.begin(), snapped.end(), id) == snapped.end()) {
                snapped.push_back(id);
                snappedHeld += part->IsBeingHold();
            }
        }
        // Shot when the house has come and every part lies in its place of the row.
        if (checked || game->_taskIndex != 0 || game->_activeShapeMovables.size() != 3) return;
        for (auto& part : game->_activeShapeMovables)
            if (!part->_selectionAllowed || part->IsBeingHold()) return;
        checked = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "flash_cards_0b1a6174.png"));
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        auto* picture = game->_currentShapeStill.Get();
        ASSERT_TRUE(picture);
        const auto pictureRect = engine::testing::ScreenRectOf(picture->GetSceneObject());
        ASSERT_TRUE(pictureRect);
        EXPECT_TRUE(engine::testing::Shows(frame, *pictureRect, "the house"));
        ASSERT_EQ(game->_activeShapeMovables.size(), 3u);
        std::vector<engine::RectInt> parts;
        for (auto& part : game->_activeShapeMovables) {
            const auto rect = engine::testing::ScreenRectOf(part->GetSceneObject());
            ASSERT_TRUE(rect);
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, part->GetSceneObject()->Name()));
            EXPECT_LT(rect->y + rect->height, pictureRect->y + pictureRect->height / 2) << "the row lies below the picture";
            for (const auto& other : parts) EXPECT_FALSE(engine::testing::Overlap(other, *rect));
            parts.push_back(*rect);
        }
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(tasks, 1) << "the second picture came";
    EXPECT_EQ(refusals, 3) << "two wrong parts on the house, one on the lollipop";
    EXPECT_EQ(snappedHeld, 2) << "each right part snapped while still held";
    EXPECT_EQ(log->Count("task index: "), 2);
    EXPECT_EQ(log->Count("end game"), 1);
    ExpectNoSecondFinish();
}

TEST_F(DressUpFlashCardsSampleTest, TheShapesFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("flash_cards_0b1a6174", 12000); }

} // namespace
} // namespace Velmora::Cli::test
