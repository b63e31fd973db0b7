/*
 * Runs a pick-the-colour game round by round, with the voices as routines and the taps as
 * callbacks. AskColor takes the first pot in asking order that is not done and stores its id in
 * curentID, the state shared with the pictures. A press goes through TapArea to CheckClolr, which
 * needs the picture's id, curentID and rightId to agree. A right press starts a tint, and its
 * completion marks the pot done and starts the next round's voice or the closing one. A wrong
 * press shakes the asked pot and arms the idle hint again.
 */
#include "GameContents/games/coloring/Coloring_pick_the_colour/ColorsGame.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::Coloring_pick_the_colour {

// --- colour pots

void ColorsTypeElmnt::OnEnable()
{
    if (!_audioSource) _audioSource = GetSceneObject()->GetComponent<engine::AudioSource>();
    btn = GetSceneObject()->GetComponent<engine::Button>();
}

// ChooseColor only turns outlines off on the other pots, so this pot's own outline has to be
// switched on here.
void ColorsTypeElmnt::ChoseColor()
{
    if (auto* source = _audioSource.Get()) source->Play();
    auto* game = _colorsGameScenarion.Get();
    if (game) {
        game->curentID = id;
        game->ChooseColor(id);
    }
    if (auto* o = outline.Get()) o->SetActive(true);
    if (game)
        if (auto* hint = game->hintController.Get()) hint->ResetTimer();
}

void ColorsTypeElmnt::IsCorrectColor()
{
    if (auto* b = btn.Get()) b->SetInteractable(false);
    if (auto* group = _canvasGroup.Get()) engine::DOFade(group, 0.0f, kFade).SetLink(GetSceneObject());
    if (auto* glare = _glare.Get()) glare->SetActive(false);
}

// A shake already running is not started again; the hint is armed again either way.
void ColorsTypeElmnt::IsWrong()
{
    // The sign of r decides which way the pot leans first: at z = 10 with r = 25 it goes to -15,
    // then 35, then back to rest, 0.61 s in all.
    const float r = engine::Random::Range(-kShake, kShake);
    if (!isRotate) {
        isRotate = true;
        auto* t = GetTransform();
        const auto angles = t->LocalEulerAngles();
        // The rest pose is read before any turn; isRotate keeps a second shake from reading a
        // tilted pose as rest.
        const auto rest = t->LocalRotation();
        auto shake = engine::Sequence::Create();
        shake.Append(engine::DOLocalRotate(t, {angles.x, angles.y, angles.z - r}, 0.1f))
            .Append(engine::DOLocalRotate(t, {angles.x, angles.y, angles.z + r}, 0.2f))
            .Append(engine::DOLocalRotateQuaternion(t, rest, 0.31f))
            .AppendCallback([this] { isRotate = false; });
        shake.SetLink(GetSceneObject());
    }
    if (auto* game = _colorsGameScenarion.Get()) game->InitHint();
}

// --- pictures

void ColorsAcceptElmnt::OnEnable()
{
    if (!_audioSource) _audioSource = GetSceneObject()->GetComponent<engine::AudioSource>();
}

void ColorsAcceptElmnt::CheckClolr()
{
    auto* game = main.Get();
    if (!game) return;
    if (auto* hint = game->hintController.Get()) hint->StopHint();
    const int asked = game->curentID;
    // -1 means no colour is being asked, as during the opening voices, so the press counts as
    // neither right nor wrong.
    if (asked == -1) return;
    auto* source = _audioSource.Get();
    // A press is also wrong when the asked pot is not the round's right one, or when the picture
    // already has its colour. The pot that shakes is the asked one, not the one matching the
    // tapped picture.
    if (id != asked || asked != game->rightId || complite) {
        if (auto* element = game->Element(asked)) element->IsWrong();
        if (source) source->PlayOneShot(_wrongAudioClip);
        return;
    }
    complite = true;
    if (source) source->PlayOneShot(_audioClip);
    // Switched off so that no further press arrives during the tint and the next voice; AskColor
    // switches it on again.
    if (auto* caster = game->GraphicRaycaster.Get()) caster->SetEnabled(false);
    auto* element = game->Element(id);
    if (element) element->IsCorrectColor();
    auto* image = img.Get();
    if (!image) return;
    image->SetRaycastTarget(false);
    // An id outside the colour list tints the image to the colour it already has, so the tween
    // still completes and the round moves on.
    const engine::Color colour = id >= 0 && id < int(game->colors.size()) ? game->colors[size_t(id)] : image->Color();
    // The callback runs after kTint seconds, so it holds Refs and checks them again instead of
    // keeping raw pointers.
    engine::Ref<ColorsTypeElmnt> done(element);
    engine::Ref<ColorsGameScenarion> flow(game);
    engine::DOColor(image, colour, kTint).SetLink(GetSceneObject()).OnComplete([done, flow] {
        // Must come before GoNextRound, because AskColor would otherwise pick this same pot again.
        if (auto* e = done.Get()) e->isDone = true;
        if (auto* g = flow.Get()) {
            g->GoNextRound();
            g->curentID = -1;
        }
    });
}

ColorsAcceptElmnt* TapArea::colorsAccept() const { return GetSceneObject()->GetComponentInParent<ColorsAcceptElmnt>(); }

void TapArea::OnPointerDown(engine::PointerEventData&)
{
    if (auto* picture = colorsAccept()) picture->CheckClolr();
}

// --- the rounds

