/*
 * Leads the game through its shapes: bubbles appear, those that belong to the current shape fly to
 * its clickers, the task is spoken and the clickers become tappable. InitializeGameCrnt does this
 * for the opening shape and ShowShape for a shape shown later; both need InitializeLetterBubbles
 * to fill the bubble list before BubbleAppearCrnt plays it. When a Shape reports its completion,
 * ShapeCompleted clears the bubbles and hands the rest to the shared completion steps, which end
 * in Finish after the last shape. The form sets the order of voices and bubbles.
 */
#include "GameContents/kits/connect_the_dots/ShapesGame.h"

#include "GameContents/kits/connect_the_dots/GameFlow.h"
#include "GameContents/kits/connect_the_dots/Settings.h"
#include "GameContents/kits/connect_the_dots/Visuals.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/assets/Instantiate.h"
#include "protocol/GameEventManager.h"

namespace GameContents::ConnectTheDots {

namespace {
const GameSettings* Game()
{
    auto* settings = Settings::Inst();
    return settings ? settings->GameSettings() : nullptr;
}
} // namespace

bool ShapesGame::Revealing() const { return Settings::Form() == ShapesForm::Revealing; }






bool ShapesGame::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    auto* shape = CurrentShape();
    if (!shape) return false;
    // The waiting clicker is set only once the appear demo has made it tappable, so the revealing
    // game gives no hint before that; the other form counts from the taps.
    auto* clicker = Revealing() ? shape->WaitingClicker() : shape->GetCurrentClickable();
    if (!clicker) return false;
    const auto at = clicker->GetTransform()->Position();
    // Both ends are the same point, as the hint is for a tap and not a drag.
    startPos = endPos = engine::Vector2(at.x, at.y);
    objectOnHint = clicker->GetSceneObject();
    return true;
}

void ShapesGame::InitializeShapes()
{
    // Must come before the loop: it removes missing entries, which the loop would otherwise
    // dereference.
    GameFlow::SortBySibling(ShapesList, "ShapesGame \"" + Name() + "\"");
    for (const auto& shape : ShapesList) shape->GetSceneObject()->SetActive(false);
}

void ShapesGame::InitializeLetterBubbles()
{
    // Emptied before the early returns, so a scene without bubbles does not keep the previous
    // shape's list.
    _bubblesArr.clear();
    _usedBubblesList.clear();
    if (!_allBubblesGo) return;
    auto* copy = engine::Instantiate(_allBubblesGo.Get(), _bubbleLettersParent.Get());
    if (!copy) return;
    copy->GetTransform()->SetLocalPosition(_allBubblesGo->GetTransform()->LocalPosition());
    copy->SetActive(true);
    _bubbleGoInst = copy;
    for (auto* bubble : copy->GetComponentsInChildren<Bubble>()) {
        _bubblesArr.push_back(bubble);
        bubble->Initialize();
    }
}

void ShapesGame::SpeakTaskThenReleaseHints() { GameFlow::Speak(GetTaskSound(), GameFlow::ReleaseHints); }

void ShapesGame::PlayTaskSoundOfShapeInitially()
{
    if (CurrentShapeIndex() < 0) return;
    GameFlow::SetShowHintButtonAfterMegaphone(true);
    SpeakTaskThenReleaseHints();
}

engine::Routine ShapesGame::InitializeGameCrnt()
{
    InitializeShapes();
    InitializeLetterBubbles();
    auto* shape = CurrentShape();
    GameFlow::SetShowHintButtonAfterMegaphone(false);
    engine::Ref<ShapesGame> self = this;
    if (Revealing()) {
        auto* voices = LessonTemplate::Sounds::Specific();
        // The task follows the introduction without the repeat button in between.
        GameFlow::Speak(voices ? voices->Intro() : nullptr, [self] {
            if (!self) return;
            GameFlow::SetShowHintButtonAfterMegaphone(true);
            self->SpeakTaskThenReleaseHints();
        });
    } else {
        // The shape's own introduction is preferred to the game's; the bubbles below start without
        // waiting for it to end.
        GameFlow::Speak(shape && shape->MyIntroSound() ? shape->MyIntroSound() : _introSound);
    }
    if (!shape) co_return;
    OpenCurrentShape();
    co_await BubbleAppearCrnt({});
    if (!Revealing()) PlayTaskSoundOfShapeInitially();
    shape->ShowClickersAppearDemo();
}

bool ShapesGame::BelongsToShape(Bubble* bubble, const Shape& shape) const
{
    // Tested first because a number bubble is also a Bubble and would otherwise be matched by
    // letter.
    if (auto* number = dynamic_cast<BubbleNumber*>(bubble)) return shape.ContainsNumber(number->MyNumber());
    return shape.ContainsLetterType(bubble->GetLetterType());
}

