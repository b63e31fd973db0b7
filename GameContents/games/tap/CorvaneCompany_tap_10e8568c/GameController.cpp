/*
 * Plays a memory game in rounds: pictures on a shelf are turned face down, all but the hidden one
 * turn up again, and the child picks that one among the answer cards. GameController shuffles the
 * pool, picks the hidden picture and plays the voices; Shelf carries the round from Init through
 * Expand, StartMixCards and Collapse to OnClick, then MoveToStart leads to SetUpRound or EndGame.
 * The steps follow one another through waits and callbacks, so a callback that is dropped stops
 * the game.
 */
#include "GameContents/games/tap/CorvaneCompany_tap_10e8568c/GameController.h"

#include "GameContents/kits/counting_kit/Clips.h"
#include "GameContents/kits/counting_kit/TapAnswers.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::CorvaneCompany_tap_10e8568c {

namespace {
constexpr int kShelfMinimum = 5; // the hidden card is one of the first five pictures
constexpr int kAnswers = 3;
} // namespace

void Shelf::Start()
{
    if (auto* start = startPosShelf.Get()) GetTransform()->SetPosition(start->Position());
}

// A missing stop runs the continuation at once instead of moving, so the round goes on.
void Shelf::MoveHeight(engine::Transform* stop, std::function<void()> then)
{
    if (!stop) {
        if (then) then();
        return;
    }
    auto tween = engine::DOMoveY(GetTransform(), stop->Position().y, 0.5f).SetLink(GetSceneObject());
    if (then) tween.OnComplete(std::move(then));
}

void Shelf::Init(const std::vector<Item>& items, const Item& item)
{
    currentItem = item;
    _answers.clear();
    // With five shelf cards and seven pictures, the first five go on the shelf and the last two
    // become wrong answers; a picture with the hidden ID is passed over, since it would be a
    // second right answer.
    for (size_t i = 0; i < items.size(); ++i) {
        if (i < cards.size()) {
            if (auto* card = cards[i].Get()) card->SetItem(items[i]);
        } else if (_answers.size() < 2 && items[i].ID != item.ID) {
            _answers.push_back(items[i]);
        }
    }
    _answers.push_back(item);
    // SetItems empties the list it is given, so it gets a copy and _answers keeps its content.
    auto answers = _answers;
    if (auto* controller = cardController.Get()) controller->SetItems(answers);
    if (auto* game = gameController.Get()) game->PlayApper();
    MoveHeight(defaultPosShelf.Get());
}

engine::Routine Shelf::Expand()
{
    if (auto* game = gameController.Get()) game->PlayApper();
    MoveHeight(targetPosShelf.Get());
    co_await engine::WaitForSeconds{2.0f};
    for (auto& card : cards) {
        if (!card) continue;
        card->TurnBack();
        if (auto* game = gameController.Get()) game->PlayFlip();
        // As long as both halves of a turn, so one card is down before the next starts.
        co_await engine::WaitForSeconds{0.4f};
    }
    co_await StartMixCards();
}

engine::Routine Shelf::StartMixCards()
{
    co_await engine::WaitForSeconds{0.7f};
    for (auto& card : cards) {
        // The hidden picture stays face down and costs no wait.
        if (!card || card->CurrentItem().ID == currentItem.ID) continue;
        if (auto* game = gameController.Get()) game->PlayFlip();
        card->TurnFront();
        co_await engine::WaitForSeconds{0.4f};
    }
    Collapse();
}

void Shelf::Collapse()
{
    if (auto* game = gameController.Get()) game->PlayApper();
    // The answers rise and are listened to only once the shelf is down; the hint is aimed at the
    // answer card that shows the hidden picture.
    MoveHeight(defaultPosShelf.Get(), [this] {
        auto* controller = cardController.Get();
        if (auto* hint = hintController.Get(); hint && controller) {
            for (auto& card : controller->Cards())
                if (card && card->CurrentItem().ID == currentItem.ID) {
                    hint->StartHintTap(card->GetTransform(), [] {});
                    break;
                }
        }
        if (controller) controller->StartRoutine(controller->ShowCards());
        ListenToAnswers(true);
        if (auto* game = gameController.Get()) game->PlayNextTask();
    });
}

void Shelf::ListenToAnswers(bool listen)
{
    auto* controller = cardController.Get();
    if (!controller) return;
    for (auto& card : controller->Cards()) {
        if (!card) continue;
        if (listen) card->OnClick.Add(this, &Shelf::OnClick);
        else card->OnClick.Remove(this, &Shelf::OnClick);
    }
}

