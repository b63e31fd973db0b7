/*
 * Runs the loop of the gift game: it plays the intro, brings a gift, passes the taps to it and
 * then brings the next one or ends the game. Start shuffles the index orders before it launches
 * MainCrtn, which makes a gift from the current toy and wrapping positions. The gift reports back
 * through BoxActionsFinished, which advances those positions and counts the gift before the next
 * routine starts. _latestGeneratedGift ties these steps to input: while it is null, taps are
 * dropped and hints are refused.
 */
#include "GameContents/games/tap/halvorensun_tap_1b56a197/GameMain.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

#include <string>
#include <utility>

namespace GameContents::halvorensun_tap_1b56a197 {

namespace {
using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

engine::AudioClipPtr GiftGameClip(engine::AudioClipPtr (*pick)(const LessonTemplate::SoundsGen&))
{
    auto* general = LessonTemplate::Sounds::General();
    return general ? pick(*general) : nullptr;
}
// Without a VoiceOver, `done` runs at once, so whatever waits for the end of the voice still
// happens.
void PlayVoice(const engine::AudioClipPtr& clip, std::function<void()> done)
{
    if (auto* voice = VoiceOver::Inst()) voice->PlayInterruptableSound(clip, true, false, false, std::move(done));
    else if (done) done();
}
} // namespace

void GameMain::Start()
{
    // The timer stays paused through the intro; the callback given to PlayVoice in MainCrtn starts
    // it again.
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    InitializeTheIndexes();
    StartRoutine(MainCrtn());
    _repeat.Subscribe();
}

void GameMain::OnDisable()
{
    _repeat.Unsubscribe();
}

void GameMain::InitializeTheIndexes()
{
    _toyIndexesList.clear();
    _skinIndexesList.clear();
    for (int i = 0; i < _toysCount; ++i) _toyIndexesList.push_back(i);
    for (int i = 0; i < _skinsCount; ++i) _skinIndexesList.push_back(i);
    if (_toyIndexesList.empty()) engine::Log::Error("GameMain: no toys counted; every gift holds toy 0");
    if (_skinIndexesList.empty()) engine::Log::Error("GameMain: no wrappings counted; every gift takes the first");
    LessonTemplate::ExtensionMethods::Shuffle(_toyIndexesList);
    LessonTemplate::ExtensionMethods::Shuffle(_skinIndexesList);
}

// A position outside the order gives 0, so an empty list still yields a usable index for ShowDemo.
int GameMain::At(const std::vector<int>& order, int position, const char*)
{
    return position >= 0 && position < int(order.size()) ? order[std::size_t(position)] : 0;
}

engine::Routine GameMain::MainCrtn()
{
    // The count is still 0 for the first gift alone, as BoxActionsFinished raises it before it
    // starts this routine again; later gifts come without the intro.
    if (_giftsOpenedCount == 0) {
        if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
        PlayVoice(GiftGameClip([](const LessonTemplate::SoundsGen& g) { return g.Intro(); }), [] {
            GameEventManager::TriggerShowButtonRepetition();
            if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
        });
    }
    Gift* gift = nullptr;
    if (_giftTemplate) {
        gift = engine::Instantiate(_giftTemplate.Get(), _gameWorldObjectTrans.Get());
        if (gift) gift->GetTransform()->SetPosition({0, 0, 0});
    }
    // The routine ends here without a retry, and _latestGeneratedGift stays null.
    if (!gift) {
        engine::Log::Error("GameMain: no gift template; no gift comes");
        co_return;
    }
    gift->ShowDemo(At(_skinIndexesList, _currentSkinIndexSelctionIndex, "skin"),
                   At(_toyIndexesList, _currentToyIndexSelectionIndex, "toy"));
    _latestGeneratedGift = gift;
    co_await engine::NextFrame{};
}

void GameMain::OnPointerDown(engine::PointerEventData&)
{
    if (auto* gift = _latestGeneratedGift.Get()) gift->Click();
}

void GameMain::IncrementTheIndexes()
{
    // The latest values must be stored before the positions move, because the shuffles compare the
    // new front with them.
    _latestToyIndex = At(_toyIndexesList, _currentToyIndexSelectionIndex, "toy");
    _latestSkinIndex = At(_skinIndexesList, _currentSkinIndexSelctionIndex, "skin");
    // Toys and wrappings wrap round separately: with 3 toys and 2 wrappings, the wrappings are
    // reshuffled after gifts 2, 4 and 6, the toys after gifts 3 and 6.
    if (++_currentToyIndexSelectionIndex >= _toysCount) {
        ShuffleToyIndexes();
        _currentToyIndexSelectionIndex = 0;
    }
    if (++_currentSkinIndexSelctionIndex >= _skinsCount) {
        ShuffleSkinIndexes();
        _currentSkinIndexSelctionIndex = 0;
    }
}

// Keeps a toy from coming twice in a row across two cycles. If toy 1 was last and the shuffle
// gives 1, 2, 0, the swap makes it 0, 2, 1. With a single toy the swap changes nothing and the toy
// repeats.
void GameMain::ShuffleToyIndexes()
{
    LessonTemplate::ExtensionMethods::Shuffle(_toyIndexesList);
    if (!_toyIndexesList.empty() && _toyIndexesList.front() == _latestToyIndex)
        std::swap(_toyIndexesList.front(), _toyIndexesList.back());
}

void GameMain::ShuffleSkinIndexes()
{
    LessonTemplate::ExtensionMethods::Shuffle(_skinIndexesList);
    if (!_skinIndexesList.empty() && _skinIndexesList.front() == _latestSkinIndex)
        std::swap(_skinIndexesList.front(), _skinIndexesList.back());
}

void GameMain::BoxActionsFinished()
{
    IncrementTheIndexes();
    ++_giftsOpenedCount;
    // Cleared before MainCrtn starts, since that routine stores the next gift in the same field.
    _latestGeneratedGift = nullptr;
    // The check follows the increment, so a limit of 0 still lets one gift through: 1 >= 0 ends
    // the game.
    if (!_giftCountIsLimitless && _giftsOpenedCount >= _giftCountLimit) {
        StartRoutine(FinishTheGameCrtn());
        return;
    }
    StartRoutine(MainCrtn());
    GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine GameMain::FinishTheGameCrtn()
{
    auto* voice = VoiceOver::Inst();
    if (voice) voice->ShowHintButtonAfterMegaphone = false;
    PlayVoice(GiftGameClip([](const LessonTemplate::SoundsGen& g) { return g.FinalCompliment(); }), {});
    while (voice && voice->IsSoundPlaying()) co_await engine::NextFrame{};
    // Keeps the finish event to a single one, even if this routine is started again.
    if (_finished) co_return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

void GameMain::RepetitionButtonHandler()
{
    auto* voice = VoiceOver::Inst();
    if (!voice || voice->RepetitionButtonDoesNothing) return;
    // Raised before the replay starts, so a second press that finds it still up returns at the
    // check above.
    voice->RepetitionButtonDoesNothing = true;
    PlayVoice(GiftGameClip([](const LessonTemplate::SoundsGen& g) { return g.Intro(); }),
              [] { GameEventManager::TriggerShowButtonRepetition(); });
}

bool GameMain::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    // After the last gift is gone there is nothing to point at: no hint.
    auto* gift = _latestGeneratedGift.Get();
    if (!gift) return false;
    engine::Vector2 at(gift->GetTransform()->Position());
    // Start and end are the same point, the position of the gift, so the hint has no path to
    // travel.
    startPos = at;
    endPos = at;
    objectOnHint = gift->GetSceneObject();
    return true;
}

} // namespace GameContents::halvorensun_tap_1b56a197
