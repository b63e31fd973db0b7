/*
 * Leads the player through a letter stroke by stroke: the letter starts one stroke, its dot is
 * dragged to the hole, and the stroke reports the end position, from which the next one starts.
 * The drag state is static and shared by the dots, so a finger that stays down can carry on with
 * the next stroke's dot. Countdowns bring up the blinking lines and the help hand when the player
 * is idle. After the last stroke the letter shrinks away and tells the round engine.
 */
#include "GameContents/games/tracing/LantorixManagement_tracing_d216cbd2/Letters.h"

#include "GameContents/games/tracing/LantorixManagement_tracing_d216cbd2/Rounds.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <cmath>
#include <limits>

namespace GameContents::LantorixManagement_tracing_d216cbd2 {

bool DotElmnt::isDrag = false;
bool DotElmnt::dropped = false;
std::optional<int> DotElmnt::lastPointerId;

namespace {
// Reads a pointer module's records through its own accessor.
struct PointerRecords : engine::PointerInputModule {
    // Naming the accessor through this derived type satisfies protected access, while the member
    // pointer still belongs to the base class, so it can be called on any pointer module without a
    // cast.
    static engine::PointerEventData* Of(const engine::PointerInputModule& module, int id)
    {
        return (module.*(&PointerRecords::GetLastPointerEventData))(id);
    }
};
} // namespace

// Gives null when the current module is not a pointer module; DotElmnt::Init then leaves the drag
// alone.
engine::PointerEventData* StandaloneInputModuleCustom::LiveData(engine::BaseInputModule* module, int id)
{
    auto* pointers = dynamic_cast<engine::PointerInputModule*>(module);
    return pointers ? PointerRecords::Of(*pointers, id) : nullptr;
}

// Static state outlives the dots that wrote it. With the pointer id emptied, the next Init finds
// no drag to take over.
void DotElmnt::ResetShared()
{
    isDrag = false;
    dropped = false;
    lastPointerId.reset();
}

void LineElmnt::SetColor(int index)
{
    // Index 0 is the resting colour and 1 the lit one. An index outside the palette, or a missing
    // image, leaves the line as it is.
    if (defaultColor.empty() || index < 0 || index >= int(defaultColor.size()) || !img) return;
    engine::DOColor(img, defaultColor[size_t(index)], 0.1f);
}

void DotHandler::OnPointerEnter(engine::PointerEventData&)
{
    if (DotElmnt::isDrag && child) child->SetColor(1);
}

// ---------------------------------------------------------------- the help hand

LetterSubElmnt* LetterType2Helper::Stroke() const
{
    // The hand must sit exactly two levels below the stroke's object; with fewer parents the
    // result is null and the hand has no path to follow.
    auto* t = GetTransform()->Parent();
    t = t ? t->Parent() : nullptr;
    return t ? t->GetSceneObject()->GetComponent<LetterSubElmnt>() : nullptr;
}

void LetterType2Helper::SetHandAlpha(float alpha)
{
    if (auto* g = _helpRigVisual.Get()) {
        auto c = g->Color();
        c.a = alpha;
        g->SetColor(c);
    }
    if (auto* picture = GetSceneObject()->GetComponent<engine::Image>()) {
        auto c = picture->Color();
        c.a = alpha;
        picture->SetColor(c);
    }
}

void LetterType2Helper::SetHandEnabled(bool enabled)
{
    if (auto* g = _helpRigVisual.Get()) g->SetEnabled(enabled);
    if (auto* picture = GetSceneObject()->GetComponent<engine::Image>()) picture->SetEnabled(enabled);
}

engine::Tween LetterType2Helper::FadeHand(float to, float duration)
{
    const float from = _helpRigVisual ? _helpRigVisual->Color().a : 0.0f;
    // Starts from the current alpha, so a fade begun halfway doesn't jump. Tagging the tween with
    // this object lets StopHelpAnimation kill it.
    return engine::Tweens::Float(from, to, duration, [this](float a) { SetHandAlpha(a); }).SetTarget(this);
}

void LetterType2Helper::Start()
{
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    SetHandAlpha(0);
}

void LetterType2Helper::Update()
{
    if (playHelp) {
        timeLeft -= engine::Time::DeltaTime();
        if (timeLeft < 0) {
            ShowHelpAnimation();
            playHelp = false;
        }
    }
    // The flag is a request served on the next frame; DontNeedShowHelp clears it again.
    if (dontNeedShow) DontNeedShowHelp();
}

void LetterType2Helper::StartCount()
{
    // Cleared first, since a request still pending would cancel the new countdown at the next
    // Update.
    dontNeedShow = false;
    timeLeft = 8;
    playHelp = true;
    needShowHelp = true;
}

void LetterType2Helper::DontNeedShowHelp()
{
    needShowHelp = false;
    // Callbacks of the hand's animation keep the run number they started with. Raising it makes
    // the older ones return, even if they still fire after the tweens and tracks are stopped.
    ++_run;
    StopAllRoutines();
    StopHelpAnimation();
    playHelp = false;
    dontNeedShow = false;
}

void LetterType2Helper::StopHelpAnimation()
{
    auto* g = _helpRigVisual.Get();
    if (!g) return;
    // Two targets are needed: the fade is tagged with this object, while the path move works on
    // the transform.
    engine::Tweens::KillTarget(this);
    engine::Tweens::KillTarget(GetTransform());
    SetHandEnabled(false);
    if (auto* state = g->GetAnimationState()) state->ClearTracks();
}

void LetterType2Helper::ShowHelpAnimation()
{
    auto* g = _helpRigVisual.Get();
    if (!g || !GetSceneObject()->ActiveInHierarchy() || !needShowHelp) return;
    ++_shown;
    const int run = ++_run;
    SetHandEnabled(true);
    // The steps are chained by callbacks: a 0.7 s fade in, the "tap" animation, the move along the
    // stroke, then PlayHelpAnimation. Each step checks the run number first, so a cancelled hand
    // goes no further.
    FadeHand(1.0f, 0.7f).OnComplete([this, run] {
        auto* graphic = _helpRigVisual.Get();
        if (run != _run || !graphic || !GetSceneObject()->ActiveInHierarchy()) return;
        auto* stroke = Stroke();
        const auto points = stroke ? stroke->GetPoints() : std::vector<engine::Vector3>{};
        auto* state = graphic->GetAnimationState();
        auto entry = state ? state->SetAnimation(0, "tap", false) : nullptr;
        auto follow = [this, run, points] {
            if (run != _run || points.empty()) return;
            // The time grows with the number of points: a dot, four lines and a hole make 6 points
            // and a move of 1.8 s.
            engine::DOPath(GetTransform(), points, float(points.size()) * 0.3f).SetEase(engine::Ease::Linear).OnComplete([this, run] {
                if (run == _run && GetSceneObject()->ActiveInHierarchy()) StartRoutine(PlayHelpAnimation());
            });
        };
        if (!entry) {
            follow();
            return;
        }
        // The flag is shared by all copies of the handler, so a completion raised more than once
        // still starts the move only once.
        auto once = std::make_shared<bool>(false);
        entry->OnComplete().Add([once, follow](engine::TrackEntry*) {
            if (*once) return;
            *once = true;
            follow();
        });
    });
}

engine::Routine LetterType2Helper::PlayHelpAnimation()
{
    auto* g = _helpRigVisual.Get();
    if (g && g->GetAnimationState()) g->GetAnimationState()->SetAnimation(0, "release", false);
    co_await engine::WaitForSeconds{0.3f};
    FadeHand(0.0f, 0.7f);
    co_await engine::WaitForSeconds{0.7f};
    // The hand goes back to its parent's origin only after the release and the fade out, 1 s in
    // all, so the jump isn't seen. Unless help was cancelled, the next showing is then 8 s away.
    GetTransform()->SetLocalPosition({0, 0, 0});
    if (needShowHelp) {
        timeLeft = 8;
        playHelp = true;
    }
}

// ---------------------------------------------------------------- the dot

void DotElmnt::PlayOnce(const engine::AudioClipPtr& clip)
{
    if (clip && _audioSource) _audioSource->PlayOneShot(clip);
}

void DotElmnt::RecordDefault()
{
    if (!isOnPlace) defaultPos = GetTransform()->Position();
}

void DotElmnt::Init(LetterSubElmnt* stroke, engine::Vector3 position)
{
    letterSubElmnt = stroke;
    const auto at = GetTransform()->Position();
    // The first stroke of a letter passes an infinite position, meaning there is no earlier stroke
    // to carry on from.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    const float d = engine::Vector2::Distance({at.x, at.y}, {position.x, position.y});
    // The drag goes on only if this dot lies close to where the last stroke ended and the finger
    // has not lifted. On a screen 1000 high the limit is 60: a dot 50 away takes over, one 70 away
    // waits for a new press.
    if (d >= 0.06f * float(engine::Screen::Height()) || dropped || !lastPointerId) return;
    // The finger is still down: the drag in progress goes on with this dot.
    auto* es = engine::EventSystem::Current();
    auto* data = es ? StandaloneInputModuleCustom::LiveData(es->CurrentInputModule(), *lastPointerId) : nullptr;
    if (!data) return;
    GetTransform()->SetLocalScale({1, 1, 1});
    // The live pointer record is turned to this dot, so the drag and release events that follow
    // come here. The press and the drag start were sent to the earlier dot, so both handlers are
    // run by hand.
    data->pointerDrag = GetSceneObject();
    data->SetPointerPress(GetSceneObject());
    engine::ExecuteEvents::Execute(GetSceneObject(), *data, engine::ExecuteEvents::pointerDownHandler);
    engine::ExecuteEvents::Execute(GetSceneObject(), *data, engine::ExecuteEvents::beginDragHandler);
}

std::pair<bool, HoleElmnt*> DotElmnt::RaycastT()
{
    auto* es = engine::EventSystem::Current();
    if (!es) return {false, nullptr};
    engine::PointerEventData data(es);
    if (engine::Input::TouchCount() > 0) data.position = engine::Input::GetTouch(0).position;
    else {
        const auto m = engine::Input::MousePosition();
        data.position = {m.x, m.y};
    }
    std::vector<engine::RaycastResult> results;
    es->RaycastAll(data, results);
    const auto& name = GetSceneObject()->Name();
    for (auto& r : results) {
        auto* object = r.sceneObject.Get();
        // The dot itself lies under the pointer and is skipped by name, so a hole must not share
        // its dot's name. Objects without a hole are passed over as well.
        if (!object || object->Name() == name) continue;
        if (auto* hole = object->GetComponent<HoleElmnt>()) return {true, hole};
    }
    return {false, nullptr};
}

void DotElmnt::OnPointerDown(engine::PointerEventData& eventData)
{
    const auto at = GetTransform()->Position();
    // x and y hold the gap between dot and finger, so the dot doesn't jump when grabbed; z holds
    // the dot's own depth, which OnDrag writes back unchanged.
    diff = {at.x - eventData.position.x, at.y - eventData.position.y, at.z};
    dropped = false;
    lastPointerId = eventData.pointerId;
    engine::Log::Info(std::string("Down ") + (isOnPlace ? "True" : "False"));
    if (letterSubElmnt) {
        letterSubElmnt->isBusy = true;
        letterSubElmnt->ResetArrows(true);
        letterSubElmnt->canBlink = false;
        letterSubElmnt->timeLeft = 6;
    }
    if (auto* helper = _letterType2Helper.Get()) helper->DontNeedShowHelp();
    if (!isOnPlace) PlayOnce(popSound);
}

void DotElmnt::OnBeginDrag(engine::PointerEventData&)
{
    // The gap closes over 0.4 s: a dot grabbed 10 units off centre slides under the finger while
    // it is dragged. Depth is the same at both ends.
    engine::Tweens::Virtual(diff, engine::Vector3{0, 0, diff.z}, 0.4f, [this](engine::Vector3 v) { diff = v; }).SetTarget(this);
}

void DotElmnt::Reached(HoleElmnt* hole)
{
    PlayOnce(rightAudioClip);
    // Set before the glide starts, so drag and release events during its 0.5 s neither move the
    // dot nor reach the hole a second time.
    isOnPlace = true;
    BackToMain(hole->GetTransform()->Position(), 0.5f, hole);
}

void DotElmnt::OnDrag(engine::PointerEventData& eventData)
{
    lastPointerId = eventData.pointerId;
    if (isOnPlace) return;
    isDrag = true;
    GetTransform()->SetPosition({eventData.position.x + diff.x, eventData.position.y + diff.y, diff.z});
    auto [hit, hole] = RaycastT();
    if (hit && hole) Reached(hole);
}

void DotElmnt::OnEndDrag(engine::PointerEventData& eventData)
{
    lastPointerId = eventData.pointerId;
    if (!isOnPlace) isDrag = false;
}

void DotElmnt::OnPointerUp(engine::PointerEventData& eventData)
{
    lastPointerId = eventData.pointerId;
    isDrag = false;
    // Recorded even when the dot is already on its place: the next stroke's Init reads it to tell
    // whether the finger is still down.
    dropped = true;
    if (isOnPlace) return;
    auto [hit, hole] = RaycastT();
    if (hit && hole) {
        Reached(hole);
        return;
    }
    if (auto* helper = _letterType2Helper.Get()) helper->StartCount();
    if (letterSubElmnt) letterSubElmnt->ResetArrows(false);
    BackToMain(defaultPos, 0.5f, nullptr);
}

void DotElmnt::BackToMain(engine::Vector3 pos, float duration, HoleElmnt* correctModel)
{
    // Held as a Ref because the hole may be gone when the move ends; the stroke is then not
    // finished. A null model means the dot is only going home.
    engine::Ref<HoleElmnt> hole = correctModel;
    const bool toHole = correctModel != nullptr;
    engine::DOMove(GetTransform(), pos, duration).SetEase(engine::Ease::OutBack).OnComplete([this, hole, toHole] {
        if (!toHole || !hole) return;
        isOnPlace = true;
        if (letterSubElmnt) letterSubElmnt->Finish(GetTransform()->Position());
    });
}

// ---------------------------------------------------------------- the stroke

void LetterSubElmnt::Fill()
{
    lines.clear();
    for (auto* line : GetComponentsInChildren<LineElmnt>(true)) lines.push_back(line);
}

// The order is dot, lines, hole, with missing parts left out. The help hand moves through the
// points in this order, so the order of the line children shapes its path.
std::vector<engine::Vector3> LetterSubElmnt::GetPoints() const
{
    std::vector<engine::Vector3> points;
    if (_dotElmnt) points.push_back(_dotElmnt->GetTransform()->Position());
    for (auto& line : lines)
        if (line) points.push_back(line->GetTransform()->Position());
    if (_holeElmnt) points.push_back(_holeElmnt->GetTransform()->Position());
    return points;
}

void LetterSubElmnt::StartSubLevel(LetterElmnt* letter, int index, engine::Vector3 position)
{
    Fill();
    const auto colours = letter ? letter->Colors() : std::vector<engine::Color>{};
    for (auto& line : lines)
        if (line) line->Init(colours);
    GetSceneObject()->SetActive(true);
    std::vector<engine::Transform*> grow;
    if (_dotElmnt) grow.push_back(_dotElmnt->GetTransform());
    for (auto& line : lines)
        if (line) grow.push_back(line->GetTransform());
    if (_holeElmnt) grow.push_back(_holeElmnt->GetTransform());
    for (auto* t : grow) {
        t->SetLocalScale({0, 0, 0});
        engine::DOScale(t, 1.0f, 0.2f);
    }
    // Home is recorded before Init, which may take over a running drag that moves the dot away.
    if (_dotElmnt) _dotElmnt->RecordDefault();
    parent = letter;
    id = index;
    StartRoutine(Blink());
    if (_dotElmnt) {
        _dotElmnt->Init(this, position);
        if (auto* helper = _dotElmnt->_letterType2Helper.Get()) helper->StartCount();
    }
}

void LetterSubElmnt::ResetArrows(bool delayed)
{
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (*it) (*it)->SetColor(0);
    // With `delayed` only the colours go back. Otherwise the stroke is free again and the blink is
    // due in 5 s.
    if (delayed) return;
    timeLeft = 5;
    canBlink = true;
    isBusy = false;
}

void LetterSubElmnt::StopBlink()
{
    isBusy = true;
    ResetArrows(true);
    canBlink = false;
    timeLeft = 6;
}

void LetterSubElmnt::Update()
{
    if (!canBlink) return;
    timeLeft -= engine::Time::DeltaTime();
    if (timeLeft < 0) {
        StartRoutine(Blink());
        // The countdown stands still while the blink runs; Blink switches it on again after its
        // last wait, and the 6 s count from there.
        canBlink = false;
        timeLeft = 6;
    }
}

engine::Routine LetterSubElmnt::Blink()
{
    ++_blinks;
    // Pass 1 lights the lines one after another and pass 0 puts them back. Five lines take 2 x 5 x
    // 0.1 s plus a last 0.1 s, so 1.1 s; a single line takes 0.9 s with the longer step. A stroke
    // that turns busy cuts both passes short.
    const float step = lines.size() == 1 ? 0.3f : 0.1f;
    for (int pass = 1; pass >= 0; --pass) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (isBusy) break;
            if (lines[i]) lines[i]->SetColor(pass);
            co_await engine::WaitForSeconds{step};
        }
    }
    co_await engine::WaitForSeconds{step};
    canBlink = true;
}

