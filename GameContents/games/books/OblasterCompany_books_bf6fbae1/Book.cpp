/*
 * Runs a picture book whose position starts at -1, the cover, and rises by one with each leaf
 * turned forward. The two turn requests change the position first and then start OpenPage, which
 * flips the leaf, plays the narration and raises the finish after the last one. StartBook opens
 * the book and then launches OpenNextPageAuto, which turns onward whenever nothing is happening.
 * Two flags coordinate them: inProgress covers just the flip and blocks requests, while _busy also
 * spans the narration and holds back the automatic turn.
 */
#include "GameContents/games/books/OblasterCompany_books_bf6fbae1/Book.h"

#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"
#include "GameContents/kits/game_controller_base/GlidexExtension.h"

#include "protocol/GameEventManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>

namespace GameContents::OblasterCompany_books_bf6fbae1 {

using GameControllerKit::AudioClipExtensions;

// A leaf.

engine::Routine PageAnimationUnit::GetAnimationEnum()
{
    // Mirrors the leaf's local z, so -1 becomes 1 and the next call brings it back, while _state
    // picks the rotation. The width shrinks to half and recovers during the move. The closing wait
    // outlasts the tweens started here, so a caller that awaits this routine resumes with the leaf
    // at rest.
    PlayAudio();
    co_yield nullptr;
    const bool forward = !_state;
    _state = !_state;
    auto* t = GetTransform();
    GameControllerKit::GlidexExtension::DoKill(GetSceneObject());
    engine::DOLocalMoveZ(t, -t->LocalPosition().z, 0.3f);
    engine::DOLocalRotate(t, forward ? engine::Vector3{0, 180, 0} : engine::Vector3{0, 0, 0}, 0.3f);
    co_await engine::DOScaleX(t, 0.5f, 0.1f).WaitForCompletion();
    engine::DOScaleX(t, 1.0f, 0.1f);
    co_await engine::WaitForSeconds{0.3f};
}

// Swipes.

float SwipeDetector::VerticalMove() const { return std::fabs(fingerDown.y - fingerUp.y); }
float SwipeDetector::HorizontalValueMove() const { return std::fabs(fingerDown.x - fingerUp.x); }

void SwipeDetector::Update()
{
    // fingerUp holds the point a swipe is measured from and fingerDown the latest point, whatever
    // their names suggest.
    for (const auto& touch : engine::Input::Touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            fingerUp = touch.position;
            fingerDown = touch.position;
        } else if (touch.phase == engine::TouchPhase::Moved && !detectSwipeOnlyAfterRelease) {
            fingerDown = touch.position;
            CheckSwipe();
        } else if (touch.phase == engine::TouchPhase::Ended) {
            fingerDown = touch.position;
            CheckSwipe();
        }
    }
}

// Needs more than SWIPE_THRESHOLD along the longer axis. Moves that are too short or exactly
// diagonal fall through both tests and leave the starting point alone, so a slow drag can still
// add up to a swipe.
void SwipeDetector::CheckSwipe()
{
    const float dy = fingerDown.y - fingerUp.y;
    const float dx = fingerDown.x - fingerUp.x;
    if (VerticalMove() > SWIPE_THRESHOLD && VerticalMove() > HorizontalValueMove()) {
        if (dy > 0) {
            engine::Log::Info("Swipe UP");
            OnSwipeUp.Invoke();
        } else {
            engine::Log::Info("Swipe DOWN");
            OnSwipeDown.Invoke();
        }
    } else if (HorizontalValueMove() > SWIPE_THRESHOLD && HorizontalValueMove() > VerticalMove()) {
        if (dx > 0) {
            engine::Log::Info("Swipe RIGHT");
            OnSwipeRight.Invoke();
        } else {
            engine::Log::Info("Swipe LEFT");
            OnSwipeLeft.Invoke();
        }
    } else {
        return;
    }
    // Measuring restarts here after a swipe. With a threshold of 20, a drag from 100 through 115,
    // 125, 140 and 150 reports at 125 and again at 150.
    fingerUp = fingerDown;
}