ColorsTypeElmnt* ColorsGameScenarion::Element(int elementId) const
{
    // The id is used as an index, so colorsTypeElmnts has to be ordered by pot id.
    if (elementId < 0 || elementId >= int(colorsTypeElmnts.size())) return nullptr;
    return colorsTypeElmnts[size_t(elementId)].Get();
}

engine::AudioClipPtr ColorsGameScenarion::Task(int round) const
{
    return round >= 0 && round < int(tasksAudios.size()) ? tasksAudios[size_t(round)] : nullptr;
}

void ColorsGameScenarion::Start()
{
    if (!_audioSource) _audioSource = GetSceneObject()->GetComponent<engine::AudioSource>();
    // More rounds than colours to ask for would leave the last rounds waiting for good: they end
    // the game once no colour is left.
    int colours = 0;
    for (auto& e : colorsTypeElmntsSort)
        if (e) ++colours;
    if (rightIdsArray.empty() || int(rightIdsArray.size()) > colours)
        engine::Log::Warning("ColorsGameScenarion: " + std::to_string(rightIdsArray.size()) + " rounds for " +
                             std::to_string(colours) + " colours; the game ends when no colour is left");
    rightId = rightIdsArray.empty() ? -1 : rightIdsArray[0];
    StartRoutine(Opening());
    _repeat.Subscribe();
}


// Waits until the source is silent, so a sound already playing on it also delays the end. The
// repeat button stays hidden afterwards; AskColor and Replay show it again.
engine::Routine ColorsGameScenarion::Voice(engine::AudioClipPtr clip)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    auto* source = _audioSource.Get();
    if (source && clip) source->PlayOneShot(clip);
    while (_audioSource && _audioSource->IsPlaying()) co_await engine::NextFrame{};
    GameEventManager::TriggerHideIconMegafone();
}

engine::Routine ColorsGameScenarion::Opening()
{
    co_await Voice(introAudio);
    co_await Voice(Task(0));
    AskColor();
}

engine::Routine ColorsGameScenarion::Round()
{
    co_await Voice(Task(iteration));
    AskColor();
}

// The asking order and rightIdsArray have to name the same colours in step, since CheckClolr
// accepts a picture only when both agree.
void ColorsGameScenarion::AskColor()
{
    ColorsTypeElmnt* next = nullptr;
    for (auto& e : colorsTypeElmntsSort)
        if (e && !e->isDone) {
            next = e.Get();
            break;
        }
    if (!next) {
        engine::Log::Warning("ColorsGameScenarion: no colour left for round " + std::to_string(iteration + 1));
        StartRoutine(Closing());
        return;
    }
    next->ChoseColor();
    InitHint();
    GameEventManager::TriggerShowButtonRepetition();
    if (auto* caster = GraphicRaycaster.Get()) caster->SetEnabled(true);
}

void ColorsGameScenarion::ChooseColor(int chosen)
{
    for (size_t i = 0; i < colorsTypeElmnts.size(); ++i)
        if (auto* e = colorsTypeElmnts[i].Get(); e && int(i) != chosen)
            if (auto* o = e->outline.Get()) o->SetActive(false);
}

// With three ids, iterations 1 and 2 start rounds and iteration 3 starts the closing.
void ColorsGameScenarion::GoNextRound()
{
    ++iteration;
    if (iteration < int(rightIdsArray.size())) {
        rightId = rightIdsArray[size_t(iteration)];
        StartRoutine(Round());
        return;
    }
    StartRoutine(Closing());
}

engine::Routine ColorsGameScenarion::Closing()
{
    if (_finished) co_return;
    // Set before the voice, so a second Closing ends at once and PlayHelp does nothing while the
    // outro plays.
    _finished = true;
    co_await Voice(outroAudio);
    _repeat.Unsubscribe();
    GameEventManager::TriggerFinish();
}

void ColorsGameScenarion::PlayHelp()
{
    if (_finished) return;
    if (auto* source = _audioSource.Get(); source && source->IsPlaying()) return;
    StartRoutine(Replay());
}

// Repeats only the voice: the asked pot, curentID and the hint are left as they were.
engine::Routine ColorsGameScenarion::Replay()
{
    co_await Voice(Task(iteration));
    GameEventManager::TriggerShowButtonRepetition();
}

void ColorsGameScenarion::InitHint()
{
    ColorsTypeElmnt* colour = nullptr;
    for (auto& e : colorsTypeElmntsSort)
        if (e && !e->isDone) {
            colour = e.Get();
            break;
        }
    if (!colour) return;
    ColorsAcceptElmnt* picture = nullptr;
    for (auto& p : colorsAcceptElmnts)
        if (p && p->id == colour->id) {
            picture = p.Get();
            break;
        }
    auto* hint = hintController.Get();
    if (!hint) return;
    if (!picture) {
        hint->StopHint();
        return;
    }
    // The callback runs the whole search again, so the pair and its positions are fresh each time
    // the controller calls it.
    hint->StartHint(colour->GetTransform()->Position(), picture->GetTransform()->Position(), [this] { InitHint(); });
}

void ColorsGameScenarion::StopHint()
{
    if (auto* hint = hintController.Get()) hint->StopHint();
}

void ColorsGameScenarion::ResetTimer()
{
    if (auto* hint = hintController.Get()) hint->ResetTimer();
}

void ColorsGameScenarion::HideBtnRep()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
}

} // namespace GameContents::Coloring_pick_the_colour
