/*
 * Deals every card template twice into a shuffled grid, shows the cards, turns them face down and
 * lets the player look for pairs. A card's flipper reports to Card, which passes the turn on to
 * CardGame; the second face-up card starts a routine that either removes the pair or turns both
 * back. InteractionAllowed, the list of face-up cards and the count of found pairs are shared by
 * these routines, the flip callbacks and the hint. The deal has to give the cards their cells
 * before the opening demo, the bursts or the hint can use them.
 */
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_416afefb/MemoryGame.h"

#include "GameContents/kits/flash_cards_base/RepetitionPress.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::QuillonCompany_flash_cards_416afefb {

using LessonTemplate::HintsManager;
using LessonTemplate::SoundManager;
using LessonTemplate::VoiceOver;

namespace {
// Sounds are skipped when no sound manager is registered.
void PlaySound(const engine::AudioClipPtr& clip)
{
    if (auto* manager = SoundManager::instance()) manager->PlaySound(clip);
}
// Takes the world position and drops z, which is how hints and bursts get their points.
engine::Vector2 Planar(const engine::Transform* t)
{
    const auto p = t->Position();
    return {p.x, p.y};
}
} // namespace

// --- Card ---

void Card::StartedFlipOnFront()
{
    // The game hears of the turn when it starts, not when it ends. That is why both answer
    // routines first wait one flip time before they play a sound or move a card.
    if (auto* settings = CardSettings::Inst()) PlaySound(settings->_flipSound);
    if (auto* game = CardGame::Inst()) game->CardFlippedOnFront(this);
}

void Card::StartedFlipOnBack()
{
    if (auto* settings = CardSettings::Inst()) PlaySound(settings->_flipSound);
    if (auto* game = CardGame::Inst()) game->CardFlippedOnBack(this);
}

// Runs after a turn to either side. The card opens for taps again just while the game allows
// interaction, so a turn that ends while a pair is being judged leaves the card locked.
void Card::AfterTurn()
{
    auto* game = CardGame::Inst();
    if (game && game->InteractionAllowed && CardFlipper) CardFlipper->SetInteractable(true);
}

// A tap counts as activity: a hint on screen goes away and the wait for the next one starts over.
void Card::FlipTapped()
{
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown(nullptr);
        hints->ResetHintTimer();
    }
}

// Scales up by _zoomInPerc, then down to zero, then switches the object off. From scale 1 with a
// factor of 1.2 it goes 1, 1.2, 0. Without settings the factor is 1 and both times are 0. The
// switch-off matters to the hint, which looks for cards that are still active.
void Card::Disappear()
{
    auto* settings = CardSettings::Inst();
    auto* t = GetTransform();
    // The callback runs after the tweens, when the card may already be destroyed, so it holds a
    // Ref and checks it instead of keeping a raw pointer.
    engine::Ref<engine::SceneObject> self = GetSceneObject();
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOScale(t, t->LocalScale() * (settings ? settings->_zoomInPerc : 1.0f), settings ? settings->_zoomInTime : 0.0f));
    sequence.Append(engine::DOScale(t, 0.0f, settings ? settings->_zoomOutTime : 0.0f));
    sequence.AppendCallback([self] {
        if (auto* o = self.Get()) o->SetActive(false);
    });
    // The second ease replaces the first: the whole sequence runs with the zoom-out ease.
    if (settings) sequence.SetEase(settings->_zoomOutEase);
}

// --- CardGrpupVisual ---

void CardGrpupVisual::ShowStartDemo(std::function<void()> finishCallback, std::vector<engine::Ref<Card>> shuffledCards)
{
    _finishCallback = std::move(finishCallback);
    _shuffledCards = std::move(shuffledCards);
    StartRoutine(GameStartDemoCotask());
}

void CardGrpupVisual::GetLineStartEndIndex(int line, int& startIndex, int& endIndex) const
{
    const int h = CardGame::Inst() ? CardGame::Inst()->_horizontalCount : 0;
    startIndex = line * h;
    endIndex = startIndex + h - 1;
}

// A row can reach past the end of the deck when the grid has more cells than there are cards; such
// places, like destroyed cards, give null and the callers skip them.
Card* CardGrpupVisual::At(int k) const
{
    return k >= 0 && k < int(_shuffledCards.size()) ? _shuffledCards[size_t(k)].Get() : nullptr;
}