void LetterSubElmnt::Finish(engine::Vector3 position)
{
    if (parent) parent->FinishSubLetter(id, position);
    GetSceneObject()->SetActive(false);
}

// ---------------------------------------------------------------- the letter

std::vector<engine::Color> LetterElmnt::Colors() const
{
    // Callers rely on at least two entries, as FinishSubLetter reads index 1 directly. A list with
    // only red comes back as red and white.
    if (colors.size() >= 2) return colors;
    engine::Log::Warning("[LetterElmnt] \"" + GetSceneObject()->Name() + "\" has fewer than two colours; white stands in");
    auto out = colors;
    while (out.size() < 2) out.push_back({1, 1, 1, 1});
    return out;
}

void LetterElmnt::Fill()
{
    // Strokes and overlays are paired by index alone, so the canvas groups must come in the same
    // order as the strokes among the children.
    items = GetComponentsInChildren<LetterSubElmnt>(true);
    finishedSubLettersImg.clear();
    for (auto* group : GetComponentsInChildren<engine::CanvasGroup>(true)) finishedSubLettersImg.push_back(group);
}

void LetterElmnt::Init(RoundEngine* roundEngine)
{
    Fill();
    // Must be set before the object is activated: OnEnable returns without a round engine, and
    // then neither the task sound nor the first stroke would start.
    _roundEngine = roundEngine;
    GetSceneObject()->SetActive(true);
    _repeat.Subscribe();
}