engine::Routine ShapesGame::BubbleAppearCrnt(std::function<void()> completeAction)
{
    // Held as a Ref because the shape may go away during the waits, and it is tested again after
    // them.
    engine::Ref<Shape> shape = CurrentShape();
    auto* bubbleSettings = Settings::Inst() ? Settings::Inst()->BubbleSettings() : nullptr;
    auto* game = Game();
    if (bubbleSettings) LessonTemplate::SoundManager::Play(bubbleSettings->AppearSound());
    // A copy of Refs, because a completion or a new set of bubbles may clear the member list while
    // this routine waits; bubbles destroyed meanwhile read as empty.
    const std::vector<engine::Ref<Bubble>> bubbles(_bubblesArr.begin(), _bubblesArr.end());
    for (const auto& bubble : bubbles) {
        if (bubble) bubble->Appear();
        co_await engine::WaitForSeconds{game ? game->BubbleAppearInterval() : 0.0f};
    }
    co_await engine::WaitForSeconds{game ? game->AllBubblesShowTime() : 0.0f};
    _usedBubblesList.clear();
    std::vector<engine::Ref<Bubble>> used;
    for (std::size_t j = 0; j < bubbles.size(); ++j) {
        auto* bubble = bubbles[j].Get();
        if (!bubble || !shape) continue;
        if (BelongsToShape(bubble, *shape)) {
            _usedBubblesList.push_back(bubble);
            used.emplace_back(bubble);
        } else {
            bubble->Popup(j == 0);
        }
    }
    co_await engine::WaitForSeconds{game ? game->BubbleFallWaitTime() : 0.0f};
    // Bubbles and clickers are paired by place, not by letter: if bubbles 0, 2 and 3 were kept,
    // they fly to clickers 0, 1 and 2. The bubbles must therefore be ordered like the clickers.
    for (std::size_t i = 0; i < used.size(); ++i) {
        auto* bubble = used[i].Get();
        auto* clicker = shape ? shape->ClickerAt(int(i)) : nullptr;
        if (!bubble || !clicker) break;
        bubble->GetTransform()->SetAsLastSibling();
        auto landed = std::make_shared<bool>(false);
        const auto at = clicker->GetTransform()->Position();
        bubble->MoveToPos(engine::Vector2(at.x, at.y), [landed](Bubble*) { *landed = true; });
        // A bubble destroyed in flight also ends the wait, as its landing callback may not come.
        engine::WaitUntil home{[landed, ref = used[i]] { return *landed || !ref; }};
        co_await home;
        // Each bubble stays on its clicker until the next one lands: with three, 0 pops when 1
        // lands and 1 when 2 lands, which leaves the last for the step below.
        if (i > 0 && used[i - 1]) used[i - 1]->Popup(true);
    }
    if (!used.empty()) {
        // Worked out before the wait: GCC 12 destroys a conditional's temporary inside a co_await twice.
        const float seconds = 2 * Visuals::EffectDuration(bubbleSettings ? bubbleSettings->BubblePopPsPref() : nullptr);
        // Twice the effect's duration, so an effect of 0.5 seconds holds the last bubble for 1
        // second.
        co_await engine::WaitForSeconds{seconds};
        if (used.back()) used.back()->Popup(true);
    }
    // Called after the last pop, so whoever waits on it finds the bubble sequence over.
    if (completeAction) completeAction();
}

void ShapesGame::ShapeCompleted()
{
    engine::Ref<ShapesGame> self = this;
    GameFlow::Completion steps;
    const bool revealing = Revealing();
    if (auto* g = LessonTemplate::Sounds::General())
        steps.appearClip = revealing ? g->ObjectAppear() : g->ShapeAppear();
    // Runs after the appear clip and before the name voice, so in the revealing game the cut falls
    // on the voice still playing and not on the name.
    steps.beforeVoices = [self, revealing] {
        if (!self) return;
        if (revealing)
            if (auto* voice = LessonTemplate::VoiceOver::Inst()) voice->InterruptSoundHard(true, true);
        if (self->_bubbleGoInst) engine::Object::Destroy(self->_bubbleGoInst.Get());
        self->_bubbleGoInst = nullptr;
        // The lists refer to bubbles inside the object just destroyed, so they are emptied along
        // with it.
        self->_bubblesArr.clear();
        self->_usedBubblesList.clear();
    };
    RunCompletion(std::move(steps), Game() ? Game()->BlackoutTimeOneDir() : 0.0f, [self] {
        if (self) self->Finish();
    });
}

void ShapesGame::Finish()
{
    // InitializeShapes has sorted the list by sibling order, so the back is the last picture
    // played.
    if (Revealing() && !ShapesList.empty() && ShapesList.back()) ShapesList.back()->Drop();
    FinishGame();
}

engine::Routine ShapesGame::ShowShape(bool firstShow)
{
    engine::Ref<Shape> shape = OpenCurrentShape();
    if (!shape) co_return;
    co_await engine::NextFrame{};
    InitializeLetterBubbles();
    if (Revealing()) {
        // Here the bubbles are awaited in line, and the task is spoken only after both they and
        // the shape's initial demo are done.
        co_await BubbleAppearCrnt({});
        // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
        engine::WaitUntil awaited{[shape] { return !shape || shape->InitialDemoComplete(); }};
        co_await awaited;
        if (!shape) co_return;
        GameFlow::SetShowHintButtonAfterMegaphone(true);
        SpeakTaskThenReleaseHints();
    } else {
        if (shape->MyIntroSound()) {
            GameFlow::SetShowHintButtonAfterMegaphone(false);
            GameFlow::Speak(shape->MyIntroSound());
        }
        // Shared because the bubble routine runs on its own and may outlive this one.
        auto waiting = std::make_shared<bool>(true);
        // Started as a separate routine, so the bubbles play while the introduction is heard; the
        // wait below joins them with the initial demo.
        StartRoutine(BubbleAppearCrnt([waiting] { *waiting = false; }));
        engine::WaitWhile awaited2{[waiting, shape] { return *waiting || (shape && !shape->InitialDemoComplete()); }};
        co_await awaited2;
        // The wait also ends when the shape is gone, so it is checked before use.
        if (!shape) co_return;
        PlayTaskSoundOfShapeInitially();
    }
    // On a first show the clickers are not started here; InitializeGameCrnt starts them itself for
    // the shape it opens.
    if (!firstShow) shape->ShowClickersAppearDemo();
}

} // namespace GameContents::ConnectTheDots
