/*
 * Runs one picture of the star game from its fade-in to its completion. Each star gets a callback
 * to StarClicked, which draws that star's line and dot and, after a delay, either activates the
 * next star or completes the shape. _lastShownStarIndex carries the progress: it starts at -1,
 * ShowFirstStar raises it to 0, and each delayed call moves it on by one.
 */
#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/Shape.h"

#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/Settings.h"
#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/ShapesGame.h"

#include "GameContents/kits/connect_the_dots/GameFlow.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de {

// Null when the scene has no Settings or the asset is unassigned; callers then use zero delays or
// default fade times.
const ShapeSettings* Shape::Se() const
{
    auto* settings = Settings::Inst();
    return settings ? settings->ShapeSettings() : nullptr;
}


void Shape::Start()
{
    auto* se = Se();
    TakeAnimator(se ? se->ShapeApproveAnim() : nullptr);
}

Star* Shape::StarAt(int i) const { return i >= 0 && i < StarCount() ? _starsList[std::size_t(i)].Get() : nullptr; }

Star* Shape::GetLastStar() const { return StarAt(_lastShownStarIndex); }

void Shape::InitializeProperties()
{
    ResetPicture((Se() ? Se()->Times() : ConnectTheDots::FadeTimes{}), true);
    // The callback holds a Ref and tests it, so a tap that arrives after the shape is gone does
    // nothing.
    engine::Ref<Shape> self = this;
    for (int i = 0; i < StarCount(); ++i) {
        auto* star = StarAt(i);
        if (!star) continue;
        star->SetMe(i, [self](Star* s) {
            if (self) self->StarClicked(s);
        });
        // Each star goes to the front in turn, so stars under one parent end in reverse order: 2,
        // 1, 0 for three stars.
        star->GetTransform()->SetAsFirstSibling();
    }
}

void Shape::ShowInitialDemo() { StartRoutine(InitialDemoCrtn()); }

engine::Routine Shape::InitialDemoCrtn()
{
    co_await engine::NextFrame{};
    InitializeProperties();
    auto* se = Se();
    // Made before the wait: GCC 12 destroys a conditional's temporary inside a co_await twice.
    {
        auto awaitedCall = FadeInOutlineCrtn(se ? se->ShadowFadeMaxTime() : 0.0f, se ? se->OutlineFadeMaxTime() : 0.0f);
        co_await std::move(awaitedCall);
    }
    SetInitialDemoComplete();
}

// Call this once per picture: a second call would raise the index to 1 while activating star 0
// again.
void Shape::ShowFirstStar()
{
    if (auto* first = StarAt(0)) first->Activate();
    ++_lastShownStarIndex;
}

void Shape::StarClicked(Star* star)
{
    if (!star) return;
    ConnectTheDots::GameFlow::HintsAfterTap();
    const int i = star->MyIndex();
    const int next = _lastShownStarIndex + 1;
    if (i >= 1) ShowLine(i - 1);
    if (i < DotCount() && (i < DotCount() - 1 || !_lastDotOnLastStar)) ShowDot(i);
    if (i == StarCount() - 1 && _lastDotOnLastStar) ShowDot(DotCount() - 1);
    engine::Ref<Shape> self = this;
    if (next < StarCount()) {
        engine::Tweens::DelayedCall(Se() ? Se()->WaitBeforNextTime() : 0.0f, [self, next] {
            if (!self) return;
            ConnectTheDots::GameFlow::ReleaseHints();
            // The index moves only after the delay, so until then GetLastStar still returns the
            // tapped star and the game offers no hint.
            self->_lastShownStarIndex = next;
            if (auto* star = self->StarAt(next)) star->Activate();
        }, false);
        return;
    }
    // After the last star the wait is the line's fade time, so the closing line is drawn before
    // the colours come.
    engine::Tweens::DelayedCall(Se() ? Se()->LineFadeMaxTime() : 0.0f, [self] {
        if (self) self->CompleteTheShape();
    }, false);
}

void Shape::CompleteTheShape()
{
    if (_completed) return;
    _completed = true;
    ShowColoured((Se() ? Se()->Times() : ConnectTheDots::FadeTimes{}), true);
    if (auto* game = ShapesGame::Inst()) game->ShapeCompleted();
    engine::Log::Info("Complete the shape");
}

void Shape::SetCollectionsEditor(std::vector<engine::Ref<ConnectTheDots::Dot>> dotList, std::vector<engine::Ref<Star>> starList,
                                 std::vector<engine::Ref<ConnectTheDots::Line>> linesList)
{
    _dotsList = std::move(dotList);
    _starsList = std::move(starList);
    _linesList = std::move(linesList);
}

void Shape::PutStarsOnDotPosesEd()
{
    for (int i = 0; i < StarCount(); ++i) {
        auto* star = StarAt(i);
        // A star beyond the last dot goes to dot 0, which closes the outline: with 5 dots, star 5
        // sits on dot 0.
        auto* dot = DotAt(i < DotCount() ? i : 0);
        if (star && dot) star->GetTransform()->SetPosition(dot->GetTransform()->Position());
    }
}

} // namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de
