/*
 * Runs a play in which balloons fly into a grid and the child taps those with the asked id, task
 * after task, until the gifts open. The scenario chains its voices as coroutines: the intro, two
 * clips per task, then the outro and the finish. A tap reaches Raycaster, which looks for a
 * balloon carrying needID; that balloon pops and raises sendCurrectID, and the scenario counts
 * down objectsCountDic until the last one moves the play on. Tapping and the hint hand are
 * switched off and on along this path, and presentTime sets off the gift pieces at the end.
 */
#include "GameContents/games/tap/LantorixManagement_tap_debac392/Presents.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <climits>
#include <set>
#include <utility>

namespace GameContents::LantorixManagement_tap_debac392 {

namespace {

const char* kTag = "[PresentGameScenario] ";

void Warn(const std::string& what) { engine::Log::Warning(kTag + what); }

} // namespace

// HelperPointer ------------------------------------------------------------------------------

HelperPointer::HelperPointer() : PointingHand(LantorixKit::PointingHandForm::PresentHint())
{
    // The scenario is read when the callback runs, since the constructor comes before the
    // reference is filled. A hint that has ended leads back to StartHelp, which draws a balloon
    // afresh and restarts the count.
    onShowingEnded = [this] {
        if (auto* scenario = _presentGameScenario.Get()) scenario->StartHelp();
    };
    onTargetGone = [this]() -> engine::Transform* {
        auto* scenario = _presentGameScenario.Get();
        auto* ball = scenario ? scenario->GetActiveBall() : nullptr;
        return ball ? ball->GetTransform() : nullptr;
    };
}

// PresentGameScenario ------------------------------------------------------------------------

void PresentGameScenario::Start()
{
    _audio = GetComponent<engine::AudioSource>();
    if (!_audio) Warn("no audio source on the scenario; its voices stay silent");
    CheckSceneData();
    // Must come before StartScenario, which needs the slot list and SpawnObjectsCount that are
    // made here.
    PrepareScene();
    StartRoutine(StartScenario());
    _press.Listen(true);
}

void PresentGameScenario::OnDisable() { _press.Listen(false); }

void PresentGameScenario::CheckSceneData()
{
    // The play trusts the scene's lists; say at once what a short or foreign one will cost.
    auto* balloon = _spawnObject ? _spawnObject->GetComponent<BaloonObject>() : nullptr;
    if (!balloon) {
        Warn("the balloon template has no BaloonObject; no balloon is made");
    } else {
        if (int(balloon->balloonColor.size()) < BaloonObject::kColours)
            Warn("the balloon has " + std::to_string(balloon->balloonColor.size()) + " colours for " +
                 std::to_string(BaloonObject::kColours) + "; a balloon drawn past them keeps its body");
        std::set<std::string> seen;
        for (const auto& id : balloon->idsArray)
            if (!seen.insert(id).second) Warn("the id \"" + id + "\" is listed twice; its first place counts");
        if (balloon->balloonImages.size() < balloon->idsArray.size())
            Warn(std::to_string(balloon->balloonImages.size()) + " pictures for " +
                 std::to_string(balloon->idsArray.size()) + " ids; an id without one shows none");
        if (balloon->audioClips.size() < balloon->idsArray.size())
            Warn(std::to_string(balloon->audioClips.size()) + " voices for " + std::to_string(balloon->idsArray.size()) +
                 " ids; an id without one stays silent");
        for (const auto& id : randomArray)
            if (!KnowsId(id)) Warn("the dealt id \"" + id + "\" is not the balloon's; it is skipped");
        for (const auto& id : tasks)
            if (!KnowsId(id)) Warn("the task \"" + id + "\" is not the balloon's; no balloon carries it");
    }
    if (randomArray.empty()) Warn("no ids to deal; no balloon is made");
    if (tasks.empty()) Warn("no tasks; the play ends after the intro");
    if (tasksAudios.size() < tasks.size())
        Warn(std::to_string(tasksAudios.size()) + " task voices for " + std::to_string(tasks.size()) +
             " tasks; a task without one is asked silently");
    if (subTasksAudios.size() < tasks.size())
        Warn(std::to_string(subTasksAudios.size()) + " voices before the tasks for " + std::to_string(tasks.size()) +
             " tasks; a task without one goes straight to its voice");
    // A task counts its balloons down to 0, so the same id asked again has none left and PlayAudio
    // passes it.
    std::set<std::string> asked;
    for (const auto& id : tasks)
        if (!asked.insert(id).second) Warn("the task \"" + id + "\" comes twice; its second turn finds no balloon");
    if (_spawnPoint.empty()) Warn("no start points; the balloons start where the scenario stands");
    if (!parentObject) Warn("no parent for the balloons; they stay at the scene's root");
    if (!_canvas) Warn("no canvas; tapping cannot be switched");
}

bool PresentGameScenario::KnowsId(const std::string& id) const
{
    auto* balloon = _spawnObject ? _spawnObject->GetComponent<BaloonObject>() : nullptr;
    return balloon && std::find(balloon->idsArray.begin(), balloon->idsArray.end(), id) != balloon->idsArray.end();
}

void PresentGameScenario::PrepareScene()
{
    const int w = engine::Screen::Width();
    // Whole-number division: a width of 1920 gives 274, so the count is 1097 and k is 10. From a
    // width of 70 up k stays at 10; at 63 it is 9. Slots of a row from index k on are switched
    // off.
    SpawnObjectsCount = (w / 7) * 4 + 1;
    const int k = std::min(w / 7, 10);
    for (auto& row : grids) {
        auto* grid = row.Get();
        if (!grid) {
            Warn("a grid row is missing; it is skipped");
            continue;
        }
        for (size_t i = 0; i < grid->childs.size(); ++i) {
            auto* slot = grid->childs[i].Get();
            if (!slot) continue;
            const bool used = int(i) < k;
            slot->GetSceneObject()->SetActive(used);
            if (used) needSpawnPoints.emplace_back(slot);
        }
    }
    if (needSpawnPoints.empty()) Warn("the grid offers no slot; no balloon is made");
}

engine::Routine PresentGameScenario::StartScenario()
{
    // Not awaited: the intro and the voices after it run while the balloons are still flying in.
    StartRoutine(PlayAudio(true, false, false));
    SetTapping(false);
    Shuffle();
    for (int i = 0; i < SpawnObjectsCount - 1; ++i) {
        // The slots set the real limit: with a count of 1097 and 40 slots, 40 passes make a
        // balloon and the other 1056 run through here without waiting.
        if (currentTargetId >= int(needSpawnPoints.size())) continue;
        // Repeated in each pass because the voices run alongside, and a task voice that ends in
        // the meantime turns tapping on.
        SetTapping(false);
        co_await engine::WaitForSeconds{0.2f};
        CreateBalloon();
    }
    SetTapping(true);
}

void PresentGameScenario::CreateBalloon()
{
    auto* original = _spawnObject.Get();
    if (!original || !original->GetComponent<BaloonObject>() || randomArray.empty()) {
        // Nothing to make: the slot counts as filled, so the creation loop ends.
        ++currentTargetId;
        return;
    }
    engine::Vector3 at = GetTransform()->Position();
    if (!_spawnPoint.empty()) {
        _currentSpawnPointId %= int(_spawnPoint.size());
        if (auto* point = _spawnPoint[size_t(_currentSpawnPointId)].Get()) at = point->Position();
    }
    auto* copy = engine::Instantiate(original, at, engine::Quaternion::Identity());
    // Its world place becomes its place under the parent, as the scene lays it out.
    if (auto* parentT = parentObject.Get()) copy->GetTransform()->SetParent(parentT, false);
    auto* balloon = copy->GetComponent<BaloonObject>();
    const std::string id = SetId();
    currentBallons.emplace_back(balloon);
    balloon->Spawn(id, needSpawnPoints[size_t(currentTargetId)].Get(), this);
    // Removing before adding keeps one registration per balloon; with two, a tap would take 2 from
    // the count.
    balloon->sendCurrectID.Remove(this, &PresentGameScenario::CheckCount);
    balloon->sendCurrectID.Add(this, &PresentGameScenario::CheckCount);
    // DelayedCheck counts this down; the number must match the balloons dealt with this id, or a
    // task would end early or not at all.
    ++objectsCountDic[id];
    ++currentTargetId;
    if (!_spawnPoint.empty()) _currentSpawnPointId = (_currentSpawnPointId + 1) % int(_spawnPoint.size());
}

std::string PresentGameScenario::SetId()
{
    // Ids the balloon does not know are passed over; at most two rounds, so a list of none ends.
    for (int guard = 0; guard < 2 * int(randomArray.size()) + 1; ++guard) {
        // Dealt like a pack of cards: with 3 known ids the first 3 balloons take one entry each,
        // then the list is shuffled and dealt again.
        if (_currentElmnt >= int(randomArray.size())) {
            Shuffle();
            _currentElmnt = 0;
        }
        const std::string& id = randomArray[size_t(_currentElmnt++)];
        if (KnowsId(id)) return id;
    }
    // Reached when no id is known: the balloon is still made, with the first id, but Spawn finds
    // no picture or voice for it.
    return randomArray.empty() ? std::string() : randomArray.front();
}

void PresentGameScenario::Shuffle()
{
    // A fresh random key per element, drawn from the engine's source so a seeded play replays.
    std::vector<std::pair<int, std::string>> keyed;
    keyed.reserve(randomArray.size());
    for (auto& id : randomArray) keyed.emplace_back(engine::Random::Range(0, INT_MAX), std::move(id));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) randomArray[i] = std::move(keyed[i].second);
}

