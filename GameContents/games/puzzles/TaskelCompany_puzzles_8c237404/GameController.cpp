/*
 * Runs the game as a chain of routines and tween callbacks, where each stage starts the next.
 * Start leads through FadeOutMainPanel to the bones; BoneSlot raises progress and calls Complete,
 * which at three leads on to the leg panel and the bubble. MedicalTap then advances currentId and
 * calls LegComplete, whose ChildDisApp either offers the next tool or closes the stage, and
 * EndGame reports the finish. Voice and sound lengths set many of the waits, and the tweens are
 * linked to this object or to none of the stages' panels.
 */
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/GameController.h"

#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/BoneDrag.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/BoneSlot.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/MedicalTap.h"

#include "GameContents/kits/counting_kit/DragHint.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::TaskelCompany_puzzles_8c237404 {

namespace {
// A treatment's animation, its icons and how long it lasts before the bubble changes.
struct Treatment {
    // A pointer to member, because the table is static while the animation names belong to each
    // controller.
    std::string GameController::* animation;
    bool toolsOff;
    // Child indices in the bubble; -1 stands for no icon, and BubbleChild answers it with null.
    int hide, show;
    float wait;
};
} // namespace

void GameController::Awake()
{
    if (auto* megaphone = megaphoneController.Get()) megaphone->RemoveListener();
}

void GameController::Start()
{
    isClickable = false;
    GreetingsAnimation();
    GirlWrong();
    if (auto* sound = soundController.Get()) {
        sound->PlayTaskWithoutMegaphoneInvolvement(0);
        sound->PlaySound(6);
    }
    StartRoutine(FadeOutMainPanel());
    if (auto* megaphone = megaphoneController.Get()) {
        megaphone->ShowMegaphoneIconFirstTime();
        megaphone->RepeatTask();
    }
}

engine::TrackEntryPtr GameController::Play(engine::SkeletonGraphic* rig, const std::string& animation, bool loop)
{
    const engine::SkeletonClip* clip = nullptr;
    if (rig && rig->GetSkeletonData()) clip = rig->GetSkeletonData()->FindAnimation(animation);
    // A null rig leaves clip null, so the first test stops before rig is dereferenced.
    if (!clip || !rig->GetAnimationState()) {
        engine::Log::Warning("[GameController] no animation \"" + animation + "\" on " +
                             (rig ? rig->GetSceneObject()->Name() : std::string("a missing skeleton")));
        return nullptr;
    }
    return rig->GetAnimationState()->SetAnimation(0, clip, loop);
}

void GameController::GreetingsAnimation()
{
    auto entry = Play(doctor.Get(), greetings, false);
    if (!entry) return;
    // Shared with the handler so that the switch to idle happens once, even if the entry reports
    // completion again. The Ref lets the handler do nothing when the controller is gone.
    auto done = std::make_shared<bool>(false);
    engine::Ref<GameController> self = this;
    // StepGreetingsComplete: the doctor waits in his idle loop.
    entry->OnComplete().Add([self, done](engine::TrackEntry*) {
        if (*done || !self) return;
        *done = true;
        self->Play(self->doctor.Get(), self->idle, true);
    });
}

void GameController::GirlWrong() { Play(girl.Get(), girlWrong, true); }

float GameController::VoiceLength(int index) const
{
    // Without a sound controller the length is 0, so the routines go on without waiting for a
    // voice.
    return soundController ? CountingKit::LengthOf(soundController->Voices(), index) : 0.0f;
}

float GameController::SoundLength(int index) const
{
    return soundController ? CountingKit::LengthOf(soundController->Sounds(), index) : 0.0f;
}

void GameController::HideRepetition()
{
    if (auto* megaphone = megaphoneController.Get()) megaphone->HideRepetition();
}

void GameController::FadeFaces(float alpha)
{
    if (doctor) engine::DOFade(doctor, alpha, kFade).SetLink(GetSceneObject());
    if (girl) engine::DOFade(girl, alpha, kFade).SetLink(GetSceneObject());
}

engine::Transform* GameController::BubbleChild(int index) const
{
    auto* b = bubble.Get();
    if (!b || index < 0 || index >= b->ChildCount()) return nullptr;
    return b->GetChild(index);
}