engine::Routine CardGrpupVisual::GameStartDemoCotask()
{
    int from = 0, to = 0;
    // Only rows 0 and 1 move.
    GetLineStartEndIndex(0, from, to);
    // The row is started and not awaited, so the second row can begin while the first is still
    // falling.
    StartRoutine(CardRowAppearCotask(from, to));
    co_await engine::WaitForSeconds{_fallDelayBetweenLines};
    GetLineStartEndIndex(1, from, to);
    auto second = StartRoutine(CardRowAppearCotask(from, to));
    // This time counts from the start of the second row's fall, not from its landing, so it has to
    // cover that fall as well as the time the cards stay face up.
    co_await engine::WaitForSeconds{_hideAllTimeOut};
    GetLineStartEndIndex(0, from, to);
    // Both rows turn at the same time, the first from left to right and the second from right to
    // left.
    StartRoutine(FlipLineOfCard(from, to));
    GetLineStartEndIndex(1, from, to);
    StartRoutine(FlipLineOfCardBackLoop(from, to));
    co_await engine::NextFrame{};
    if (_finishCallback) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // starts another demo can store a new one without losing it. The call comes one frame
        // after the turning starts, not after it ends.
        auto done = std::move(_finishCallback);
        _finishCallback = nullptr;
        done();
    }
}

engine::Routine CardGrpupVisual::CardRowAppearCotask(int fromIndex, int toIndexIncluded)
{
    for (int k = fromIndex; k <= toIndexIncluded; ++k) {
        auto* card = At(k);
        if (card && card->MyPositionerRt) {
            // Falls overlap when _fallTime is longer than the delay. With 3 cards, a delay of 0.1
            // s and a fall of 0.5 s, the last card starts at 0.2 s and lands at 0.7 s.
            const auto at = card->MyPositionerRt->Position();
            engine::DOMove(card->GetTransform(), at, _fallTime).SetEase(_fallEase);
        }
        // The delay also passes for an empty place, which keeps the rhythm of the row.
        co_await engine::WaitForSeconds{_fallDelayInLine};
    }
}

engine::Routine CardGrpupVisual::FlipLineOfCard(int fromIndex, int toIndexIncluded)
{
    for (int k = fromIndex; k <= toIndexIncluded; ++k) {
        if (auto* card = At(k))
            if (auto* flipper = card->CardFlipper.Get()) flipper->FlipOnBack({});
        co_await engine::WaitForSeconds{_flipOneDelay};
    }
}

engine::Routine CardGrpupVisual::FlipLineOfCardBackLoop(int smallIndex, int bigIndexInclusive)
{
    // Counts down, so a range of 3 to 5 turns cards 5, 4 and 3.
    for (int k = bigIndexInclusive; k >= smallIndex; --k) {
        if (auto* card = At(k))
            if (auto* flipper = card->CardFlipper.Get()) flipper->FlipOnBack({});
        co_await engine::WaitForSeconds{_flipOneDelay};
    }
}

// --- CompositeGrid ---

engine::RectTransform* CompositeGridCell::MyRt()
{
    if (!_myRt) _myRt = dynamic_cast<engine::RectTransform*>(GetTransform());
    return _myRt.Get();
}

engine::RectTransform* CompositeGridLine::MyRt()
{
    if (!_myRt) _myRt = dynamic_cast<engine::RectTransform*>(GetTransform());
    return _myRt.Get();
}

void CompositeGridLine::CheckFixSorting()
{
    // Dead entries have to go first, because the comparison below dereferences both sides. It also
    // needs each cell to sit on a RectTransform. Cells with equal x keep their listed order.
    std::erase_if(_cellsList, [](const engine::Ref<CompositeGridCell>& c) { return !c; });
    std::stable_sort(_cellsList.begin(), _cellsList.end(), [](const auto& a, const auto& b) {
        return a->MyRt()->AnchoredPosition().x < b->MyRt()->AnchoredPosition().x;
    });
}

CompositeGridCell* CompositeGridLine::GetGridCell(int x)
{
    return x >= 0 && x < int(_cellsList.size()) ? _cellsList[size_t(x)].Get() : nullptr;
}

engine::RectTransform* CompositeGridLine::GetCellRt(int x)
{
    auto* cell = GetGridCell(x);
    return cell ? cell->MyRt() : nullptr;
}

void CompositeGrid::CheckFixSorting()
{
    std::erase_if(_linesList, [](const engine::Ref<CompositeGridLine>& l) { return !l; });
    std::stable_sort(_linesList.begin(), _linesList.end(), [](const auto& a, const auto& b) {
        return a->MyRt()->AnchoredPosition().y > b->MyRt()->AnchoredPosition().y;
    });
    for (auto& line : _linesList) line->CheckFixSorting();
}