engine::AudioClipPtr PresentGameScenario::ClipAt(const std::vector<engine::AudioClipPtr>& clips, int i)
{
    return i >= 0 && size_t(i) < clips.size() ? clips[size_t(i)] : nullptr;
}

// One link of the voice chain: it starts the next link or, after a task's voice, leaves the play
// to the taps. The flags are read in the order isIntro, isLast, isSubtask. With two tasks the
// clips are introAudio, subTasksAudios 0, tasksAudios 0, then after the right taps subTasksAudios
// 1, tasksAudios 1, and at last outroAudio. So isSubtask picks the clip that asks the task, and no
// flag at all the one before it.
engine::Routine PresentGameScenario::PlayAudio(bool isIntro, bool isSubtask, bool isLast)
{
    StopHelp();
    engine::AudioClipPtr clip;
    if (isIntro) {
        clip = introAudio;
    } else if (isLast) {
        clip = outroAudio;
        if (!presentTime.IsEmpty()) presentTime.Raise();
        if (auto* gifts = openGiftAudio.Get()) gifts->Play();
    } else if (isSubtask) {
        clip = ClipAt(tasksAudios, _iteration);
        lastTaskAudio = clip;
    } else {
        clip = ClipAt(subTasksAudios, _iteration);
    }
    if (auto* source = _audio.Get()) {
        // Cuts off a voice still playing, such as a replayed task, so that the wait below is for
        // the new clip.
        source->Stop();
        if (clip) source->PlayOneShot(clip);
    }
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    co_await engine::WaitWhile{[this] { return _audio && _audio->IsPlaying(); }};
    GameEventManager::TriggerHideIconMegafone();
    if (isLast) {
        _press.Listen(false);
        GameEventManager::TriggerFinish();
        co_return;
    }
    if (isIntro) {
        if (tasks.empty()) StartRoutine(PlayAudio(false, false, true));
        else StartRoutine(PlayAudio(false, false, false));
        co_return;
    }
    if (!isSubtask) {
        StartRoutine(PlayAudio(false, true, false));
        co_return;
    }
    needID = _iteration < int(tasks.size()) ? tasks[size_t(_iteration)] : std::string();
    // Reading an id that was never dealt adds it to the map with 0, which counts as no balloon.
    if (objectsCountDic[needID] <= 0) {
        // No balloon carries it (a foreign id, or asked twice): the task cannot be done, so it is passed.
        Warn("no balloon carries \"" + needID + "\"; the task is passed");
        SetTapping(false);
        const bool finish = _iteration >= int(tasks.size()) - 1;
        if (!finish) ++_iteration;
        StartRoutine(PlayAudio(false, false, finish));
        co_return;
    }
    StartHelp();
    SetTapping(true);
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

void PresentGameScenario::CheckCount(std::string id, engine::AudioSource* audioSource)
{
    StartRoutine(DelayedCheck(std::move(id), engine::Ref<engine::AudioSource>(audioSource)));
}

// Runs for a right tap. With 3 balloons the first two taps take the count to 2 and 1 and stop
// here; the third finds 1 and moves the play on, to the next task or, at the last task, to the
// outro.
engine::Routine PresentGameScenario::DelayedCheck(std::string id, engine::Ref<engine::AudioSource> audioSource)
{
    if (objectsCountDic[id] > 1) {
        --objectsCountDic[id];
        co_return;
    }
    // needID still names the finished task while the next voices play, so taps are held off until
    // PlayAudio has set the new one.
    SetTapping(false);
    bool finish = false;
    if (_iteration < int(tasks.size()) - 1) ++_iteration;
    else finish = true;
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    engine::WaitWhile awaited{[audioSource] { return audioSource && audioSource->IsPlaying(); }};
    co_await awaited;
    StartRoutine(PlayAudio(false, false, finish));
    --objectsCountDic[id];
}

// Presses are not listened to while the replay runs, so two replays cannot overlap. With no task
// voice yet, as during the intro, listening goes straight back on.
void PresentGameScenario::PlayLastTaskAudio()
{
    _press.Listen(false);
    if (!lastTaskAudio) {
        _press.Listen(true);
        return;
    }
    StartRoutine(CountingKit::PlayRepeatVoice(_audio, lastTaskAudio, [this] { _press.Listen(true); }));
}

void PresentGameScenario::StartHelp()
{
    activaBaloons.clear();
    // Popped balloons are switched off, not removed, so the list still holds them and the active
    // check is what leaves them out.
    for (auto& ref : currentBallons)
        if (auto* balloon = ref.Get(); balloon && balloon->currentID == needID && balloon->GetSceneObject()->ActiveInHierarchy())
            activaBaloons.emplace_back(balloon);
    if (activaBaloons.empty()) return;
    auto* chosen = activaBaloons[size_t(engine::Random::Range(0, int(activaBaloons.size())))].Get();
    if (auto* hand = _helperPointer.Get()) hand->StartCount(chosen->GetTransform());
}

void PresentGameScenario::StopHelp()
{
    if (auto* hand = _helperPointer.Get()) hand->DontNeedShowHelp();
}

BaloonObject* PresentGameScenario::GetActiveBall() const
{
    for (const auto& ref : activaBaloons)
        if (auto* balloon = ref.Get(); balloon && balloon->GetSceneObject()->ActiveInHierarchy()) return balloon;
    return nullptr;
}

void PresentGameScenario::HideButtonAndShowMegafone()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
}