engine::Routine GameController::FadeOutMainPanel()
{
    co_await engine::WaitForSeconds{VoiceLength(0)};
    FadeFaces(0.0f);
    // Without a fader the routine ends here and the bone panel is not opened.
    if (!fader) co_return;
    fader->GetSceneObject()->SetActive(true);
    // The panels are swapped in the completion callback, when the fader has reached full alpha, so
    // the change itself is hidden. A second 0.5 s fade then uncovers the bones, and switching the
    // fader object off lets presses through again.
    engine::DOFade(fader, 1.0f, kFade).SetLink(GetSceneObject()).OnComplete([this] {
        HideRepetition();
        if (mainPanel) mainPanel->GetSceneObject()->SetActive(false);
        if (bonePanel) bonePanel->GetSceneObject()->SetActive(true);
        engine::Ref<engine::Image> f = fader;
        engine::DOFade(fader, 0.0f, kFade).SetLink(GetSceneObject()).OnComplete([f] {
            if (f) f->GetSceneObject()->SetActive(false);
        });
        if (auto* megaphone = megaphoneController.Get()) megaphone->SetIsFirstRun(false);
        if (auto* sound = soundController.Get()) sound->PlayVoice(1);
        StartRoutine(InitDragHint());
    });
}

void GameController::Complete()
{
    // Each filled slot calls this after adding one to progress, so counts 1 and 2 return here and
    // the stage ends once, at 3.
    if (progress != 3) return;
    HideRepetition();
    if (auto* sound = soundController.Get()) sound->PlayVoice(2);
    // Stopped here for good: the InitDragHint that the slot starts right afterwards sees progress
    // 3 and does not arm the hint again.
    if (auto* hint = hintDragController.Get()) hint->StopHint();
    StartRoutine(FadeOutBonePanel());
}

engine::Routine GameController::FadeOutBonePanel()
{
    co_await engine::WaitForSeconds{VoiceLength(2)};
    if (!fader) co_return;
    fader->GetSceneObject()->SetActive(true);
    engine::DOFade(fader, 1.0f, kFade).SetLink(GetSceneObject()).OnComplete([this] {
        if (bonePanel) bonePanel->GetSceneObject()->SetActive(false);
        if (legPanel) legPanel->GetSceneObject()->SetActive(true);
        engine::Ref<engine::Image> f = fader;
        engine::DOFade(fader, 0.0f, kFade).SetLink(GetSceneObject()).OnComplete([f] {
            if (f) f->GetSceneObject()->SetActive(false);
        });
        StartRoutine(BubbleAppearance());
    });
}

engine::Routine GameController::BubbleAppearance()
{
    if (auto* sound = soundController.Get()) sound->PlayVoice(3);
    co_await engine::WaitForSeconds{VoiceLength(3)};
    co_await engine::WaitForSeconds{SoundLength(3)};
    if (bubble) engine::DOAnchorPos(bubble, {moveDestitaion.x, moveDestitaion.y}, kFade).SetLink(GetSceneObject());
    if (auto* sound = soundController.Get()) sound->PlaySound(3);
    // Taps count only from here on, because MedicalTap ignores releases while isClickable is
    // false. It runs when the first icon has grown, or at once when there is no icon, so that a
    // missing bubble does not block the stage.
    auto enable = [this] {
        currentId = 0;
        MakeEquipmentEnabled();
        isClickable = true;
    };
    if (auto* icon = BubbleChild(0))
        engine::DOScale(icon, engine::Vector3(1, 1, 0), kFade).SetLink(GetSceneObject()).OnComplete(enable);
    else
        enable();
    StartRoutine(InitTapHint());
}

void GameController::LegComplete()
{
    static const Treatment treatments[] = {
        {&GameController::bottle, true, 0, 1, 3.167f}, // Spray
        {&GameController::band, true, 1, 2, 3.567f},   // Band
        {&GameController::marker, false, 2, -1, 5.167f}, // Marker
    };
    // currentId has already moved past the tapped tool. After tool 0 it is 1, which picks
    // treatments[0]: the bottle animation plays, and 3.167 s later icon 0 shrinks and icon 1
    // follows.
    if (currentId < 1 || currentId > 3) return;
    const Treatment& t = treatments[currentId - 1];
    Play(leg.Get(), this->*t.animation, false);
    // Keeps the other tools from being tapped during the treatment, so currentId is unchanged when
    // ChildDisApp reads it after its wait. ChildDisApp switches the tools back on.
    if (t.toolsOff) MakeEquipmentDisabled();
    StartRoutine(ChildDisApp(t.hide, t.show, t.wait));
}

