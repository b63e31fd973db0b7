/*
 * Runs a round of the pairs game as a chain of coroutines. Start leads to a shuffled deck, then
 * the album, then the second intro and the deal side by side; the board opens when the intro's
 * length has passed. Comparing a pair locks the board, and the end of its animation, right or
 * wrong, opens it again. Found pairs are counted after they have vanished, and the last one starts
 * the ending, which waits for album, voice and delay before it reports the finish.
 */
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_80d66d54/CardGame.h"

#include "GameContents/kits/flash_cards_base/RepetitionPress.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

namespace GameContents::QuillonCompany_flash_cards_80d66d54 {

using LessonTemplate::FlipTwoController;
using LessonTemplate::HintsManager;
using LessonTemplate::IFlippable;
using LessonTemplate::SoundManager;
using LessonTemplate::Sounds;
using LessonTemplate::VoiceOver;

namespace {
HintsManager* Hints() { return HintsManager::Inst(); }
} // namespace

void CardGame::Start()
{
    ListenToRepeat();
    if (!Se) engine::Log::Error("Settings is missing");
    engine::Canvas::ForceUpdateCanvases();
    StartRoutine(StartGameCrtn());
    // The timer stays paused until PlayTaskAfterIntroCrntAndStartGame has let the task voice end.
    if (auto* hints = Hints()) hints->PauseHintTimer();
}

void CardGame::OnRepetitionClickHandler() { FlashCardsBase::PressRepetition(_repetitionButtonLocked); }

void CardGame::InitializeCards()
{
    CardsList.clear();
    // Puts a source and one copy of it in the list, so 3 sources give 6 cards; a null source adds
    // nothing. The copy keeps the source's letter type, which makes the two a pair.
    for (auto& source : _cardsOriList) {
        auto* card = source.Get();
        if (!card) continue;
        auto* copyObj = engine::Instantiate(card->GetSceneObject());
        auto* copy = copyObj ? copyObj->GetComponent<Card>() : nullptr;
        CardsList.emplace_back(card);
        if (copy) {
            CardsList.emplace_back(copy);
            if (_transForParents) copyObj->GetTransform()->SetParent(_transForParents.Get(), false);
            copyObj->SetActive(false);
        }
        card->GetSceneObject()->SetActive(false);
    }
    // The shuffled order is also the order of the deal, and the order in which GetHintPositions
    // looks for a pair.
    LessonTemplate::ExtensionMethods::Shuffle(CardsList);
}

void CardGame::SetAllInteractable(bool isTrue)
{
    if (auto* flips = FlipTwoController::Inst()) flips->SetIntaractableAllFlippables(isTrue);
}

engine::Routine CardGame::StartGameCrtn()
{
    InitializeCards();
    std::vector<engine::Transform*> transforms;
    std::vector<IFlippable*> flippables;
    for (auto& card : CardsList) {
        transforms.push_back(card->GetTransform());
        flippables.push_back(card.Get());
    }
    // The controller gets the cards first, because the lock on the next line goes through it.
    if (auto* flips = FlipTwoController::Inst()) flips->SetMe(flippables, this);
    SetAllInteractable(false);
    for (auto& card : CardsList)
        if (auto* flipper = card->Flipper()) flipper->FlipOnBackInstant();

    // Shared, because the callback and this routine both hold the flag and either may outlive the
    // other.
    auto waiting = std::make_shared<bool>(true);
    if (auto* album = _albumDemo.Get()) {
        album->StartShowInitialDemo([waiting] { *waiting = false; });
        while (*waiting) co_await engine::NextFrame{};
    }

    auto intro2 = Sounds::Specific() ? Sounds::Specific()->intro2 : nullptr;
    if (auto* voice = VoiceOver::Inst()) {
        voice->ShowHintButtonAfterMegaphone = false;
        voice->PlayInterruptableSound(intro2, true, false, true, {});
    }
    // Not awaited: intro and deal run in parallel, so the opening of the board depends on the
    // intro's length and not on the deal.
    StartRoutine(PlayTaskAfterIntroCrntAndStartGame(intro2));

    if (auto* deal = _lineAppearDemo.Get()) {
        *waiting = true;
        deal->_commonStartTrans = Layout ? static_cast<engine::Transform*>(Layout->BottomOutScreen.Get()) : nullptr;
        deal->_transformsList.assign(transforms.begin(), transforms.end());
        deal->_demoFinishCallback = [waiting] { *waiting = false; };
        deal->StartRoutine(deal->AppearAll());
        while (*waiting) co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{Se ? Se->_initialAllCardsHideTimeout : 0.0f};

    // Counts the cards that have turned face down. A card without a flipper counts at once, since
    // no callback will come for it and the loop below would never end.
    auto turned = std::make_shared<int>(0);
    for (auto& card : CardsList) {
        if (auto* flipper = card->Flipper())
            flipper->FlipOnBack([turned] { ++*turned; });
        else
            ++*turned;
    }
    const int count = int(CardsList.size());
    while (*turned < count) co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}

engine::Routine CardGame::PlayTaskAfterIntroCrntAndStartGame(engine::AudioClipPtr intro)
{
    co_await engine::WaitForSeconds{engine::ClipSeconds(intro)};
    if (auto* flips = FlipTwoController::Inst()) flips->SetListenToFlips(true);
    SetAllInteractable(true);
    auto task = Sounds::Specific() ? Sounds::Specific()->_task : nullptr;
    if (auto* voice = VoiceOver::Inst()) {
        voice->ShowHintButtonAfterMegaphone = true;
        voice->PlayInterruptableSound(task, true, false, false, {});
    }
    co_await engine::WaitForSeconds{engine::ClipSeconds(task)};
    // Set only after the task's full length; before that AskHintTimerReset ignores taps.
    _taskSoundPlayed = true;
    if (auto* hints = Hints()) hints->UnpauseHintTimer();
}

void CardGame::AskHintTimerReset()
{
    if (!_taskSoundPlayed || _lockHintManipulations) return;
    if (auto* hints = Hints()) hints->ResetHintTimer();
}

bool CardGame::CompareTwo(IFlippable* a, IFlippable* b)
{
    // Locked before the result is known, so that no third card is tapped while the pair is shown;
    // ShowCorrect and IncorrectCrtn unlock the board when their animations are done.
    SetAllInteractable(false);
    auto* first = dynamic_cast<Card*>(a);
    auto* second = dynamic_cast<Card*>(b);
    if (!first || !second) return false;
    if (first->GetLetterType() == second->GetLetterType()) {
        ShowCorrect(first, second);
        return true;
    }
    ShowIncorrect(first, second);
    return false;
}

void CardGame::ShowCorrect(Card* a, Card* b)
{
    if (auto* hints = Hints()) {
        hints->HideHintBeingShown(nullptr);
        hints->ResetHintTimerAndPause();
    }
    if (Sounds::General()) SoundManager::Play(Sounds::General()->Approve());
    // The count rises only after the pair has vanished, hence the + 1: with 3 sources the last
    // pair comes at count 2, and 2 + 1 >= 3 interrupts the voice.
    if (_currentMatchCount + 1 >= int(_cardsOriList.size()))
        if (auto* voice = VoiceOver::Inst()) voice->InterruptSoundHard(true, true);
    a->ShowAsCorrect({});
    engine::Ref<CardGame> self = this;
    // Only the second card reports back, as both animations start together with the same settings.
    // The count comes last, because EndGameCrt pauses the hint timer and a later unpause could
    // undo that.
    b->ShowAsCorrect([self] {
        auto* game = self.Get();
        if (!game) return;
        game->SetAllInteractable(true);
        if (auto* hints = Hints()) hints->UnpauseHintTimer();
        game->CheckIncrementEndGame();
    });
}

void CardGame::ShowIncorrect(Card* a, Card* b)
{
    if (Sounds::General()) SoundManager::Play(Sounds::General()->Disapprove());
    StartRoutine(IncorrectCrtn(a, b));
}

// The cards come as Refs because they may be gone after the wait. The callback of the second one's
// turn unlocks the board, so taps stay blocked until it lies face down.
engine::Routine CardGame::IncorrectCrtn(engine::Ref<Card> a, engine::Ref<Card> b)
{
    co_await engine::WaitForSeconds{Se ? Se->_incorrectShowTime : 0.0f};
    if (auto* card = a.Get())
        if (auto* flipper = card->Flipper()) flipper->FlipOnBack({});
    engine::Ref<CardGame> self = this;
    if (auto* card = b.Get())
        if (auto* flipper = card->Flipper()) flipper->FlipOnBack([self] {
            if (auto* game = self.Get()) game->SetAllInteractable(true);
        });
}

void CardGame::CheckIncrementEndGame()
{
    ++_currentMatchCount;
    if (_currentMatchCount == int(_cardsOriList.size())) StartRoutine(EndGameCrt());
}

engine::Routine CardGame::EndGameCrt()
{
    auto albumDone = std::make_shared<bool>(false);
    auto voiceDone = std::make_shared<bool>(false);
    if (auto* album = _albumDemo.Get())
        album->StartRoutine(album->AlbumReturnWithCardsCrtn([albumDone] { *albumDone = true; }));
    else
        *albumDone = true;
    // From here on a repetition press is passed on as locked, so it does not talk over the end
    // voice.
    _repetitionButtonLocked = true;
    engine::Log::Info("end game");
    if (auto* hints = Hints()) hints->PauseHintTimer();
    auto end = Sounds::Specific() ? Sounds::Specific()->_end : nullptr;
    if (auto* voice = VoiceOver::Inst()) {
        voice->ShowHintButtonAfterMegaphone = false;
        voice->PlayInterruptableSound(end, true, false, false, [voiceDone] { *voiceDone = true; });
    } else {
        *voiceDone = true;
    }
    // The delay is a minimum: with a 2 s delay and a 1 s voice the finish comes no earlier than 2
    // s, and later if the album is still returning.
    co_await engine::WaitForSeconds{Se ? Se->_initialEndGameDelay : 0.0f};
    while (!*albumDone || !*voiceDone) co_await engine::NextFrame{};
    GameEventManager::TriggerFinish();
}

bool CardGame::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    objectOnHint = nullptr;
    auto planar = [](Card* c) {
        const auto p = c->GetTransform()->Position();
        return engine::Vector2{p.x, p.y};
    };
    auto active = [](const engine::Ref<Card>& c) { return c && c->GetSceneObject()->ActiveInHierarchy(); };
    for (auto& card : CardsList) {
        // The first face-up card decides: the hint is a single spot, its partner's place, with
        // start and end equal.
        if (!active(card) || !card->Flipper() || !card->Flipper()->IsOnFront()) continue;
        for (auto& other : CardsList)
            if (other && other.Get() != card.Get() && other->GetLetterType() == card->GetLetterType()) {
                startPos = endPos = planar(other.Get());
                return true;
            }
        return false;
    }
    for (std::size_t i = 0; i < CardsList.size(); ++i) {
        if (!active(CardsList[i])) continue;
        // Types 0, 1, 1, 0 all face down give card 0 as start and card 3 as end; once the 0s are
        // gone, cards 1 and 2.
        for (std::size_t j = i + 1; j < CardsList.size(); ++j)
            if (active(CardsList[j]) && CardsList[j]->GetLetterType() == CardsList[i]->GetLetterType()) {
                startPos = planar(CardsList[i].Get());
                endPos = planar(CardsList[j].Get());
                return true;
            }
        // The first active card has no partner left: no hint fits.
        return false;
    }
    return false;
}

} // namespace GameContents::QuillonCompany_flash_cards_80d66d54
