// The pairs game on a scene made in code: the album's opening, the deal into the grid, pairs
// turned by taps (found, wrong, the board's lock), the hint's targets, the repetition press and
// its locks, and the one finish after the last pair.
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_80d66d54/CardGame.h"
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_80d66d54/Register.h"

#include "GameContents/kits/lesson_template/testing/CanvasGameTest.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

namespace GameContents::QuillonCompany_flash_cards_80d66d54::test {
namespace {

using namespace LessonTemplate;

// The deal copies the cards through their registered fields.
class PairsGameTest : public LessonTemplate::testing::ModuleCanvasTest {
protected:
    PairsGameTest() : ModuleCanvasTest(&QuillonCompany_flash_cards_80d66d54::Register) {}

    // `pairs` source cards of letter types 0, 1, ... dealt into a grid of `pairs` x 2; the
    // intro 0.5 s (the deal is expected to last longer), the task 1 s, the end voice 1 s.
    void MakeGame(int pairs, bool album = true, float intro2 = 4.0f)
    {
        MakeStage();

        auto* sys = engine::SceneObject::Create("Systems");
        // Built inactive and switched on at the end of MakeGame, so the components wake up with
        // their fields already set.
        sys->SetActive(false);
        auto* sounds = sys->AddComponent<Sounds>();
        sounds->G = std::make_shared<SoundsGen>();
        sounds->G->_approve = Clip("approve", 0.2f);
        sounds->G->_disapprove = Clip("disapprove", 0.2f);
        sounds->S = std::make_shared<SoundsSpec>();
        sounds->S->intro = Clip("intro", 0.5f);
        // The board opens when this clip's length has passed, so the default of 4 s leaves the
        // deal, the 1 s face-up time and the turning down room to finish first.
        sounds->S->intro2 = Clip("intro2", intro2);
        sounds->S->_task = Clip("task", 1.0f);
        sounds->S->_end = Clip("end", 1.0f);
        voice = sys->AddComponent<VoiceOver>();
        voice->_handlesRepetitionClick = false;
        voice->_repetitionSound = Clip("repeat", 1.0f);
        auto* flipSettings = sys->AddComponent<CardFlipSettings>();
        auto entry = std::make_shared<FlipSettings>();
        entry->_rotateTime = 0.1f;
        entry->_rotateX = 0;
        entry->_scaleX = 0;
        entry->_flipSound = Clip("flip", 0.1f);
        flipSettings->_settingsList = {entry};
        flips = sys->AddComponent<FlipTwoController>();
        flips->_registerAtFlipStart = true;
        auto* settings = sys->AddComponent<Settings>();
        settings->CardSettings = std::make_shared<SettingsCard>();
        // With these values a found card grows to 1.2 times its size in 0.2 s and is gone after
        // another 0.2 s, so a pair takes 0.4 s to vanish once it is judged.
        settings->CardSettings->_zoomPerc = 1.2f;
        settings->CardSettings->_zoomInTime = 0.2f;
        settings->CardSettings->_zoomOutTime = 0.2f;
        hints = sys->AddComponent<HintsManager>();
        hints->_hintTimeOut = 5;
        auto* handObj = Rect("Hand", nullptr, {0, 0}, {50, 50})->GetSceneObject();
        hand = handObj->AddComponent<HintObject>();
        hand->_moveSpeed = 2000;
        hand->_singleTapInPlace = true;
        hints->_hintObject = hand;

        auto* layout = Rect("Layout", nullptr, {960, 540}, {10, 10})->GetSceneObject()->AddComponent<Layout>();
        // Lies 300 below the screen's lower edge; the deal test checks that a card starts at a
        // negative y.
        layout->BottomOutScreen = Rect("Bottom", nullptr, {960, -300}, {10, 10});

        auto* gridObj = Rect("Grid", nullptr, {960, 540}, {800, 600})->GetSceneObject();
        gridObj->SetActive(false);
        grid = gridObj->AddComponent<GridHelper>();
        grid->width = pairs;
        grid->height = 2;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < pairs; ++x) {
                // Cells go in row by row from the top: with 2 pairs the columns are at x 600 and
                // 900 and the rows at y 700 and 350, so index 3 is the cell at (900, 350).
                auto* cell = Rect("Cell" + std::to_string(x) + "_" + std::to_string(y), gridObj->GetTransform(),
                                  {600.0f + 300.0f * float(x), 700.0f - 350.0f * float(y)}, {200, 300});
                grid->_gridCells.emplace_back(cell->GetSceneObject()->AddComponent<GridCellHelper>());
            }
        gridObj->SetActive(true);
        deal = Rect("Deal", nullptr, {0, 0}, {10, 10})->GetSceneObject()->AddComponent<LSAppearDemo>();
        deal->_playAppearSound = false;
        deal->_grid = grid;
        // Must match the grid and the deck: as many columns as pairs, by 2 rows, give one cell for
        // each dealt card.
        deal->_horizontalCount = pairs;
        deal->_verticalCount = 2;
        deal->Se = std::make_shared<SettingsLineAppearDemo>();
        deal->Se->_delayInLine = 0.1f;
        deal->Se->_delayBetweenLines = 0.2f;
        deal->Se->_moveTime = 0.3f;