engine::Routine GameController::ChildDisApp(int hide, int show, float wait)
{
    co_await engine::WaitForSeconds{wait};
    if (auto* sound = soundController.Get()) sound->PlaySound(4);
    if (auto* icon = BubbleChild(hide)) engine::DOScale(icon, engine::Vector3(0, 0, 0), kFade).SetLink(GetSceneObject());
    // Values 1 and 2 mean a tool is still to come. With sound 4 lasting 0.2 s, the tools return
    // 3.367 s after the first tap, while the next icon is still growing.
    if (currentId < 3) {
        co_await engine::WaitForSeconds{SoundLength(4)};
        if (auto* sound = soundController.Get()) sound->PlaySound(3);
        if (auto* icon = BubbleChild(show)) engine::DOScale(icon, engine::Vector3(1, 1, 0), kFade).SetLink(GetSceneObject());
        MakeEquipmentEnabled();
        StartRoutine(InitTapHint());
        co_return;
    }
    // After the third tool the bubble goes back to its starting place and the tap hint stops
    // before the leg panel fades.
    if (bubble) engine::DOAnchorPos(bubble, {oldDestitation.x, oldDestitation.y}, kFade).SetLink(GetSceneObject());
    if (auto* hint = hintTapController.Get()) hint->StopHint();
    StartRoutine(FadeOutLegPanel());
}

engine::Routine GameController::FadeOutLegPanel()
{
    co_await engine::NextFrame{};
    if (!fader) co_return;
    fader->GetSceneObject()->SetActive(true);
    HideRepetition();
    engine::DOFade(fader, 1.0f, kFade).SetLink(GetSceneObject()).OnComplete([this] {
        if (legPanel) legPanel->GetSceneObject()->SetActive(false);
        if (mainPanel) mainPanel->GetSceneObject()->SetActive(true);
        // FadeFaces left both faces at alpha 0 when the main panel closed, so they are brought
        // back while the fader still covers the screen.
        if (doctor) engine::DOFade(doctor, 1.0f, kFade).SetLink(GetSceneObject());
        auto afterFaces = [this] {
            engine::DOFade(fader, 0.0f, kFade).SetLink(GetSceneObject()).OnComplete([this] {
                fader->GetSceneObject()->SetActive(false);
                if (auto* sound = soundController.Get()) {
                    sound->PlayTaskWithoutMegaphoneInvolvement(4);
                    sound->PlaySound(5);
                }
                Play(girl.Get(), girlHappy, false);  // GirlHappy
                Play(doctor.Get(), happy, true);     // DoctorHappy
                StartRoutine(EndGame());
            });
        };
        // The fader lifts only after the girl's fade; without a girl the step is called directly
        // so the ending still runs.
        if (girl)
            engine::DOFade(girl, 1.0f, kFade).SetLink(GetSceneObject()).OnComplete(afterFaces);
        else
            afterFaces();
    });
}

engine::Routine GameController::EndGame()
{
    co_await engine::WaitForSeconds{VoiceLength(4)};
    // This only starts the 0.5 s fades; the finish is triggered right after, without waiting for
    // them.
    FadeFaces(0.0f);
    GameEventManager::TriggerFinish();
}

engine::Routine GameController::InitDragHint()
{
    co_await engine::NextFrame{};
    // Checked after the frame has passed, so the test uses the count as it stands then. With 2
    // bones placed one is left to hint at; with 3 nothing is armed.
    if (progress <= 2) HintDragValidator();
}

engine::Routine GameController::InitTapHint()
{
    co_await engine::NextFrame{};
    HintTapValidator();
}

// Handed to the hint as its callback, so the hand is armed again for as long as bones remain.
void GameController::InitDragHelper()
{
    if (progress <= 2) HintDragValidator();
}

void GameController::InitTapHelper() { HintTapValidator(); }

void GameController::HintDragValidator()
{
    CountingKit::HintToOpenSlot<BoneDrag>(hintDragController.Get(), boneObjects, boneSlots, &BoneSlot::IsOccupied,
                                          [this] { InitDragHelper(); });
}

void GameController::HintTapValidator()
{
    auto* hint = hintTapController.Get();
    // currentId is used as an index here but compared with a tool's id in MedicalTap, so the list
    // has to hold the tools in id order. After the third tool currentId is 3 and no hint starts.
    if (!hint || currentId < 0 || currentId > 2 || currentId >= int(medicalEquipments.size())) return;
    auto* tool = medicalEquipments[size_t(currentId)].Get();
    if (!tool) return;
    hint->StartHint(tool->GetTransform()->Position(), [this] { InitTapHelper(); });
}

void GameController::MakeEquipmentEnabled()
{
    for (auto& tool : medicalEquipments)
        if (tool && !tool->IsPressed()) tool->SetEnabled(true);
}

void GameController::MakeEquipmentDisabled()
{
    for (auto& tool : medicalEquipments)
        if (tool) tool->SetEnabled(false);
}

void GameController::RemoveItSelf(MedicalTap* tool)
{
    std::erase_if(medicalEquipments, [tool](const engine::Ref<MedicalTap>& t) { return t.Get() == tool; });
}

} // namespace GameContents::TaskelCompany_puzzles_8c237404
