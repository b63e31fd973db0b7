/*
 * Leads the star game through its pictures. InitializeGameCrnt hides them all, plays the intro
 * over the first, then speaks the task and brings out the first star. A finished picture calls
 * ShapeCompleted, which hands the kit's completion run this game's sound and dimming time.
 * ShowShape opens the current picture, speaks its task and waits for its demo.
 */
#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/ShapesGame.h"

#include "GameContents/games/connect_the_dots/QuillonCompany_connect_the_dots_bd72d7de/Settings.h"

#include "GameContents/kits/connect_the_dots/GameFlow.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "protocol/GameEventManager.h"

namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de {

namespace GameFlow = ConnectTheDots::GameFlow;






// The outputs are written only on success. Before the first star, GetLastStar looks up index -1
// and gets null; after a tap, the tapped star stays the last shown one until the next comes out.
// Both cases return false.
bool ShapesGame::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    auto* shape = CurrentShape();
    auto* star = shape ? shape->GetLastStar() : nullptr;
    if (!star || star->WasTapped()) return false;
    const auto at = star->GetTransform()->Position();
    startPos = engine::Vector2(at.x, at.y);
    endPos = engine::Vector2(0, 0);
    objectOnHint = nullptr;
    return true;
}

void ShapesGame::SpeakTask()
{
    GameFlow::SetShowHintButtonAfterMegaphone(true);
    // ReleaseHints is passed on as a callback here, not called.
    GameFlow::Speak(GetTaskSound(), GameFlow::ReleaseHints);
}

engine::Routine ShapesGame::InitializeGameCrnt()
{
    // Sorting comes before the first use of CurrentShape, because the order of the list decides
    // which picture opens the game.
    GameFlow::SortBySibling(ShapesList, "ShapesGame \"" + Name() + "\"");
    for (const auto& shape : ShapesList)
        if (shape) shape->GetSceneObject()->SetActive(false);
    engine::Ref<Shape> shape = CurrentShape();
    if (!shape) {
        // A scene with no shape to connect has no game in it: reported, never finished.
        engine::ContentFaults::Report(GetSceneObject(), "ShapesGame \"" + Name() + "\"", "ShapesList", "no shape to connect");
        co_return;
    }
    // The picture is reset while its object is still inactive, before any of it can be seen.
    shape->InitializeProperties();
    // During the intro the flag is true only for a picture without a task sound; SpeakTask later
    // sets it to true in either case.
    GameFlow::SetShowHintButtonAfterMegaphone(!shape->MyTaskSound());
    auto* sounds = LessonTemplate::Sounds::Inst();
    const auto intro = sounds && sounds->S ? sounds->S->Intro() : nullptr;
    if (auto* voice = LessonTemplate::VoiceOver::Inst()) voice->PlayInterruptableSound(intro, true, false, true, {});
    shape->GetSceneObject()->SetActive(true);
    shape->InitializeProperties();
    shape->ShowInitialDemo();
    co_await engine::WaitForSeconds{engine::ClipSeconds(intro)};
    // The shape may be destroyed during the wait, so the Ref is tested again before use.
    if (!shape) co_return;
    SpeakTask();
    // The first star shows as the task voice begins.
    shape->ShowFirstStar();
}

void ShapesGame::ShapeCompleted()
{
    GameFlow::Completion steps;
    auto* sounds = LessonTemplate::Sounds::Inst();
    if (sounds && sounds->G) steps.appearClip = sounds->G->ShapeAppear();
    // Without settings the dimming time is 0, and the completion still runs.
    auto* settings = Settings::Inst();
    RunCompletion(std::move(steps),
                  settings && settings->GameSettings() ? settings->GameSettings()->BlackoutTimeOneDir() : 0.0f, FinishGame);
}

engine::Routine ShapesGame::ShowShape(bool firstShow)
{
    engine::Ref<Shape> shape = OpenCurrentShape();
    if (!shape) co_return;
    SpeakTask();
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    engine::WaitUntil awaited{[shape] { return !shape || shape->InitialDemoComplete(); }};
    // The condition also holds once the shape is gone, so the routine does not wait forever on a
    // destroyed picture.
    co_await awaited;
    if (shape && !firstShow) shape->ShowFirstStar();
}

} // namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de