void CompositeGrid::Initialize()
{
    // The sort reads anchored positions, which a pending layout pass could still change, so the
    // canvases are brought up to date first.
    engine::Canvas::ForceUpdateCanvases();
    CheckFixSorting();
    // Indexed by column, then row. Negative sizes are taken as 0, and places without a line or
    // cell stay null.
    _gridCells2DArr.assign(size_t(std::max(_gridWidth, 0)), std::vector<engine::Ref<CompositeGridCell>>(size_t(std::max(_gridHeight, 0))));
    for (int y = 0; y < _gridHeight && y < int(_linesList.size()); ++y)
        for (int x = 0; x < _gridWidth; ++x) _gridCells2DArr[size_t(x)][size_t(y)] = _linesList[size_t(y)]->GetGridCell(x);
}

engine::RectTransform* CompositeGrid::GetRtOn(std::pair<int, int> coords)
{
    auto [x, y] = coords;
    // Reads the line list and not the table, so x and y follow the places on screen once the lists
    // have been sorted.
    auto* rt = y >= 0 && y < int(_linesList.size()) && _linesList[size_t(y)] ? _linesList[size_t(y)]->GetCellRt(x) : nullptr;
    if (!rt) engine::Log::Error("No cell with coords");
    return rt;
}

engine::Vector2 CompositeGrid::GetWorldCoordsOfCell(std::pair<int, int> coords)
{
    auto* rt = GetRtOn(coords);
    // A missing cell gives a default vector, so the caller can't tell it from a real position by
    // the result.
    return rt ? Planar(rt) : engine::Vector2{};
}

// --- CardGame ---

void CardGame::Start()
{
    // Hints stay paused until both intro clips have had their time; PlayIntroSounds resumes them.
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    InteractionAllowed = false;
    InitializeTheGame();
    StartRoutine(PlayIntroSounds());
    ListenToRepeat();
}

void CardGame::OnRepetitionClickHandler() { FlashCardsBase::PressRepetition(_repetitionButtonLocked); }

void CardGame::AllCardsSetInteractableState(bool isTrue)
{
    for (auto& card : CardInstancesOrdered)
        if (card && card->CardFlipper) card->CardFlipper->SetInteractable(isTrue);
}

void CardGame::GameStartedForUser()
{
    InteractionAllowed = true;
    AllCardsSetInteractableState(true);
}

void CardGame::InitializeTheGame()
{
    CardInstancesOrdered.clear();
    for (auto& source : _cardPrefs) {
        auto* prefab = source.Get();
        if (!prefab) continue;
        for (int twice = 0; twice < 2; ++twice) {
            auto* copyObj = engine::Instantiate(prefab->GetSceneObject());
            // The two copies of a template end up side by side: three templates give A A B B C C.
            // The hint relies on this order to find a pair.
            if (auto* copy = copyObj ? copyObj->GetComponent<Card>() : nullptr) CardInstancesOrdered.emplace_back(copy);
        }
        prefab->GetSceneObject()->SetActive(false);
    }
    // A copy is shuffled, so CardInstancesOrdered keeps its mates next to each other.
    auto shuffled = CardInstancesOrdered;
    LessonTemplate::ExtensionMethods::Shuffle(shuffled);
    AllCardsSetInteractableState(false);
    const int h = _horizontalCount, v = _verticalCount;
    Cards2DArr.assign(size_t(std::max(h, 0)), std::vector<engine::Ref<Card>>(size_t(std::max(v, 0))));
    // The cell positions are read below, so the layout has to be settled by now.
    engine::Canvas::ForceUpdateCanvases();
    auto* layout = Layout::Inst();
    if (!layout || !layout->GridHelper) {
        engine::Log::Error("CardGame: no layout with a grid; nothing is dealt");
        return;
    }
    for (int y = 0; y < v; ++y)
        for (int x = 0; x < h; ++x) {
            // Row by row, the same numbering as GetLineStartEndIndex: with 3 columns, x = 2 and y
            // = 1 give card 5.
            const size_t k = size_t(y * h + x);
            // A grid larger than the cards places only the cards there are.
            if (k >= shuffled.size()) continue;
            auto* card = shuffled[k].Get();
            auto* cell = layout->GridHelper->GetGridRtOn(x, y);
            if (!card || !cell) continue;
            card->GetSceneObject()->SetActive(true);
            if (layout->ParentForCards) card->GetTransform()->SetParent(layout->ParentForCards.Get(), false);
            // The first row starts at the top marker's height and later rows at the bottom one's.
            // x is already that of the cell, so the fall is vertical. Without a marker the card
            // starts at its cell.
            auto* from = y == 0 ? layout->TopCardGenerateRt.Get() : layout->BottomCardGenerateRt.Get();
            card->GetTransform()->SetPosition({cell->Position().x, from ? from->Position().y : cell->Position().y, 0});
            card->MyPositionerRt = cell;
            if (card->CardFlipper) card->CardFlipper->SetInteractable(false);
            Cards2DArr[size_t(x)][size_t(y)] = card;
        }
    // The demo moves each card to its MyPositionerRt, so it can start only after the loop above.
    // It gets no callback: PlayIntroSounds opens the cards by its own timing.
    if (auto* visual = _cardGroupVisual.Get()) visual->ShowStartDemo(nullptr, shuffled);
}