// The book.

engine::AudioClipPtr GameController::Narration(int position) const
{
    // The cover's narration is entry 0, so position -1 reads index 0 and position 1 reads index 2.
    // The sign is tested before the cast, because a negative index would turn into a huge size_t.
    const int index = position + 1;
    if (index < 0 || size_t(index) >= pageSounds.size()) return nullptr;
    return pageSounds[size_t(index)];
}

void GameController::PlayNarration(int position)
{
    auto* source = bookVoicesAudio.Get();
    if (!source) return;
    auto clip = Narration(position);
    if (!clip) {
        engine::Log::Warning("[GameController] no narration for position " + std::to_string(position));
        return;
    }
    // A clip that is already assigned is not started over.
    if (source->Clip() == clip) return;
    source->SetClip(clip);
    source->Play();
}

void GameController::Start() { StartRoutine(StartBook()); }

void GameController::OnDestroy()
{
    _busy = true;
    _endGame = true;
    if (_pulseSequence) _pulseSequence.Kill();
}

engine::Routine GameController::StartBook()
{
    bookVoicesAudio = GetSceneObject()->AddComponent<engine::AudioSource>();
    if (leftArrow) {
        leftArrowImage = leftArrow->GetComponent<engine::Image>();
        leftArrowButton = leftArrow->GetComponent<engine::Button>();
    }
    if (rightArrow) {
        rightArrowImage = rightArrow->GetComponent<engine::Image>();
        RightArrowButton = rightArrow->GetComponent<engine::Button>();
    }
    CreateReplaySoundButton();
    AudioClipExtensions::PlayMusicIfNotPlaying(bgMusic, 1, true, false);
    _busy = true;
    if (leftArrow) leftArrow->SetActive(false);
    co_await engine::WaitForSeconds{delayBetweenPages};
    PlayNarration(_currentPageIndex);
    if (bookVoicesAudio && bookVoicesAudio->Clip()) co_await engine::WaitForSeconds{bookVoicesAudio->Clip()->Length()};
    // The loop starts while _busy is still true and waits on it; clearing the flag lets it go on
    // to the first pulse.
    StartRoutine(OpenNextPageAuto());
    _busy = false;
}

void GameController::CreateReplaySoundButton()
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("ReplaySoundButton", GetTransform());
    auto* rect = static_cast<engine::RectTransform*>(obj->GetTransform());
    rect->SetLocalScale({1, 1, 1});
    rect->SetAnchoredPosition({200, 40});
    rect->SetSizeDelta({380, 380});
    obj->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    obj->AddComponent<engine::Button>()->OnClick().AddListener(this, &GameController::ReplayCurrentSound);
}

void GameController::ReplayCurrentSound()
{
    auto clip = Narration(_currentPageIndex);
    if (!clip || NarrationPlaying() || !bookVoicesAudio) return;
    if (bookVoicesAudio->Clip() == clip) return;
    bookVoicesAudio->Stop();
    bookVoicesAudio->SetClip(clip);
    bookVoicesAudio->Play();
}

void GameController::OpenNextPage()
{
    // The position stays between -1 and Leaves() - 1, and a request during a flip is dropped, not
    // queued.
    if (inProgress || _currentPageIndex >= Leaves() - 1) return;
    ++_currentPageIndex;
    // The previous OpenPage may still be waiting for its narration. Stopping it keeps its ending,
    // including the finish, from running after the reader has moved on.
    if (currentCotask) StopRoutine(currentCotask);
    currentCotask = StartRoutine(OpenPage(false));
}

void GameController::OpenPreviousPage()
{
    if (inProgress || _currentPageIndex <= -1) return;
    --_currentPageIndex;
    if (currentCotask) StopRoutine(currentCotask);
    currentCotask = StartRoutine(OpenPage(true));
}

void GameController::ShowArrows()
{
    if (leftArrow) leftArrow->SetActive(_currentPageIndex >= 0);
    if (rightArrow) rightArrow->SetActive(_currentPageIndex < Leaves() - 1);
}