        auto* gameObj = Rect("Game", nullptr, {0, 0}, {10, 10})->GetSceneObject();
        // Inactive until the cards and the album are attached, because the game's Start leads to
        // code that reads _cardsOriList and _albumDemo.
        gameObj->SetActive(false);
        game = gameObj->AddComponent<CardGame>();
        game->Se = std::make_shared<SettingsGame>();
        game->Se->_incorrectShowTime = 1.0f;
        // Longer than the 1 s end voice, so the voice alone cannot set the time of the finish.
        game->Se->_initialEndGameDelay = 2.0f;
        game->Se->_initialAllCardsHideTimeout = 1.0f;
        game->Layout = layout;
        game->_lineAppearDemo = deal;
        game->_transForParents = Rect("Cards", nullptr, {0, 0}, {10, 10});
        // Makes only the sources; CardGame adds a copy of each when it starts, so the deck has
        // twice as many cards.
        for (int i = 0; i < pairs; ++i) {
            auto* cardObj = Rect("Card" + std::to_string(i), game->_transForParents.Get(), {0, 0}, {200, 300})->GetSceneObject();
            auto* front = Rect("Front", cardObj->GetTransform(), {0, 0}, {200, 300})->GetSceneObject()->AddComponent<engine::Image>();
            auto* back = Rect("Back", cardObj->GetTransform(), {0, 0}, {200, 300})->GetSceneObject()->AddComponent<engine::Image>();
            auto* flipper = cardObj->AddComponent<CardFlipperV>();
            flipper->_frontImg = front;
            flipper->_backImg = back;
            flipper->_tellsCardOnFlipStart = true;
            flipper->_pairsSoundRule = true;
            auto* card = cardObj->AddComponent<Card>();
            // Set before the game starts, because Instantiate copies the card with what its fields
            // hold at that time.
            card->MyFlipper = flipper;
            // A different type for each source, so a type belongs to exactly two cards and OfType
            // returns one pair.
            card->_letterType = LetterType(i);
            game->_cardsOriList.emplace_back(card);
        }
        if (album) {
            auto* demo = Rect("AlbumDemo", nullptr, {0, 0}, {10, 10})->GetSceneObject();
            // Switched on only after its settings and cards are in place, and still before the
            // game that plays it starts.
            demo->SetActive(false);
            albumDemo = demo->AddComponent<AlbumDemo>();
            auto* albumRt = Rect("Album", nullptr, {960, 540}, {600, 400});
            albumDemo->_albumTrans = albumRt;
            albumDemo->_albumHideTrans = Rect("AlbumHide", nullptr, {1800, 1000}, {10, 10});
            albumDemo->_albumShowTrans = Rect("AlbumShow", nullptr, {960, 540}, {10, 10});
            // Children of the album, placed side by side at x 900 and 1020, so they move along
            // with it.
            for (int i = 0; i < 2; ++i)
                albumDemo->_cardTransList.emplace_back(Rect("AlbumCard" + std::to_string(i), albumRt, {900.0f + 120.0f * float(i), 540}, {100, 140}));
            albumDemo->_layout = layout;
            albumDemo->Se = std::make_shared<SettingsAlbum>();
            albumDemo->Se->_zoomTime = 0.3f;
            albumDemo->Se->_fallDelayTime = 0.2f;
            albumDemo->Se->_fallDelayBetweenCards = 0.1f;
            albumDemo->Se->_fallTime = 0.5f;
            game->_albumDemo = albumDemo;
            demo->SetActive(true);
        }
        // The systems come first, so CardGame and the cards find the singletons when they start.
        sys->SetActive(true);
        gameObj->SetActive(true);
    }

