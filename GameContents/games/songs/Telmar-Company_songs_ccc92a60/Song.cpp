/*
 * Plays a karaoke song as routines that meet on one shared clock, GameController::TimerTime. Start
 * resets the clock and launches PlayText, which shows the title, starts the music and the cues
 * through StartSong, and then awaits PageController::PlayPage for the pages in order. Update
 * advances the clock, while PlayPage and PlayRigbone poll it and set the played flags in the Book
 * as words and cues fall due. The finish event comes either from PlayText after the music ends or
 * from SkipButtonClick.
 */
#include "GameContents/games/songs/Telmar-Company_songs_ccc92a60/Song.h"

#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"

#include "protocol/GameEventManager.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::Telmar_Company_songs_ccc92a60 {

using GameControllerKit::AudioClipExtensions;

// Static, so PageController can read the clock without a reference to its GameController; songs
// alive at the same time would share it.
bool GameController::EnableTimer = false;
float GameController::TimerTime = 0;

// The character.

void RigboneController::PlayIdleAnimation()
{
    if (!enableIdle) return;
    if (auto* state = rigbone ? rigbone->GetAnimationState() : nullptr) state->SetAnimation(0, "idle", true);
}

// With the idle enabled, a cue is queued behind whatever its track is playing, so on track 0 it
// follows the idle. Without it, the track is first emptied over the default mix time and the cue
// is then set directly.
void RigboneController::PlayChangeColorAnimation(const std::string& animationName, int trackIndex, bool loop)
{
    auto* state = rigbone ? rigbone->GetAnimationState() : nullptr;
    if (!state) return;
    // GetInt accepts a sign, so a song text can hold a track such as -3.
    if (trackIndex < 0) {
        engine::Log::Warning("[RigboneController] cue on a negative track played on track 0: " + animationName);
        trackIndex = 0;
    }
    const auto* data = rigbone->GetSkeletonData();
    if (enableIdle) {
        state->AddAnimation(trackIndex, animationName, loop, 0);
    } else {
        state->SetEmptyAnimation(trackIndex, data ? data->DefaultMix() : 0);
        state->SetAnimation(trackIndex, animationName, loop);
    }
}

// A page.

float PageController::TimerTime() { return GameController::TimerTime; }

engine::Transform* PageController::Row(size_t row) const
{
    auto* t = GetTransform();
    return row < size_t(t->ChildCount()) ? t->GetChild(int(row)) : nullptr;
}

// Rows and words are found by child index, so InstantiatePage has to build them in the order of
// the page's lines and words. An index out of range gives null, and callers skip that label.
engine::Text* PageController::Label(size_t row, size_t word) const
{
    auto* r = Row(row);
    if (!r || word >= size_t(r->ChildCount())) return nullptr;
    return r->GetChild(int(word))->GetSceneObject()->GetComponent<engine::Text>();
}

void PageController::ClearChildren()
{
    auto* t = GetTransform();
    for (int i = t->ChildCount(); i-- > 0;) engine::SceneObject::Destroy(t->GetChild(i)->GetSceneObject());
}

engine::Transform* PageController::InstantiateRow()
{
    if (!rowBlueprint) return nullptr;
    auto* row = engine::Instantiate(rowBlueprint.Get(), GetTransform());
    row->SetActive(true);
    return row->GetTransform();
}

engine::Text* PageController::InstantiateText(engine::Transform* row)
{
    if (!textBlueprint || !row) return nullptr;
    auto* obj = engine::Instantiate(textBlueprint.Get(), row);
    obj->SetActive(true);
    return obj->GetComponent<engine::Text>();
}

void PageController::InstantiatePage(const Page& page)
{
    ClearChildren();
    for (const auto& line : page.lines) {
        auto* row = InstantiateRow();
        if (!row) continue;
        for (const auto& word : line.words) {
            auto* label = InstantiateText(row);
            if (!label) continue;
            label->GetSceneObject()->SetName(word.text);
            label->SetText(word.text);
            auto c = label->Color();
            c.a = 0;
            label->SetColor(c);
        }
    }
}

