#pragma once
#include "GameContents/kits/game_controller_base/AnimationUnit.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvent.h"

#include <vector>

namespace GameContents::OblasterCompany_books_bf6fbae1 {

using GameControllerKit::AnimationUnit;

// One leaf: it flips over about its spine and back.
class PageAnimationUnit : public AnimationUnit {
public:
    bool _state = false;

    template <class V>
    void Fields(V& v)
    {
        AnimationUnit::Fields(v);
    }

    engine::Routine GetAnimationEnum() override;
};

// Tells swipes of the raw touches apart by their longer axis.
class SwipeDetector : public engine::Behaviour {
public:
    engine::UIEvent<> OnSwipeUp, OnSwipeDown, OnSwipeLeft, OnSwipeRight;
    engine::Vector2 fingerDown, fingerUp;
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = 20;

    template <class V>
    void Fields(V& v)
    {
        v("OnSwipeUp", OnSwipeUp)("OnSwipeDown", OnSwipeDown)("OnSwipeLeft", OnSwipeLeft)("OnSwipeRight", OnSwipeRight)(
            "detectSwipeOnlyAfterRelease", detectSwipeOnlyAfterRelease)("SWIPE_THRESHOLD", SWIPE_THRESHOLD);
    }

    void CheckSwipe();
    float VerticalMove() const;
    float HorizontalValueMove() const;

protected:
    void Update() override;
};

// The narrated picture book: each position has its narration; the child turns the leaves with
// the arrows or by swiping, or the book turns by itself after each narration; the end of the
// last narration ends the game.
class GameController : public engine::Behaviour {
public:
    float delayBetweenPages = 1.5f;
    engine::Ref<engine::SceneObject> leftArrow, rightArrow;
    engine::AudioClipPtr bgMusic;
    std::vector<engine::AudioClipPtr> swipeSounds;
    std::vector<engine::AudioClipPtr> pageSounds;
    std::vector<engine::Ref<AnimationUnit>> pageAnimationUnits;
    int _currentPageIndex = -1;
    engine::Sequence _pulseSequence;
    bool _busy = false;
    bool _endGame = false;
    engine::Ref<engine::AudioSource> bookVoicesAudio;
    engine::Ref<engine::Image> leftArrowImage, rightArrowImage;
    engine::Ref<engine::Button> leftArrowButton, RightArrowButton;
    engine::Color colorNoActiveArrow{1, 1, 1, 0.5f};
    bool inProgress = false;
    engine::RoutineHandle currentCotask;

    template <class V>
    void Fields(V& v)
    {
        v("delayBetweenPages", delayBetweenPages)("leftArrow", leftArrow)("rightArrow", rightArrow)("bgMusic", bgMusic)(
            "swipeSounds", swipeSounds)("pageSounds", pageSounds)("pageAnimationUnits", pageAnimationUnits)(
            "colorNoActiveArrow", colorNoActiveArrow);
    }

    void OpenNextPage();
    void OpenPreviousPage();
    engine::Routine OpenPage(bool back);
    engine::Routine OpenNextPageAuto();
    void PulseRightButton();
    void CreateReplaySoundButton();
    void ReplayCurrentSound();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartBook();
    int Leaves() const { return int(pageAnimationUnits.size()); }
    // The narration of a position, or none when the book has no such entry.
    engine::AudioClipPtr Narration(int position) const;
    bool NarrationPlaying() const { return bookVoicesAudio && bookVoicesAudio->IsPlaying(); }
    void PlayNarration(int position);
    void ShowArrows();
    void SetArrowsActive(bool active);
};

} // namespace GameContents::OblasterCompany_books_bf6fbae1