    // The album (0.5 s zoom and falls, 0.5 s intro, 0.3 s away) and the deal, then the hide.
    void UntilPlay() { Seconds(9.0f); }

    // Gives the cards of one type in the shuffled order of CardsList, so index 0 may be the source
    // or its copy.
    std::vector<Card*> OfType(int type) const
    {
        std::vector<Card*> out;
        for (auto& c : game->CardsList)
            if (int(c->GetLetterType()) == type) out.push_back(c.Get());
        return out;
    }
    static CardFlipperV* FlipperOf(Card* c) { return c->MyFlipper.Get(); }
    int ActiveCards() const
    {
        return int(std::count_if(game->CardsList.begin(), game->CardsList.end(),
                                 [](const engine::Ref<Card>& c) { return c && c->GetSceneObject()->ActiveSelf(); }));
    }

    // Raw pointers to objects that live in the scene, filled by MakeGame; albumDemo stays null
    // when a test asks for no album.
    VoiceOver* voice = nullptr;
    FlipTwoController* flips = nullptr;
    HintsManager* hints = nullptr;
    HintObject* hand = nullptr;
    GridHelper* grid = nullptr;
    LSAppearDemo* deal = nullptr;
    AlbumDemo* albumDemo = nullptr;
    CardGame* game = nullptr;
};

TEST_F(PairsGameTest, EveryPairFoundFinishesOnceAfterTheAlbumAndTheEndVoice)
{
    MakeGame(3);
    Step();
    ASSERT_EQ(game->CardsList.size(), 6u) << "two cards a pair";
    UntilPlay();
    EXPECT_EQ(ActiveCards(), 6);
    for (auto& c : game->CardsList) EXPECT_FALSE(c->Flipper()->IsOnFront()) << "all turned face down after the deal";
    // The task voice has ended by now: about 1.3 s of album, 4 s of intro and 1 s of task make 6.3
    // s, well inside the 9 s of UntilPlay.
    EXPECT_TRUE(game->TaskSoundPlayed());
    for (int type = 0; type < 3; ++type) {
        auto pair = OfType(type);
        ASSERT_EQ(pair.size(), 2u);
        FlipperOf(pair[0])->FlipButton();
        FlipperOf(pair[1])->FlipButton();
        // Covers the turn, the 0.4 s of vanishing and the unlocking; the next pair's taps would be
        // ignored on a board that is still locked.
        Seconds(1.0f);
        EXPECT_FALSE(pair[0]->GetSceneObject()->ActiveSelf()) << "a found pair vanishes";
        EXPECT_FALSE(pair[1]->GetSceneObject()->ActiveSelf());
    }
    EXPECT_TRUE(game->RepetitionButtonLocked());
    EXPECT_EQ(hub->Count("finish"), 0) << "the end waits its delay";
    // Swelling and shrinking take 0.4 s, so at most 0.6 s of the last pair's second belong to the
    // ending. With 1.2 s more that is 1.8 s, still short of the 2 s delay.
    Seconds(1.2f);
    EXPECT_EQ(hub->Count("finish"), 0) << "2 s after the end began";
    Seconds(0.6f);
    EXPECT_EQ(hub->Count("finish"), 1);
    // Runs on to catch a second finish event.
    Seconds(2.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(albumDemo->_albumTrans->GetSceneObject()->ActiveSelf()) << "the album came back and stays";
}

TEST_F(PairsGameTest, TheDealFliesEachCardUpFromItsColumnIntoItsCellAndTurnsItOnLanding)
{
    MakeGame(2, false);
    Step();
    // Picked by its place in CardsList, because the shuffle leaves the type at that place unknown.
    auto* first = game->CardsList[0].Get();
    EXPECT_LT(first->GetTransform()->Position().y, 0.0f) << "rises from below the screen";
    EXPECT_FLOAT_EQ(first->GetTransform()->Position().x, 600.0f) << "below its own column";
    EXPECT_FALSE(first->Flipper()->IsOnFront());
    // The flight takes 0.3 s: at about 0.25 s the card is still in the air, and at about 0.35 s it
    // has landed.
    Seconds(0.25f);
    EXPECT_FALSE(first->Flipper()->IsOnFront()) << "turned only when it lands";
    Seconds(0.1f);
    EXPECT_TRUE(first->Flipper()->IsOnFront());
    Seconds(1.5f);
    for (int k = 0; k < 4; ++k) {
        auto* cell = grid->GetGridRtByIndex(k);
        EXPECT_EQ(At(game->CardsList[size_t(k)].Get()), At(cell)) << "card " << k << " in cell (k mod W, k div W)";
    }
}

TEST_F(PairsGameTest, TwoQuickTapsLockTheBoardAndAWrongPairTurnsBackAfterItsTime)
{
    MakeGame(2, false);
    UntilPlay();
    // a and b have different types, so they are a wrong pair. c stays untouched and shows the
    // state of the board, since a face-up card is made untappable for a reason of its own.
    auto a = OfType(0)[0];
    auto b = OfType(1)[0];
    auto c = OfType(1)[1];
    FlipperOf(a)->FlipButton();
    FlipperOf(b)->FlipButton();
    // No time has passed since the taps, so the lock must come with the start of the second turn
    // and not with its end.
    EXPECT_FALSE(FlipperOf(c)->Interactable()) << "the second card's start locks the whole board";
    Seconds(0.5f);
    EXPECT_TRUE(a->Flipper()->IsOnFront());
    EXPECT_TRUE(b->Flipper()->IsOnFront());
    // Now 1.3 s after the taps: the 1 s show time has passed and a no longer counts as face up,
    // but the board opens only from the callback of b's turn.
    Seconds(0.8f);
    EXPECT_FALSE(a->Flipper()->IsOnFront()) << "back after the wrong pair's show time";
    EXPECT_FALSE(FlipperOf(c)->Interactable()) << "tappable again only once the second has turned back";
    Seconds(0.5f);
    EXPECT_TRUE(FlipperOf(c)->Interactable());
    EXPECT_EQ(ActiveCards(), 4);
}

TEST_F(PairsGameTest, ASingleFaceUpCardCannotBeTurnedBackByATap)
{
    MakeGame(2, false);
    UntilPlay();
    auto a = OfType(0)[0];
    FlipperOf(a)->FlipButton();
    // The turn has to finish first, because BeenFlippedOnFront is what makes the card untappable.
    Seconds(0.5f);
    ASSERT_TRUE(a->Flipper()->IsOnFront());
    FlipperOf(a)->FlipButton();
    Seconds(0.5f);
    EXPECT_TRUE(a->Flipper()->IsOnFront());
}

TEST_F(PairsGameTest, TheHintTapsThePartnerOfAFaceUpCardOrJoinsTheFirstPair)
{
    MakeGame(2, false);
    UntilPlay();
    engine::Vector2 s, e;
    engine::SceneObject* on = nullptr;
    // Nothing is face up yet, so the hint runs between the first card of the list and its partner.
    ASSERT_TRUE(game->GetHintPositions(s, e, on));
    auto* first = game->CardsList[0].Get();
    auto* partner = OfType(int(first->GetLetterType()))[OfType(int(first->GetLetterType()))[0] == first ? 1 : 0];
    EXPECT_EQ(s, At(first));
    EXPECT_EQ(e, At(partner));
    auto* up = OfType(1)[1];
    FlipperOf(up)->FlipButton();
    // Asked without a step in between: the card already counts as face up when its turn begins.
    ASSERT_TRUE(game->GetHintPositions(s, e, on));
    EXPECT_EQ(s, e) << "one tap in place";
    EXPECT_EQ(s, At(OfType(1)[0]));
}

TEST_F(PairsGameTest, TheRepetitionPressAndKeyGAreIgnoredWhileTheirVoicePlaysAndAtTheEnd)
{
    MakeGame(1, false);
    UntilPlay();
    // A baseline, because voices before this point may have raised the count as well.
    const int shown = hub->Count("showMegafone");
    engine::InputSimulator::KeyDown(engine::KeyCode::G);
    Step();
    engine::InputSimulator::KeyUp(engine::KeyCode::G);
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), shown + 1) << "G plays the repetition voice";
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), shown + 1) << "ignored while it plays";
    // Outlasts the 1 s repeat clip, after which the press works again.
    Seconds(1.2f);
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing);
    EXPECT_TRUE(voice->RepetitionIconIsShown());
    // The only pair of this game, so finding it goes straight to the ending and its lock.
    auto pair = OfType(0);
    FlipperOf(pair[0])->FlipButton();
    FlipperOf(pair[1])->FlipButton();
    Seconds(1.0f);
    ASSERT_TRUE(game->RepetitionButtonLocked());
    const int atEnd = hub->Count("showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), atEnd) << "ignored at the end";
    // The ignored press must not hold up the ending: 3 s cover its 2 s delay.
    Seconds(3.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// A lesson scene with its Sounds (music `music`) and a sound manager made as a document makes it
// (`type`), on a root object of its own with its music source.
engine::Registry::SceneBuilder LessonScene(const std::string& type, const std::string& music)
{
    // type and music are captured by copy, because the builder runs after LessonScene has
    // returned.
    return [type, music](engine::Scene&) {
        auto* sys = engine::SceneObject::Create("Systems");
        sys->SetActive(false);
        auto* sounds = sys->AddComponent<Sounds>();
        sounds->G = std::make_shared<SoundsGen>();
        sounds->G->_gameMusic = engine::AudioClip::Create(music, 60000, 1, 1000);
        auto* obj = engine::SceneObject::Create("SoundManager");
        obj->SetActive(false);
        auto* source = obj->AddComponent<engine::AudioSource>();
        // Made by its registered name, so the scene gets the class registered under that name; the
        // cast gives null for a component of another kind.
        auto* manager = dynamic_cast<LessonTemplate::SoundManager*>(engine::Engine::Current().GetRegistry().CreateComponent(type, *obj));
        ASSERT_TRUE(manager);
        // Given while the object is inactive, so the manager has its source when it wakes.
        manager->_musicSource = source;
        obj->SetActive(true);
        sys->SetActive(true);
    };
}

// The pairs game's sound manager outlives its scene and stays registered. Its music is the
// lesson's: it stops when the lesson's scene goes, so the menu after it is not played over, and
// a later pairs lesson's manager gives way to it, which then plays that lesson's music. Another
// lesson module's manager finds it gone out of its way.
TEST_F(PairsGameTest, TheSoundManagerOutlivesItsSceneAndItsMusicEndsWithItsLesson)
{
    const std::string pairs = kTypePrefix + ".SoundManager";
    // Single mode replaces the current scene, which is how a lesson ends here, and the extra steps
    // let the new objects start before the checks. A failed ASSERT inside leaves only this lambda,
    // not the test.
    auto load = [&](const std::string& name, engine::Registry::SceneBuilder builder) {
        auto op = engine::SceneManager::LoadSceneFromBuilder(name, std::move(builder), engine::LoadSceneMode::Single);
        ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }, 10));
        Step(2);
    };
    load("Lesson1", LessonScene(pairs, "music1"));
    // A Ref and not a pointer, so that the later checks can see whether the manager has been
    // destroyed.
    engine::Ref<LessonTemplate::SoundManager> kept = LessonTemplate::SoundManager::instance();
    ASSERT_TRUE(kept);
    ASSERT_TRUE(kept->_musicSource);
    EXPECT_TRUE(kept->_musicSource->IsPlaying());
    EXPECT_EQ(kept->_musicSource->Clip()->Name(), "music1");

    // The menu builds neither Sounds nor a sound manager, so a manager found afterwards must be
    // the kept one.
    load("Menu", [](engine::Scene&) { engine::SceneObject::Create("MenuCanvas"); });
    ASSERT_TRUE(kept) << "it outlives its lesson";
    EXPECT_EQ(LessonTemplate::SoundManager::instance(), kept.Get()) << "and stays registered";
    EXPECT_FALSE(kept->_musicSource->IsPlaying()) << "the menu is not played over";

    // This scene builds a manager of its own; a count of one with the same instance shows that the
    // newcomer was removed.
    load("Lesson2", LessonScene(pairs, "music2"));
    EXPECT_EQ(LessonTemplate::SoundManager::instance(), kept.Get());
    EXPECT_EQ(int(engine::SceneObject::FindObjectsOfType<LessonTemplate::SoundManager>().size()), 1)
        << "the later one gave way";
    EXPECT_TRUE(kept->_musicSource->IsPlaying());
    EXPECT_EQ(kept->_musicSource->Clip()->Name(), "music2");

    // Uses a type name without this module's prefix, which is what makes it another module's
    // manager.
    load("OtherLesson", LessonScene("LessonTemplate.SoundManager", "music3"));
    EXPECT_FALSE(kept) << "another module's lesson: the kept one stepped aside";
    auto* other = LessonTemplate::SoundManager::instance();
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->_musicSource->IsPlaying());
    EXPECT_EQ(other->_musicSource->Clip()->Name(), "music3");
}

} // namespace
} // namespace GameContents::QuillonCompany_flash_cards_80d66d54::test