void PresentGameScenario::HideMegafoneAndShowButton()
{
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

// Works through the enabled state of the canvas's GraphicRaycaster; without a canvas or raycaster
// nothing changes and Tapping reports false.
void PresentGameScenario::SetTapping(bool on)
{
    if (auto* canvas = _canvas.Get())
        if (auto* raycaster = canvas->GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(on);
}

bool PresentGameScenario::Tapping() const
{
    auto* canvas = _canvas.Get();
    auto* raycaster = canvas ? canvas->GetComponent<engine::GraphicRaycaster>() : nullptr;
    return raycaster && raycaster->Enabled();
}

// BaloonObject -------------------------------------------------------------------------------

void BaloonObject::OnEnable()
{
    auto* t = GetTransform();
    auto angles = t->LocalEulerAngles();
    angles.z = float(engine::Random::Range(-10, 10));
    t->SetLocalEulerAngles(angles);
    isBusy = false;
}

void BaloonObject::Spawn(const std::string& id, engine::Transform* tr, PresentGameScenario* scenario)
{
    parent = scenario;
    // The dictionary is shared by the balloons: the first one fills it, and try_emplace leaves its
    // entries as they are for the later ones.
    if (scenario)
        for (size_t i = 0; i < idsArray.size(); ++i) scenario->idsDictionary.try_emplace(idsArray[i], int(i));
    GetSceneObject()->SetActive(true);
    const int r = engine::Random::Range(0, kColours);
    GetTransform()->SetSiblingIndex(r);
    if (auto* body = currentImage.Get(); body && r < int(balloonColor.size())) body->SetSprite(balloonColor[size_t(r)]);
    currentID = id;
    int index = -1;
    if (scenario)
        if (auto found = scenario->idsDictionary.find(id); found != scenario->idsDictionary.end()) index = found->second;
    if (auto* symbol = currentSymbol.Get(); symbol && index >= 0 && size_t(index) < balloonImages.size()) {
        symbol->SetSprite(balloonImages[size_t(index)]);
        symbol->SetNativeSize();
    }
    _currentAudioClips = index >= 0 && size_t(index) < audioClips.size() ? audioClips[size_t(index)] : nullptr;
    Go(tr);
}

void BaloonObject::Go(engine::Transform* tr)
{
    if (!tr) return;
    engine::DOMove(GetTransform(), tr->Position(), 1.5f).SetEase(engine::Ease::OutBack).SetLink(GetSceneObject());
}

void BaloonObject::TryPressObject()
{
    if (isBusy) return;
    // Stays set until the next OnEnable: a second tap on a popping balloon would otherwise be
    // counted again.
    isBusy = true;
    // Started before the raise, because DelayedCheck waits on this same source and would go on at
    // once if the voice were not playing yet.
    StartRoutine(PlayAudio(_currentAudioClips, false));
    if (auto* scenario = parent.Get()) scenario->StopHelp();
    sendCurrectID.Raise(currentID, _audio.Get());
}

engine::Routine BaloonObject::PlayAudio(engine::AudioClipPtr audioClip, bool isWrong)
{
    if (auto* source = _audio.Get(); source && audioClip) source->PlayOneShot(audioClip);
    if (isWrong) {
        if (auto* scenario = parent.Get()) scenario->StartHelp();
        co_return;
    }
    // Half the voice for growing and half for shrinking: a clip of 1 s gives 0.5 s each; without a
    // clip both take 0.
    const float d = audioClip ? audioClip->Length() / 2 : 0.0f;
    auto* t = GetTransform();
    engine::DOScale(t, 1.3f, d).SetLink(GetSceneObject());
    co_await engine::WaitForSeconds{d};
    engine::DOScale(GetTransform(), 1.0f, d).SetLink(GetSceneObject());
    co_await engine::WaitForSeconds{d};
    if (auto* pop = _audioPop.Get()) pop->Play();
    co_await engine::WaitWhile{[this] { return _audio && _audio->IsPlaying(); }};
    co_await engine::WaitWhile{[this] { return _audioPop && _audioPop->IsPlaying(); }};
    auto scenario = parent;
    GetSceneObject()->SetActive(false);
    // Comes after the switch-off, so the popped balloon is not chosen again; with no balloon left
    // for the task StartHelp finds none and does not start the hand.
    if (auto* s = scenario.Get()) s->StartHelp();
}

// Raycaster ----------------------------------------------------------------------------------

void Raycaster::OnPointerClick(engine::PointerEventData& eventData) { RaycastT(eventData); }

// Looks at everything under the finger, not just the top hit: with "b" lying over "a" and "a"
// asked, the tap goes to "a". The wrong voice sounds when balloons were hit but none of them
// carries needID; a tap beside the balloons is silent.
void Raycaster::RaycastT(engine::PointerEventData& eventData)
{
    auto* scenario = _presentGameScenario.Get();
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(eventData, hits);
    bool balloonHit = false;
    BaloonObject* chosen = nullptr;
    for (auto& hit : hits) {
        auto* object = hit.sceneObject.Get();
        // Hits with the same name as this object are passed over, compared by name, not by
        // identity.
        if (!object || object->Name() == GetSceneObject()->Name()) continue;
        auto* balloon = object->GetComponent<BaloonObject>();
        if (!balloon) continue;
        balloonHit = true;
        if (!chosen && scenario && balloon->currentID == scenario->needID) chosen = balloon;
    }
    if (chosen) chosen->TryPressObject();
    else if (balloonHit)
        if (auto* source = _audioSource.Get(); source && wrongAudio) source->PlayOneShot(wrongAudio);
}

// GiftComponent ------------------------------------------------------------------------------

void GiftComponent::OnEnable()
{
    if (_listening) return;
    if (auto* scenario = _presentGameScenario.Get()) {
        scenario->presentTime.Add(this, &GiftComponent::DoAction);
        _listening = true;
    }
}

void GiftComponent::OnDisable()
{
    // A piece enabled again must not open twice.
    if (!_listening) return;
    if (auto* scenario = _presentGameScenario.Get()) scenario->presentTime.Remove(this, &GiftComponent::DoAction);
    _listening = false;
}

void GiftComponent::DoAction() { StartRoutine(DelayedAction()); }

engine::Routine GiftComponent::DelayedAction()
{
    co_await engine::WaitForSeconds{delay};
    auto* t = GetTransform();
    // The tween callbacks run later, so they hold a Ref and check it in case the piece is gone by
    // then.
    engine::Ref<GiftComponent> self = this;
    if (isNeedToScale) {
        const float back = durationMin;
        // Grows over durationMax, then goes to a scale of 1 over durationMin, whatever the scale
        // was before; the piece stays switched on.
        engine::DOScale(t, engine::Vector3{scaleFactor, scaleFactor, scaleFactor}, durationMax)
            .OnComplete([self, back] {
                if (auto* piece = self.Get())
                    engine::DOScale(piece->GetTransform(), 1.0f, back).SetLink(piece->GetSceneObject());
            })
            .SetLink(GetSceneObject());
        co_return;
    }
    // Without a target the piece moves to where it already is, so it stays put for durationSpeed
    // seconds and is then switched off.
    const engine::Vector3 to = target ? target->Position() : t->Position();
    engine::DOMove(t, to, durationSpeed)
        .OnComplete([self] {
            if (auto* piece = self.Get()) piece->GetSceneObject()->SetActive(false);
        })
        .SetLink(GetSceneObject());
}

} // namespace GameContents::LantorixManagement_tap_debac392
