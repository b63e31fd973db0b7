/*
 * Drives one picture from its first clickers to its coloured image. InitializeProperties must
 * connect the clickers before the appear demo makes the first one tappable; each tap then comes
 * back through ConnectClickerClicked, which draws, arms the next clicker and, after the last tap,
 * completes the shape and tells ShapesGame. Two indices carry the progress, the last clicker shown
 * and the last tapped, both starting at -1. The form decides whether clickers are revealed one by
 * one or shown together.
 */
#include "GameContents/kits/connect_the_dots/Shape.h"

#include "GameContents/kits/connect_the_dots/GameFlow.h"
#include "GameContents/kits/connect_the_dots/Settings.h"
#include "GameContents/kits/connect_the_dots/ShapesGame.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace GameContents::ConnectTheDots {

const ShapeSettings* Shape::Se() const
{
    auto* settings = Settings::Inst();
    return settings ? settings->ShapeSettings() : nullptr;
}


bool Shape::Revealing() const { return Settings::Form() == ShapesForm::Revealing; }

void Shape::Start()
{
    auto* se = Se();
    TakeAnimator(se ? se->ShapeApproveAnim() : nullptr);
}

ConnectClicker* Shape::ClickerAt(int i) const
{
    return i >= 0 && i < ClickerCount() ? ClickersList[std::size_t(i)].Get() : nullptr;
}

// The tapped index starts at -1, so this gives clicker 0 before any tap; after the last of 5 taps
// it asks for clicker 5 and gets null.
ConnectClicker* Shape::GetCurrentClickable() const { return ClickerAt(_lastClickerClickedIndex + 1); }

void Shape::InitializeProperties()
{
    ResetPicture((Se() ? Se()->Times() : FadeTimes{}), Revealing());
    // The callbacks hold a Ref, which they test first, because a clicker or a delayed call may
    // fire after the shape is gone.
    engine::Ref<Shape> self = this;
    for (int i = 0; i < ClickerCount(); ++i) {
        auto* clicker = ClickerAt(i);
        if (!clicker) continue;
        clicker->SetMe(i, [self](ConnectClicker* c) {
            if (self) self->ConnectClickerClicked(c);
        });
        // Each clicker goes in front of the earlier ones in sibling order: 0, 1, 2 under one
        // parent end as 2, 1, 0, so clicker 0 is drawn over the others.
        clicker->GetTransform()->SetAsFirstSibling();
    }
}

void Shape::ShowInitialDemo() { StartRoutine(InitialDemoCrtn()); }
void Shape::ShowClickersAppearDemo() { StartRoutine(ClickerAppearDemoCrnt()); }

engine::Routine Shape::InitialDemoCrtn()
{
    co_await engine::NextFrame{};
    InitializeProperties();
    if (Revealing()) {
        auto* se = Se();
        {
            auto awaitedCall = FadeInOutlineCrtn(se ? se->ShadowFadeMaxTime() : 0.0f, se ? se->OutlineFadeMaxTime() : 0.0f);
            co_await std::move(awaitedCall);
        }
    }
    SetInitialDemoComplete();
}

int Shape::InitialClickers() const
{
    int count = Se() ? Se()->InitialClickersCount() : 2;
    if (count < 2) {
        // With 1, the first reveal would fall on the clicker that has just become tappable.
        engine::Log::Warning("Shape: InitialClickersCount " + std::to_string(count) + " is read as 2");
        count = 2;
    }
    // The upper limit is applied last, so a shape with a single clicker gives 1 in spite of the
    // minimum of 2.
    return std::min(count, ClickerCount());
}

engine::Routine Shape::ClickerAppearDemoCrnt()
{
    const bool revealing = Revealing();
    const int shown = revealing ? InitialClickers() : ClickerCount();
    // The game that shows them all starts the taps once all but the last have popped in.
    const int awaited = revealing ? shown : std::max(0, shown - 1);
    // Set before the clickers pop in: with 3 shown it is 2, and the first reveal starts looking
    // from clicker 3.
    _lastShownClickerIndex = shown - 1;
    // Shared with the callbacks, which may still count after this routine has ended.
    auto counter = std::make_shared<int>(0);
    const float delay = Se() ? Se()->ClickerShowDelay() : 0.0f;
    for (int i = 0; i < shown; ++i) {
        // A missing clicker is counted as shown, since no callback will come for it and the wait
        // below would not end.
        if (auto* clicker = ClickerAt(i)) clicker->ActivateWithoutAnim([counter](ConnectClicker*) { ++*counter; });
        else ++*counter;
        co_await engine::WaitForSeconds{delay};
    }
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    engine::WaitUntil allShown{[counter, awaited] { return *counter >= awaited; }};
    co_await allShown;
    if (auto* first = ClickerAt(0)) {
        first->Activate();
        if (revealing) _waitingClicker = first;
    }
}