void Shelf::OnClick(Card* card)
{
    // Taken off before the feedback so that a second tap cannot count meanwhile. A wrong answer
    // puts the listeners back through PlayWrong's callback; a right one leaves them off until the
    // next Collapse.
    ListenToAnswers(false);
    auto* game = gameController.Get();
    auto* hint = hintController.Get();
    if (card->CurrentItem().ID == currentItem.ID) {
        if (hint) hint->StopHint();
        if (game) game->PlayGet();
        card->Right();
        for (auto& shelved : cards)
            if (shelved && shelved->CurrentItem().ID == card->CurrentItem().ID) shelved->TurnFront();
        if (game) game->PlayFinished([this] { MoveToStart(); });
        else MoveToStart();
        return;
    }
    if (hint) hint->ResetHint();
    card->Wrong();
    if (game) game->PlayWrong([this] { ListenToAnswers(true); });
    else ListenToAnswers(true);
}

void Shelf::MoveToStart()
{
    if (auto* game = gameController.Get()) game->StopRepeat();
    // Counts the rounds left: from 3, the first two right answers leave 2 and 1 and deal again,
    // the third leaves 0 and ends the game.
    --iteration;
    auto next = [this] {
        if (auto* controller = cardController.Get()) controller->StartRoutine(controller->HideCards());
        if (auto* game = gameController.Get()) game->PlayApper();
        MoveHeight(startPosShelf.Get(), [this] {
            auto* game = gameController.Get();
            if (!game) return;
            if (iteration < 1) game->EndGame();
            else game->StartRoutine(game->SetUpRound());
        });
    };
    if (auto* game = gameController.Get()) game->PlayCompliment(next);
    else next();
}

void GameController::Start()
{
    auto* shelfPart = shelf.Get();
    const size_t shelfCards = shelfPart ? shelfPart->cards.size() : 0;
    const size_t answers = shelfPart && shelfPart->cardController ? shelfPart->cardController->Cards().size() : 0;
    // The hidden picture is drawn from the first five, which must all be on the shelf, and two
    // more serve as wrong answers: 5 shelf cards need at least 7 pictures.
    if (!shelfPart || shelfCards < size_t(kShelfMinimum) || items.size() < shelfCards + 2 || answers != size_t(kAnswers)) {
        // A round could not be dealt: the end voice and the finish, so the shell is not left waiting.
        engine::Log::Error("[GameController] the scene cannot deal a round (" + std::to_string(shelfCards) +
                           " shelf cards, " + std::to_string(items.size()) + " pictures, " + std::to_string(answers) +
                           " answer cards; at least 5, cards + 2 and exactly 3); the game ends");
        _canDeal = false;
        EndGame();
        return;
    }
    StartRoutine(SetUpRound());
}

void GameController::OnDestroy()
{
    _repeat.Unsubscribe();
}

engine::Routine GameController::SetUpRound()
{
    ++_rounds;
    std::vector<Item> round;
    for (size_t i = 0; i < items.size(); ++i) {
        // Each place swaps with itself or a later one, so no entry is dealt twice; the pool itself
        // is reordered, and the next round shuffles on from there.
        const size_t j = size_t(engine::Random::Range(int(i), int(items.size())));
        std::swap(items[i], items[j]);
        round.push_back(items[i]);
    }
    const Item hidden = round[size_t(engine::Random::Range(0, kShelfMinimum))];
    shelf->Init(round, hidden);
    co_await engine::WaitForSeconds{1.0f};
    PlaySound(intro, true, [this] {
        GameEventManager::TriggerHideButtonRepetition();
        if (auto* s = shelf.Get()) s->StartRoutine(s->Expand());
    });
}

void GameController::PlaySound(const engine::AudioClipPtr& clip, bool showMegafone, std::function<void()> callback)
{
    // Every wait is the clip's own length, whether or not a later sound cuts it.
    if (auto* audio = audioController.Get()) audio->PlaySound(clip);
    // The callback hangs on this timed routine and not on the audio source, so a missing audio
    // controller silences the voice without halting the round.
    StartRoutine(CountingKit::VoiceRoutine(CountingKit::LengthOf(clip), showMegafone, std::move(callback)));
}

void GameController::PlayNextTask()
{
    _repeat.Unsubscribe();
    PlaySound(introMix, true, [this] { _repeat.Subscribe(); });
}

void GameController::PlayCompliment(std::function<void()> callback)
{
    engine::AudioClipPtr clip;
    // Without compliments the clip stays empty, but the callback is still handed on so that the
    // shelf can leave.
    if (!compliments.empty()) clip = compliments[size_t(engine::Random::Range(0, int(compliments.size())))];
    PlaySound(clip, false, std::move(callback));
}

void GameController::EndGame()
{
    // Reached after the last round and from a Start that cannot deal; the finish waits for the end
    // voice's time.
    PlaySound(outro, true, [] { GameEventManager::TriggerFinish(); });
}

} // namespace GameContents::CorvaneCompany_tap_10e8568c
