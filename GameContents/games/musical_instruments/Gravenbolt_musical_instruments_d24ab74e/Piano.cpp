/*
 * Turns key strikes into notes, dances and lamp moves for the character set on show. Start numbers
 * the keys, picks the first set and gives the keys its notes; a later selection swaps the set,
 * then the notes, in that order, because UpdateSounds reads currentController. Each strike goes
 * through OnTunePlayed, which uses one index for the character and the lamp and then advances the
 * set's dance number. Strikes and selections both restart the idle hint's timer.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_d24ab74e/Piano.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::Gravenbolt_musical_instruments_d24ab74e {

void CharactersController::LetsDance(int characterIndex)
{
    if (characterIndex < 0 || size_t(characterIndex) >= characters.size() || !characters[size_t(characterIndex)]) {
        engine::Log::Warning("[CharactersController] no character " + std::to_string(characterIndex));
        return;
    }
    characters[size_t(characterIndex)]->playDance(AnimationNumber);
}

void CharactersController::IncreaseAnimationNumber()
{
    // Wraps within 1 to 8: 7 gives 8, and 8 gives 1, never 0, since the moves are numbered from 1.
    AnimationNumber = AnimationNumber + 1 > Character::DANCE_COUNT ? 1 : AnimationNumber + 1;
}

engine::AudioClipPtr CharactersController::GetCharacterSound(int tuneIndex) const
{
    if (tuneIndex < 0 || size_t(tuneIndex) >= audioClips.size()) {
        engine::Log::Warning("[CharactersController] no note for key " + std::to_string(tuneIndex));
        return nullptr;
    }
    return audioClips[size_t(tuneIndex)];
}

void Piano::Start()
{
    if (charactersButtons.size() < tuneButtons.size() || podiums.size() < tuneButtons.size())
        engine::Log::Warning("[Piano] fewer character buttons or lamps than keys: the keys past them go without");
    for (size_t i = 0; i < tuneButtons.size(); ++i) {
        // A key and the character button in the same slot get the same index and handler, so
        // either one starts the same dance. An empty slot is skipped without shifting the indices
        // after it.
        for (auto* list : {&tuneButtons, &charactersButtons}) {
            if (i >= list->size() || !(*list)[i]) continue;
            auto* key = (*list)[i].Get();
            key->Init(int(i));
            key->OnTunePlayed.Add([this](PianoTuneButton* k) { OnTunePlayed(k); });
        }
    }
    int initial = 0;
    if (auto* group = charactersSelectorGroup.Get()) {
        // Set up before the piano listens: the first selection reaches nobody.
        group->Init();
        initial = group->InitialSelectedButtonIndex();
        if (initial < 0) {
            engine::Log::Warning("[Piano] no initially selected character set: the first is shown");
            initial = 0;
        }
    }
    if (auto* source = selectorAudioSource.Get()) source->SetClip(selectorClip);
    if (auto* hand = handAnim.Get()) hand->GetSceneObject()->SetActive(false);
    UpdateCurrentCharacterController(initial);
    UpdateSounds();
    // Subscribed last, so that showing the initial set neither plays the selector sound nor resets
    // the hint.
    if (auto* group = charactersSelectorGroup.Get())
        group->OnButtonSelected.Add([this](ToggleButton* b) { OnButtonSelected(b); });
}

void Piano::UpdateCurrentCharacterController(int characterIndex)
{
    // Checked before anything is hidden, so a bad index leaves the current set on screen. If that
    // happens in Start there is no current set, and strikes then only reset the hint.
    if (characterIndex < 0 || size_t(characterIndex) >= characterControllers.size() ||
        !characterControllers[size_t(characterIndex)]) {
        engine::Log::Warning("[Piano] no character set " + std::to_string(characterIndex) + ": the set stays");
        return;
    }
    for (auto& controller : characterControllers)
        if (auto* c = controller.Get()) c->GetSceneObject()->SetActive(false);
    currentController = characterControllers[size_t(characterIndex)];
    currentController->GetSceneObject()->SetActive(true);
}

void Piano::UpdateSounds()
{
    auto* current = currentController.Get();
    if (!current) return;
    for (size_t i = 0; i < tuneButtons.size(); ++i) {
        // Past the end of the set's notes this is null, and the null is passed on too, so a key
        // does not keep the note of the previous set.
        auto clip = current->GetCharacterSound(int(i));
        if (auto* key = tuneButtons[i].Get()) key->ChangeAudioClip(clip);
        if (i < charactersButtons.size())
            if (auto* key = charactersButtons[i].Get()) key->ChangeAudioClip(clip);
    }
}

void Piano::OnButtonSelected(ToggleButton* button)
{
    if (!button) return;
    UpdateCurrentCharacterController(button->index);
    UpdateSounds();
    if (auto* source = selectorAudioSource.Get()) {
        source->Stop();
        source->Play();
    }
    ResetHint();
}

void Piano::OnTunePlayed(PianoTuneButton* btn)
{
    auto* current = currentController.Get();
    if (btn && current) {
        const int index = btn->TuneIndex();
        // Read before the count advances, so character and lamp play the same move: at 8 both get
        // "move08" and the next strike gets 1. The count belongs to the set, so a set shown again
        // goes on where it stopped.
        const int dance = current->AnimationNumber;
        current->LetsDance(index);
        if (index >= 0 && size_t(index) < podiums.size() && podiums[size_t(index)])
            podiums[size_t(index)]->TurnOnLight(dance);
        current->IncreaseAnimationNumber();
    }
    ResetHint();
}

void Piano::ResetHint()
{
    if (auto* hint = hintController.Get()) hint->ResetTimer();
}

} // namespace GameContents::Gravenbolt_musical_instruments_d24ab74e