// `k` counts taps, while `index` is the clicker's own place, which picks the dot and line. With 5
// clickers and 2 shown, the first tap gives k = 0: clicker 1 becomes tappable, dot 0 shows, and
// clicker 2 is revealed after the wait. The fifth tap gives k = 4, finds no next clicker and leads
// to completion.
void Shape::ConnectClickerClicked(ConnectClicker* clicker)
{
    if (!clicker) return;
    const bool revealing = Revealing();
    GameFlow::HintsAfterTap();
    const int reveal = _lastShownClickerIndex + 1;
    const int k = ++_lastClickerClickedIndex;
    const int index = clicker->MyIndex();
    if (index >= 1) ShowLine(index - 1);
    if (k + 1 < ClickerCount()) {
        if (auto* next = ClickerAt(k + 1)) {
            next->Activate();
            if (revealing) _waitingClicker = next;
        }
        GameFlow::ReleaseHints();
    } else {
        _waitingClicker = nullptr;
        if (!revealing) ShowLine(LineCount() - 1);
    }
    if (index < DotCount()) ShowDot(index);
    engine::Ref<Shape> self = this;
    if (revealing && reveal < ClickerCount()) {
        engine::Tweens::DelayedCall(Se() ? Se()->WaitBeforNextTime() : 0.0f, [self] {
            if (self) self->RevealNext();
        }, false);
    }
    if (k + 1 == ClickerCount()) {
        // Waits as long as a line takes to fade in, so the last stroke is seen before the coloured
        // picture.
        engine::Tweens::DelayedCall(Se() ? Se()->LineFadeMaxTime() : 0.0f, [self] {
            if (self) self->CompleteTheShape();
        }, false);
    }
}

void Shape::RevealNext()
{
    for (int i = _lastShownClickerIndex + 1; i < ClickerCount(); ++i) {
        auto* clicker = ClickerAt(i);
        // Moves on even past a clicker that is skipped, so later reveals do not try it again. With
        // 2 as the last shown and 3 already visible, this call shows 4 and stops there.
        _lastShownClickerIndex = i;
        if (!clicker || clicker->IsShown() || clicker->WasTapped()) continue;
        clicker->ActivateWithoutAnim();
        return;
    }
}

void Shape::CompleteTheShape()
{
    // A second call must not report the completion again, as that would start another change of
    // picture.
    if (_completed) return;
    _completed = true;
    ShowColoured((Se() ? Se()->Times() : FadeTimes{}), Revealing());
    if (auto* game = ShapesGame::Inst()) game->ShapeCompleted();
    engine::Log::Info("Complete the shape");
}

void Shape::Drop()
{
    // An enabled animator could keep writing the transform that the tween is about to move.
    if (_myAnimator) _myAnimator->SetEnabled(false);
    auto* se = Se();
    if (!se) return;
    auto* t = GetTransform();
    // The distance is taken downwards from the present height: from y = 3 with a distance of 10
    // the shape ends at -7.
    engine::DOMoveY(t, t->Position().y - se->DropDist(), se->DropTime()).SetEase(se->DropEase());
}

bool Shape::ContainsLetterType(LetterType lt) const
{
    for (const auto& c : ClickersList) {
        if (!c) continue;
        auto* letter = dynamic_cast<LetterClicker*>(c.Get());
        if (!letter) {
            engine::Log::Error("Shape " + GetSceneObject()->Name() + ": a letter was asked of a number clicker");
            // The first clicker of the other kind ends the search, so a shape's clickers must be
            // all letters or all numbers.
            return false;
        }
        if (letter->GetLetterType() == lt) return true;
    }
    return false;
}

bool Shape::ContainsNumber(int n) const
{
    for (const auto& c : ClickersList) {
        if (!c) continue;
        auto* number = dynamic_cast<NumberClicker*>(c.Get());
        if (!number) {
            engine::Log::Error("Shape " + GetSceneObject()->Name() + ": a number was asked of a letter clicker");
            return false;
        }
        if (number->MyNumber() == n) return true;
    }
    return false;
}

void Shape::SetCollectionsEditor(std::vector<engine::Ref<Dot>> dotList,
                                 std::vector<engine::Ref<ConnectClicker>> clickersList,
                                 std::vector<engine::Ref<Line>> linesList)
{
    _dotsList = std::move(dotList);
    ClickersList = std::move(clickersList);
    _linesList = std::move(linesList);
}

void Shape::PutClickersOnDotPositions()
{
    for (int i = 0; i < ClickerCount(); ++i) {
        auto* clicker = ClickerAt(i);
        // A clicker without a dot of its own goes to dot 0: with 5 dots, the sixth clicker lands
        // on the starting point and closes the outline.
        auto* dot = DotAt(i < DotCount() ? i : 0);
        if (clicker && dot) clicker->GetTransform()->SetPosition(dot->GetTransform()->Position());
    }
}

} // namespace GameContents::ConnectTheDots