// Lines set off 0.125 s apart and each fade takes 0.5 s, so a third line starts at 0.25 s and is
// done at 0.75 s. Awaiting the last tween is enough, as it starts last and all have the same
// length.
engine::Routine PageController::ShowPage(Page* page)
{
    engine::Tween last;
    for (size_t i = 0; i < page->lines.size(); ++i) {
        if (auto* row = Row(i)) {
            for (size_t j = 0; j < size_t(row->ChildCount()); ++j)
                if (auto* label = Label(i, j)) last = engine::DOFade(label, 1.0f, 0.5f);
        }
        co_await engine::WaitForSeconds{0.125f};
    }
    if (last) co_await last.WaitForCompletion();
}

engine::Routine PageController::HideRow(engine::Transform* row, float delay)
{
    if (delay != 0) co_await engine::WaitForSeconds{delay};
    engine::Ref<engine::Transform> keep = row;
    if (!keep) co_return;
    engine::Tween last;
    for (int j = 0; j < keep->ChildCount(); ++j)
        if (auto* label = keep->GetChild(j)->GetSceneObject()->GetComponent<engine::Text>())
            last = engine::DOFade(label, 0.0f, 0.5f);
    if (last) co_await last.WaitForCompletion();
}

// Puts the marker half a unit left of the first word's left edge and moves it that half unit in d
// seconds, stopping the particles on arrival. Without a marker or a first label nothing happens.
void PageController::StartCountIn(const Page& page, float d)
{
    auto* label = Label(0, 0);
    auto* marker = particleSystemTransform.Get();
    if (!label || !marker || page.lines.empty() || page.lines[0].words.empty()) return;
    const engine::Vector3 p = label->GetTransform()->Position();
    const engine::Vector3 m = label->TextBounds().Min();
    if (particleSystem) particleSystem->Play();
    marker->SetPosition({p.x + 0.01f * m.x - 0.5f, p.y, p.z + 0.01f * m.z});
    engine::Ref<engine::ParticleSystem> effect = particleSystem;
    auto stop = [effect] {
        if (effect) effect->Stop();
    };
    // Due already (or at once): the marker arrives where it is going in this frame.
    if (d <= 0) {
        marker->SetPosition(marker->Position() + engine::Vector3{0.5f, 0, 0});
        stop();
        return;
    }
    engine::DOMove(marker, marker->Position() + engine::Vector3{0.5f, 0, 0}, d).OnComplete(stop);
}

engine::Routine PageController::PlayPage(Page* page)
{
    if (!page) co_return;
    InstantiatePage(*page);
    co_yield nullptr;
    StartRoutine(ShowPage(page));
    if (_firstPagePlaying) {
        _firstPagePlaying = false;
        // The marker sets off half a second from now and reaches the first word at its time.
        float d = 0;
        // With the first word at 4.0 s and the clock at 3.25 s, d is 4.0 - 3.25 - 0.5 = 0.25 s:
        // the wait below ends at 3.75 s and the marker lands at 4.0 s.
        if (!page->lines.empty() && !page->lines[0].words.empty())
            d = float(page->lines[0].words[0].time) - TimerTime() - 0.5f;
        co_await engine::WaitForSeconds{0.5f};
        StartCountIn(*page, d);
    }
    while (!page->played()) {
        bool passEnded = false;
        for (size_t i = 0; i < page->lines.size() && !passEnded; ++i) {
            auto& line = page->lines[i];
            if (!line.played()) {
                for (size_t j = 0; j < line.words.size(); ++j) {
                    auto& word = line.words[j];
                    // Skips rather than stops, so a word listed after a later one still lights at
                    // its own time.
                    if (word.time > double(TimerTime())) continue;
                    word.played = true;
                    if (auto* label = Label(i, j)) {
                        // Ends a fade-in that may still run on this label; the new colour has
                        // alpha 1, so a word sung early still becomes fully visible.
                        engine::DOKill(label);
                        // A sung word turns blue, deep enough to read on the pale sky.
                        engine::DOColor(label, engine::Color{0.329f, 0.439f, 0.753f, 1}, 0.2f);
                    }
                }
            }
            if (line.played() && !line.hidden) {
                line.hidden = true;
                // The last line's fade is awaited, which holds the next page back until it is
                // done. Earlier lines fade in the background while the singing goes on.
                if (i + 1 == page->lines.size()) {
                    co_await HideRow(Row(i), 0.125f);
                } else {
                    StartRoutine(HideRow(Row(i), 0.5f));
                }
                co_yield nullptr;
                passEnded = true;
            }
        }
        if (!passEnded) co_yield nullptr;
    }
}

// The song.