void LetterElmnt::OnDestroy()
{
    _repeat.Unsubscribe();
}

void LetterElmnt::OnEnable()
{
    if (!_roundEngine) return;
    StartRoutine(PlayAudio(taskSound));
    StartSubLetter(0);
}

engine::Routine LetterElmnt::PlayAudio(engine::AudioClipPtr clip)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (_roundEngine && _roundEngine->CanvasGroup) _roundEngine->CanvasGroup->SetEnabled(true);
    if (clip && _audioSource) _audioSource->PlayOneShot(clip);
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::TriggerShowButtonRepetition();
}

void LetterElmnt::HideRepBtn()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
}

void LetterElmnt::StartSubLetter(int index)
{
    const float inf = std::numeric_limits<float>::infinity();
    StartSubLetter(index, {inf, inf, 0});
}

void LetterElmnt::StartSubLetter(int index, engine::Vector3 position)
{
    // An index past the last stroke ends the letter: with three strokes 0, 1 and 2 start, and 3
    // plays the full sound and calls End.
    if (index < int(items.size())) {
        items[size_t(index)]->StartSubLevel(this, index, position);
        return;
    }
    if (fullSound && _audioSource) _audioSource->PlayOneShot(fullSound);
    End();
}

void LetterElmnt::FinishSubLetter(int index, engine::Vector3 position)
{
    // A missing overlay only costs the picture of the finished stroke; the letter still moves on
    // with the same end position.
    if (index < 0 || index >= int(finishedSubLettersImg.size()) || !finishedSubLettersImg[size_t(index)]) {
        engine::Log::Warning("[LetterElmnt] no overlay for stroke " + std::to_string(index) + "; the next stroke starts");
        StartSubLetter(index + 1, position);
        return;
    }
    auto& group = finishedSubLettersImg[size_t(index)];
    if (auto* image = group->GetSceneObject()->GetComponent<engine::Image>()) image->SetColor(Colors()[1]);
    // The fade has no length, so the overlay appears at once; the tween's completion is what
    // starts the next stroke.
    engine::DOFade(group, 1.0f, 0.0f).OnComplete([this, index, position] { StartSubLetter(index + 1, position); });
}

void LetterElmnt::End()
{
    engine::DOScale(GetTransform(), 0.0f, 0.5f).OnComplete([this] {
        // Dropped before the round engine is told, so a repeat press no longer reaches this
        // finished letter.
        _repeat.Unsubscribe();
        if (_roundEngine) _roundEngine->FillLetter();
        GetSceneObject()->SetActive(false);
    });
}

void LetterElmnt::PlayHelp()
{
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    // A press while the letter's audio source is still sounding is ignored, so the task isn't
    // spoken over another clip.
    if (_audioSource && _audioSource->IsPlaying()) return;
    StartRoutine(OnPlayHelp());
}

engine::Routine LetterElmnt::OnPlayHelp()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    // Presses go unheard until the clip has run its length, so a second replay can't start on top
    // of this one.
    _repeat.Unsubscribe();
    if (taskSound && _audioSource) _audioSource->PlayOneShot(taskSound);
    co_await engine::WaitForSeconds{engine::ClipSeconds(taskSound)};
    _repeat.Subscribe();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

} // namespace GameContents::LantorixManagement_tracing_d216cbd2