void GameController::SetArrowsActive(bool active)
{
    const engine::Color tint = active ? engine::Color{1, 1, 1, 1} : colorNoActiveArrow;
    for (auto* image : {leftArrowImage.Get(), rightArrowImage.Get()})
        if (image) engine::DOColor(image, tint, 0.3f);
    for (auto* button : {leftArrowButton.Get(), RightArrowButton.Get()})
        if (button) button->SetInteractable(active);
    ShowArrows();
}

engine::Routine GameController::OpenPage(bool back)
{
    if (_endGame) co_return;
    inProgress = true;
    SetArrowsActive(false);
    _busy = true;
    if (_pulseSequence) {
        // Rewinding comes before the kill so that the arrow does not stay at a scale from the
        // middle of a pulse.
        _pulseSequence.Rewind(true);
        _pulseSequence.Kill();
        _pulseSequence = {};
    }
    if (auto* arrow = (back ? leftArrow : rightArrow).Get()) {
        auto* t = arrow->GetTransform();
        engine::DOScale(t, 0.8f, 0.25f).OnComplete([t] { engine::DOScale(t, 1.0f, 0.25f); });
    }
    // The position has already changed. Going from 0 back to -1 must turn leaf 0, which is the new
    // position plus one; going forward from -1 to 0 also turns leaf 0.
    const int leaf = back ? _currentPageIndex + 1 : _currentPageIndex;
    // The old narration plays on when returning to the cover, or when the new position has no
    // entry in pageSounds.
    if (_currentPageIndex >= 0 && _currentPageIndex + 1 < int(pageSounds.size()) && bookVoicesAudio) bookVoicesAudio->Stop();
    engine::Log::Info("pageIndex: " + std::to_string(leaf));
    if (!swipeSounds.empty())
        AudioClipExtensions::PlaySound(swipeSounds[size_t(engine::Random::Range(0, int(swipeSounds.size())))], 1, false);
    if (leaf >= 0 && leaf < Leaves() && pageAnimationUnits[size_t(leaf)]) {
        co_await pageAnimationUnits[size_t(leaf)]->GetAnimationEnum();
    } else {
        engine::Log::Warning("[GameController] no leaf " + std::to_string(leaf) + " to turn");
    }
    // From here the reader may turn again, although _busy still holds the automatic turn until the
    // narration ends.
    inProgress = false;
    SetArrowsActive(true);
    PlayNarration(_currentPageIndex);
    co_await engine::WaitWhile{[this] { return NarrationPlaying(); }};
    if (_currentPageIndex == Leaves() - 1) {
        GameEventManager::TriggerFinish();
        _endGame = true;
        _busy = false;
        _currentPageIndex = Leaves() - 1;
    } else {
        _busy = false;
    }
}

void GameController::PulseRightButton()
{
    if (!rightArrow) return;
    auto* t = rightArrow->GetTransform();
    // Six steps fill delayBetweenPages, the same time the automatic turn waits: a delay of 1.5
    // gives 0.25 seconds a step.
    const float d = delayBetweenPages / 6;
    _pulseSequence = engine::Sequence::Create();
    for (float s : {0.8f, 1.0f, 0.8f, 1.0f, 0.8f, 1.0f}) _pulseSequence.Append(engine::DOScale(t, s, d));
}

engine::Routine GameController::OpenNextPageAuto()
{
    while (!_endGame) {
        co_await engine::WaitWhile{[this] { return _busy || NarrationPlaying(); }};
        PulseRightButton();
        co_await engine::WaitForSeconds{delayBetweenPages};
        // The reader may have turned a leaf during the pause, so this waits out that flip and its
        // narration too. After the last narration _endGame is already set when _busy clears, and
        // the loop leaves without another turn.
        co_await engine::WaitWhile{[this] { return NarrationPlaying() || _busy; }};
        if (_endGame) break;
        OpenNextPage();
        co_yield nullptr;
    }
}

} // namespace GameContents::OblasterCompany_books_bf6fbae1
