/*
 * Runs the voices, the dragon, the megaphone button and the clouds of the dragon scenes, which
 * reach each other through static channels. The game controller plays the intro and, once it is
 * silent, sends the dragon off; the dragon's arrival raises a task start, the controller answers
 * with that task's voice, and a timed call then asks for the hint. A finished task sends the
 * dragon on, and the last one brings the end voice. Constructors fill a form with channels, so the
 * same classes serve both buses. Listeners have to be wired before a channel they depend on is
 * raised.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Controllers.h"

#include "GameContents/kits/quests/StationParts.h"

#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

using Quests::Animate;
using Quests::Listen;

// --- game controller

Game236Controller::Game236Controller()
    : Game236Controller({{&Events236::OnTask_1_Start236, &Events236::OnTask_2_Start236, &Events236::OnTask_3_Start236},
                         &Events236::OnTask_3_Finish236,
                         {&Events236::OnHelp236Task_1, &Events236::OnHelp236Task_2, &Events236::OnHelp236Task_3},
                         true})
{
}

namespace {
// Starts from the form's defaults, which name the later games' channels, and replaces all five
// with this bus's own. One left out would keep the first game talking on the other bus. The second
// hint is `OnHelpTask_21` because the second task has two halves and its voice opens the first.
DragonVoiceForm FirstGameVoices()
{
    DragonVoiceForm form{{&Events::OnTask_1_Start, &Events::OnTask_2_Start, &Events::OnTask_3_Start},
                         &Events::OnTask_3_Finish,
                         {&Events::OnHelpTask_1, &Events::OnHelpTask_21, &Events::OnHelpTask_3},
                         true};
    form.go = &Events::OnTask_1_Go;
    form.repit = &Events::OnRepit;
    form.stopSound = &Events::OnStopSound;
    form.helpRestart = &Events::OnHelpRestart;
    form.helpStart = &Events::OnHelpStart;
    return form;
}
} // namespace

Game235Controller::Game235Controller() : Game236Controller(FirstGameVoices()) {}

Game237Controller::Game237Controller()
    : Game236Controller({{&Events236::OnTask_1_Start236, &Events236::OnTask_2_Start236, &Events236::OnTask_3_Start236},
                         &Events236::OnTask_3_Finish236,
                         {&Events236::OnHelp236Task_1, &Events236::OnHelp236Task_2, &Events236::OnHelp237Task_3},
                         true})
{
}

// Four starts move the end voice from index 3 to index 4, so index 3 becomes `task_4_1`. The null
// fourth hint keeps `hints` as long as `starts`, and Help returns on it before raising anything.
Game239Controller::Game239Controller()
    : Game236Controller({{&Events236::OnTask_1_Start236, &Events236::OnTask_2_Start236, &Events236::OnTask_3_Start236,
                          &Events236::OnTask_4_Start239},
                         &Events236::OnTask_4_Finish239,
                         {&Events236::OnHelp236Task_1, &Events236::OnHelp236Task_2, &Events236::OnHelp239Task_3, nullptr},
                         false})
{
}

Game236Controller::Game236Controller(DragonVoiceForm form) : _form(std::move(form))
{
    // Hints are timed by name, so the names registered here must match those SoundCheck builds:
    // hint index 0 answers to "Help1". The index is captured by value because the loop variable is
    // gone when the call comes.
    for (size_t i = 0; i < _form.hints.size(); ++i)
        RegisterMethod("Help" + std::to_string(i + 1), [this, i] { Help(i); });
}

void Game236Controller::Wire(bool on)
{
    using Handler = void (Game236Controller::*)();
    static constexpr Handler tasks[] = {&Game236Controller::Task1, &Game236Controller::Task2, &Game236Controller::Task3,
                                        &Game236Controller::Task4};
    Listen(_form.repit, this, &Game236Controller::Repit, on);
    // Start k goes to handler k, and the shorter list sets the limit: with three starts `Task4`
    // hears nothing.
    for (size_t i = 0; i < _form.starts.size() && i < std::size(tasks); ++i) Listen(_form.starts[i], this, tasks[i], on);
    Listen(_form.endVoice, this, &Game236Controller::TaskEnd, on);
    Listen(_form.stopSound, this, &Game236Controller::StopSound, on);
}

void Game236Controller::Start()
{
    // The clouds wait for this channel, so they have to be wired by now.
    Events::OnGameStart.Invoke();
    if (!audioSource) audioSource = GetSceneObject()->GetComponent<engine::AudioSource>();
    Quests::PlayOnce(audioSource, into);
}

// The walk to the first task is asked for once, on the first silent frame.
void Game236Controller::Update()
{
    auto* source = audioSource.Get();
    // A missing source counts as silence, so the walk is then asked for on the first frame.
    const bool playing = source && source->IsPlaying();
    if (auto* icon = megafon.Get()) icon->SetActive(playing);
    if (playing || repit) return;
    repit = true;
    if (_form.go) _form.go->Invoke();
}

// The end voice is tested first because its index depends on the number of starts: with three
// starts, 3 gives `end` although `task_4_1` sits in slot 3; with four, 3 gives `task_4_1` and 4
// gives `end`. Other indices outside the table give null.
engine::AudioClipPtr Game236Controller::Voice(int voice) const
{
    const engine::AudioClipPtr clips[] = {task_1_1, task_2_1, task_3_1, task_4_1};
    if (voice == int(_form.starts.size())) return end;
    return voice >= 0 && voice < int(std::size(clips)) ? clips[voice] : nullptr;
}

void Game236Controller::SoundCheck(int voice)
{
    if (voice < 0 || voice > int(_form.starts.size())) return;
    // Kept for Repit, which repeats the latest voice; before a task has started it is 0, the first
    // task's. A replay passes through here too, and so asks for the hint again.
    check = voice;
    const auto clip = Voice(voice);
    Quests::PlayOnce(audioSource, clip);
    // The hint falls due when the clip's length has passed. The end voice's index lies past the
    // hints, so it asks for none: with three tasks, 3 is not below 3.
    if (voice < int(_form.hints.size()))
        Invoke("Help" + std::to_string(voice + 1), engine::ClipSeconds(clip));
}

void Game236Controller::StopSound()
{
    auto* source = audioSource.Get();
    if (!source) return;
    source->SetEnabled(false);
    source->SetEnabled(true);
}

void Game236Controller::Help(size_t task)
{
    auto* hint = task < _form.hints.size() ? _form.hints[task] : nullptr;
    if (!hint) return;
    // The order matters to the listeners: a restart hides the first game's finger and sends it
    // home, the start channel allows hints, and then the request places the finger.
    // `Help239Controller` drops a request that comes while hints are off.
    if (_form.restartsHints && _form.helpRestart) _form.helpRestart->Invoke();
    if (_form.helpStart) _form.helpStart->Invoke();
    hint->Invoke();
}

// --- dragon

Dragon236Controller::Dragon236Controller()
    : Dragon236Controller({{&Events236::OnTask_1_Go236, &Events236::OnTask_1_Finish236, &Events236::OnTask_2_Finish236},
                           {&Events236::OnTask_1_Start236, &Events236::OnTask_2_Start236,
                            &Events236::OnTask_3_Start236, &Events236::OnTask_4_Start239},
                           &Events236::OnGameOver236,
                           &Events236::OnHelp236Stop,
                           &Events236::OnHelp236Start})
{
}

Dragon236Controller::Dragon236Controller(DragonForm form) : _form(std::move(form))
{
    RegisterMethod("ClickEnd", [this] { ClickEnd(); });
}

Dragon235Controller::Dragon235Controller()
    : Dragon236Controller({{&Events::OnTask_1_Go, &Events::OnTask_1_Finish, &Events::OnTask_22_Finish},
                           {&Events::OnTask_1_Start, &Events::OnTask_2_Start, &Events::OnTask_3_Start},
                           &Events::OnGameOver,
                           nullptr,
                           nullptr})
{
}

void Dragon236Controller::Wire(bool on)
{
    for (auto* walk : _form.walks) Listen(walk, this, &Dragon236Controller::Move, on);
    Listen(_form.gameOver, this, &Dragon236Controller::GameOver, on);
}

void Dragon236Controller::Start()
{
    if (!dragon) dragon = GetTransform();
    Animate(rigVisual, 0, idleAnimation, true);
}

// Starts a walk and blocks presses until the arrival. It makes no difference which walk channel
// was heard: `check` in Arrived decides which task starts next.
void Dragon236Controller::Move()
{
    isMove = true;
    isClicked = false;
    if (auto* source = audioSource.Get()) source->Play();
    Animate(rigVisual, 0, walkAnimation, true);
    Events::OnScrollMove.Invoke();
    auto* body = dragon.Get();
    auto* target = taskPosition.Get();
    if (!body) return;
    // Without a target the tween goes to where the body already stands, so the arrival still
    // comes. `speed` is passed as the tween's duration, so a larger value walks slower.
    const float x = target ? target->Position().x : body->Position().x;
    engine::DOMoveX(body, x, speed).SetEase(engine::Ease::Linear).SetLink(GetSceneObject()).OnComplete([this] {
        Arrived();
    });
}

void Dragon236Controller::Arrived()
{
    if (auto* source = audioSource.Get()) source->Stop();
    Animate(rigVisual, 0, idleAnimation, true);
    isClicked = true;
    // Counts finished walks: the first arrival takes entry 0, the first task's start, and leaves
    // the count at 1. A count past the list gives null instead of reading beyond it.
    const int arrival = check++;
    auto* start = arrival < int(_form.arrivals.size()) ? _form.arrivals[size_t(arrival)] : nullptr;
    // Past its last station the dragon counts as still walking, so it takes no press.
    if (!start) return;
    // The station's listeners still see the dragon walking.
    start->Invoke();
    isMove = false;
}

void Dragon236Controller::GameOver()
{
    isClicked = false;
    Animate(rigVisual, 0, happy, true);
    Quests::PlayOnce(audioSource, yeah);
}

void Dragon236Controller::ClickDragon()
{
    // Raised before the checks, so a press refused below raises it too. `isClicked` means that a
    // press is accepted, not that one was made.
    if (_form.pressStop) _form.pressStop->Invoke();
    if (isMove || !isClicked) return;
    isClicked = false;
    Animate(rigVisual, 0, click, false);
    Animate(rigVisual, 1, stars, false);
    // The click clip plays once, so idle is queued behind it on the same track, 1.3 seconds in.
    // Presses open again at 1.7 seconds, when idle is back.
    if (auto* rig = rigVisual.Get(); rig && rig->GetAnimationState() && !idleAnimation.empty())
        rig->GetAnimationState()->AddAnimation(0, idleAnimation, true, kIdleAfterClick);
    Invoke("ClickEnd", kClickPause);
}

void Dragon236Controller::ClickEnd()
{
    isClicked = true;
    if (_form.pressStart) _form.pressStart->Invoke();
}

// --- megaphone buttons

Magafon236::Magafon236()
    : MegaphoneButton({{&Events236::OnTask_1_Go236, &Events236::OnTask_1_Finish236, &Events236::OnTask_2_Finish236,
                        &Events236::OnTask_3_Finish236},
                       {&Events236::OnTask_1_Start236, &Events236::OnTask_2_Start236, &Events236::OnTask_3_Start236},
                       {&Events236::OnRepit236, &Events236::OnHelp236Restart}})
{
}

Megafon::Megafon()
    : MegaphoneButton({{&Events::OnTask_1_Go, &Events::OnTask_1_Finish, &Events::OnTask_22_Finish, &Events::OnTask_3_Finish},
                       {&Events::OnTask_1_Start, &Events::OnTask_2_Start, &Events::OnTask_3_Start},
                       {&Events::OnRepit}})
{
}

void MegaphoneButton::Wire(bool on)
{
    for (auto* hide : _form.hides) Listen(hide, this, &MegaphoneButton::Hide, on);
    for (auto* open : _form.opens) Listen(open, this, &MegaphoneButton::Open, on);
}

void MegaphoneButton::Start()
{
    if (!button) button = GetSceneObject()->GetComponent<engine::Button>();
    if (auto* b = button.Get()) {
        b->OnClick().AddListener(this, &MegaphoneButton::Click);
        _bound = true;
    }
}

void MegaphoneButton::OnDestroy()
{
    // The channels are statics that outlive the scene, so listening has to end with this piece.
    Wire(false);
    if (auto* b = button.Get(); b && _bound) b->OnClick().RemoveListener(this, &MegaphoneButton::Click);
}

void MegaphoneButton::Click()
{
    for (auto* press : _form.presses) press->Invoke();
}

void MegaphoneButton::Set(bool open)
{
    if (auto* b = button.Get()) {
        b->SetInteractable(open);
        if (auto* image = b->GetSceneObject()->GetComponent<engine::Image>()) image->SetEnabled(open);
    }
}

// --- clouds

CloudController::CloudController()
{
    RegisterMethod("Fly", [this] { Fly(); });
    RegisterMethod("Reset", [this] { Reset(); });
}

void CloudController::Wire(bool on) { Quests::Listen(&Events::OnGameStart, this, &CloudController::FlyClouds, on); }

void CloudController::Start()
{
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
}

void CloudController::Fly()
{
    auto* finish = finishPoint.Get();
    if (!finish) return;
    // Fly's completion calls Reset and Reset calls Fly, which keeps the cloud going round. The
    // first flight starts from wherever the cloud stands; without a finish point the round ends.
    engine::DOMoveX(GetTransform(), finish->Position().x, speed)
        .SetEase(engine::Ease::Linear)
        .SetLink(GetSceneObject())
        .OnComplete([this] { Reset(); });
}

void CloudController::Reset()
{
    // The drift is measured from the start point, not from the cloud's present height, so it does
    // not add up over the rounds: a start at y 3 gives heights from 1.5 to 4.5.
    const float r = engine::Random::Range(-kDrift, kDrift);
    if (auto* start = startPoint.Get()) {
        const auto p = start->Position();
        GetTransform()->SetPosition({p.x, p.y + r, 0});
    }
    Fly();
}

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