engine::Routine CardGame::PlayIntroSounds()
{
    auto* voice = VoiceOver::Inst();
    if (voice) voice->ShowHintButtonAfterMegaphone = false;
    // The first intro is heard twice at once: as a one-shot sound and as the voice.
    PlaySound(_introFirstSound);
    if (voice) voice->PlayInterruptableSound(_introFirstSound, true, false, false, {});
    co_await engine::WaitForSeconds{engine::ClipSeconds(_introFirstSound)};
    // The flag is set before the cards are opened, so a turn that ends from here on finds it set
    // and unlocks its card too.
    InteractionAllowed = true;
    AllCardsSetInteractableState(true);
    // Fetched again, because the voice object may have gone during the wait.
    voice = VoiceOver::Inst();
    if (voice) {
        voice->ShowHintButtonAfterMegaphone = true;
        voice->PlayInterruptableSound(_introSecondSound, true, false, false, {});
    }
    co_await engine::WaitForSeconds{engine::ClipSeconds(_introSecondSound)};
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
}

void CardGame::CardFlippedOnFront(Card* card)
{
    _flippedOnFrontCards.emplace_back(card);
    // A first card just waits for its partner. The second one locks all cards at once, so a third
    // can't join while the pair is judged. A card destroyed in between counts as a mismatch.
    if (_flippedOnFrontCards.size() != 2) return;
    AllCardsSetInteractableState(false);
    auto* a = _flippedOnFrontCards[0].Get();
    auto* b = _flippedOnFrontCards[1].Get();
    if (a && b && a->GetCardType() == b->GetCardType())
        StartRoutine(ShowCorrectAnswerCotask());
    else
        StartRoutine(ShowIncorrectAnswerCotask());
}

void CardGame::CardFlippedOnBack(Card* card)
{
    // While an answer routine runs, the list belongs to it and cards it turns back must not be
    // taken out here. At other times, a player who turns a lone card back empties the list, and
    // the next card is a first one again.
    if (!InteractionAllowed) return;
    std::erase_if(_flippedOnFrontCards, [card](const engine::Ref<Card>& c) { return !c || c.Get() == card; });
}

float CardGame::FirstFlipTime() const
{
    // The first card stands for all: its flip time is used for each wait, or 0 when it or its
    // flipper is missing.
    if (CardInstancesOrdered.empty() || !CardInstancesOrdered[0] || !CardInstancesOrdered[0]->CardFlipper) return 0;
    return CardInstancesOrdered[0]->CardFlipper->FlipTime();
}

engine::Routine CardGame::ShowCorrectAnswerCotask()
{
    InteractionAllowed = false;
    AllCardsSetInteractableState(false);
    if (auto* hints = HintsManager::Inst()) {
        hints->ResetHintTimerAndPause();
        hints->HideHintBeingShown(nullptr);
    }
    // The count goes up only at the end of this routine, hence the + 1: with three templates the
    // last pair arrives with 2 counted, and 2 + 1 reaches 3. The repeat press is locked here,
    // before the waits, so no repeat can start during the final animation.
    if (_lastOrderOfHint + 1 >= int(_cardPrefs.size())) {
        _repetitionButtonLocked = true;
        if (auto* voice = VoiceOver::Inst()) voice->InterruptSoundHard(true, true);
    }
    co_await engine::WaitForSeconds{FirstFlipTime()};
    PlaySound(_correctSound);
    co_await engine::WaitForSeconds{_showCorrectTime};
    // Read after the waits and checked for null, since a card may have been destroyed meanwhile.
    auto* a = _flippedOnFrontCards.size() > 0 ? _flippedOnFrontCards[0].Get() : nullptr;
    auto* b = _flippedOnFrontCards.size() > 1 ? _flippedOnFrontCards[1].Get() : nullptr;
    if (a) a->Disappear();
    if (b) b->Disappear();
    ShowCorrectParticles(a, b);
    auto* settings = CardSettings::Inst();
    co_await engine::WaitForSeconds{settings ? settings->DisappearTime() : 0.0f};
    // The extra frame end gives the switch-off at the end of Disappear time to run before the hint
    // and the cards are enabled again.
    co_await engine::WaitForEndOfFrame{};
    // Cleared before interaction opens, or the next card turned would be the third in the list and
    // no pair would be judged.
    _flippedOnFrontCards.clear();
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
    ++_lastOrderOfHint;
    InteractionAllowed = true;
    AllCardsSetInteractableState(true);
    CheckSetGameEnd();
}