Book* GameController::TheBook() { return bookStorage ? &bookStorage->GetBook() : &_empty; }

void GameController::Start()
{
    EnableTimer = false;
    TimerTime = 0;
    SetActiveControls(false, true);
    if (rigboneController) rigboneController->PlayIdleAnimation();
    _playTextCotask = StartRoutine(PlayText());
}

void GameController::Update()
{
    // With the default of 5 s, controls shown at 10 s hide in the first frame at or after 15 s.
    // Clearing the flag makes that happen once per showing.
    if (_controlsShowed && float(engine::Time::TimeSinceStart()) - _lastControlsShowedTime >= timeToAutoHideControls) {
        _controlsShowed = false;
        SetActiveControls(false, false);
    }
    if (EnableTimer) TimerTime += engine::Time::DeltaTime();
}

void GameController::StartSong()
{
    _musicCotask = StartRoutine(AudioClipExtensions::PlayMusicAsync(songMusic, 1, false));
    _playRigboneCotask = StartRoutine(PlayRigbone());
    EnableTimer = true;
}

// With a title and startAfterIntro off, the first page starts 1.5 + 0.75 + 1.0 = 3.25 s into the
// song clock. With startAfterIntro on, the clock starts just before the first page.
engine::Routine GameController::PlayText()
{
    Book* book = TheBook();
    if (auto* title = bookTitleText.Get()) {
        auto c = title->Color();
        c.a = 0;
        title->SetColor(c);
        title->SetText(book->title);
        co_await engine::DOFade(title, 1.0f, 0.75f).WaitForCompletion();
    }
    if (!startAfterIntro) StartSong();
    co_await engine::WaitForSeconds{1.5f};
    if (auto* title = bookTitleText.Get()) {
        co_await engine::DOFade(title, 0.0f, 0.75f).WaitForCompletion();
        if (bookTitleText) bookTitleText->SetEnabled(false);
    }
    co_await engine::WaitForSeconds{1.0f};
    if (startAfterIntro) StartSong();
    for (auto& page : book->pages) {
        if (pageController) co_await pageController->PlayPage(&page);
    }
    co_await engine::WaitWhile{[this] { return _musicCotask.IsRunning(); }};
    // Set before the event, so that a skip made while the finish is being handled returns early.
    _finished = true;
    GameEventManager::TriggerFinish();
    EnableTimer = false;
}

// Starts at most one cue a frame and scans from the front each time, so cues need not be in time
// order, and two that are due together start on successive frames.
engine::Routine GameController::PlayRigbone()
{
    Book* book = TheBook();
    while (!book->animationPlayed()) {
        for (auto& cue : book->animations) {
            if (cue.played || cue.time > double(TimerTime)) continue;
            cue.played = true;
            if (rigboneController) rigboneController->PlayChangeColorAnimation(cue.animationName, cue.trackIndex, cue.loop);
            break;
        }
        co_yield nullptr;
    }
}

void GameController::SetActiveControls(bool active, bool force)
{
    const float duration = force ? 0.0f : 0.5f;
    if (auto* group = controlsCanvasGroup.Get()) {
        // Input is switched at once rather than after the fade, so controls that are fading out no
        // longer take clicks.
        group->SetInteractable(active);
        group->SetBlocksRaycasts(active);
        engine::DOKill(group);
        if (force) group->SetAlpha(active ? 1.0f : 0.0f);
        else engine::DOFade(group, active ? 1.0f : 0.0f, duration);
    }
    if (active) GameEventManager::TriggerShowButtonBack(duration);
    else GameEventManager::TriggerHideButtonBack(duration);
}

void GameController::RaycastBlockerClick()
{
    _controlsShowed = !_controlsShowed;
    if (_controlsShowed) _lastControlsShowedTime = float(engine::Time::TimeSinceStart());
    SetActiveControls(_controlsShowed, false);
}

void GameController::StopTargetCotask(engine::RoutineHandle& handle)
{
    if (handle) StopRoutine(handle);
    handle = {};
}

void GameController::SkipButtonClick()
{
    if (_finished) return;
    _finished = true;
    AudioClipExtensions::Stop(songMusic);
    // PlayText has to stop here, or it would go on to send a finish of its own once the music is
    // over.
    StopTargetCotask(_playTextCotask);
    StopTargetCotask(_playRigboneCotask);
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::Telmar_Company_songs_ccc92a60