engine::Routine CardGame::ShowIncorrectAnswerCotask()
{
    InteractionAllowed = false;
    AllCardsSetInteractableState(false);
    co_await engine::WaitForSeconds{FirstFlipTime()};
    PlaySound(_incorrectSound);
    co_await engine::WaitForSeconds{_showIncorrectTime};
    // InteractionAllowed is still false here, so a flipper that reports its turn at once can't
    // make CardFlippedOnBack erase from the list under this loop.
    for (auto& card : _flippedOnFrontCards)
        if (card && card->CardFlipper) card->CardFlipper->FlipOnBack({});
    _flippedOnFrontCards.clear();
    InteractionAllowed = true;
    AllCardsSetInteractableState(true);
}

void CardGame::ShowCorrectParticles(Card* cardOne, Card* cardTwo)
{
    if (!_correctAnswerPSPref) return;
    for (auto* card : {cardOne, cardTwo}) {
        if (!card || !card->MyPositionerRt) continue;
        if (auto* burst = _correctAnswerPSPref->Instantiate()) {
            // The burst appears at the cell, not at the card, which is shrinking by then. It is
            // switched on in case the prefab is stored inactive.
            const auto at = Planar(card->MyPositionerRt.Get());
            burst->GetTransform()->SetPosition({at.x, at.y, 0});
            burst->SetActive(true);
        }
    }
}

void CardGame::CheckSetGameEnd()
{
    if (_lastOrderOfHint < int(_cardPrefs.size())) return;
    auto* voice = VoiceOver::Inst();
    if (voice) voice->InterruptSoundHard(true, true);
    // The answer routine has just resumed the hint timer, so it has to be paused again here.
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    if (voice) {
        voice->ShowHintButtonAfterMegaphone = false;
        voice->PlayInterruptableSound(_gameEndSound, true, false, false, {});
    }
    // The finish waits for the length of the closing clip. The callback captures nothing, so it
    // doesn't need this game to be alive still.
    engine::Tweens::DelayedCall(engine::ClipSeconds(_gameEndSound), [] { GameEventManager::TriggerFinish(); }, false);
}

void CardGame::CheckUpdateCardForHints()
{
    _cardsForHint.clear();
    Card* up = nullptr;
    for (auto& c : _flippedOnFrontCards)
        if (c) {
            up = c.Get();
            break;
        }
    if (up) {
        for (auto& c : CardInstancesOrdered)
            if (c && c.Get() != up && c->GetCardType() == up->GetCardType()) {
                // Added twice, so that start and end of the hint are the same place: with one card
                // up, the hint points at its mate.
                _cardsForHint.push_back(c);
                _cardsForHint.push_back(c);
            }
        return;
    }
    size_t k = 0;
    for (size_t i = 0; i < CardInstancesOrdered.size(); ++i)
        if (CardInstancesOrdered[i] && CardInstancesOrdered[i]->GetSceneObject()->ActiveInHierarchy()) {
            k = i;
            break;
        }
    // Mates are neighbours and vanish together, so the first active card and the one after it are
    // a pair: with A A gone from A A B B, k is 2 and the hint joins cards 2 and 3.
    if (k + 1 < CardInstancesOrdered.size()) {
        _cardsForHint.push_back(CardInstancesOrdered[k]);
        _cardsForHint.push_back(CardInstancesOrdered[k + 1]);
    }
}

bool CardGame::GetHintPositions(engine::Vector2& from, engine::Vector2& to, engine::SceneObject*& objectOnHint)
{
    objectOnHint = nullptr;
    // The pair is worked out afresh for each request, since turned and removed cards change it.
    // When the result is false, from and to keep the values the caller gave them.
    CheckUpdateCardForHints();
    // No pair to point at (or a card without its cell): no hint.
    if (_cardsForHint.size() < 2 || !_cardsForHint[0] || !_cardsForHint[1] || !_cardsForHint[0]->MyPositionerRt ||
        !_cardsForHint[1]->MyPositionerRt)
        return false;
    from = Planar(_cardsForHint[0]->MyPositionerRt.Get());
    to = Planar(_cardsForHint[1]->MyPositionerRt.Get());
    return true;
}

} // namespace GameContents::QuillonCompany_flash_cards_416afefb
