/*
 * Runs a follow-the-melody piano as one long coroutine, PlayGame, which Start launches after
 * wiring the keys and spacing the staff pictures. For each note the coroutine enables a key and
 * waits on isKeyPressed, which the key's event sets through OnKeyTouched. It then performs the
 * whole melody itself and reports the finish. The repeat button and the idle hint run beside it:
 * the first replays the round voice, the second points at keyToHint, which the coroutine moves
 * from note to note.
 */
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_969c0b6d/Game.h"


#include "protocol/GameEventManager.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace GameContents::Gravenbolt_musical_instruments_969c0b6d {

namespace {
// Gives null both for a missing image and for one whose transform isn't a RectTransform, so
// callers need a single check.
engine::RectTransform* RectOf(engine::Image* image)
{
    return image ? dynamic_cast<engine::RectTransform*>(image->GetTransform()) : nullptr;
}
} // namespace

Game::~Game() { Unsubscribe(); }

// Notes index the keys directly. A note out of range or an empty slot logs a warning and gives
// null, and PlayGame then skips that note instead of waiting for a press that can't come.
PianoKey* Game::Key(int tune) const
{
    if (tune < 0 || size_t(tune) >= keys.size() || !keys[size_t(tune)]) {
        engine::Log::Warning("[Game] no key for note " + std::to_string(tune));
        return nullptr;
    }
    return keys[size_t(tune)].Get();
}

engine::Image* Game::Picture(int index) const
{
    if (index < 0 || size_t(index) >= tunesImages.size()) return nullptr;
    return tunesImages[size_t(index)].Get();
}

void Game::Start()
{
    for (size_t i = 0; i < keys.size(); ++i) {
        auto* key = keys[i].Get();
        if (!key) continue;
        key->Init(int(i));
        // A key without a matching sound gets a null clip, so the sound list may be shorter than
        // the key list.
        key->ChangeAudioClip(i < keysSounds.size() ? keysSounds[i] : nullptr);
        key->OnTunePlayed.Add(this, &Game::OnKeyTouched);
        // Keys stay closed to touch until PlayGame opens the one it is waiting for.
        key->EnableInteraction(false);
    }
    SpreadPictures();
    StartRoutine(PlayGame());
    if (auto* hint = hintController.Get()) _hintSupply.Supply(hint, [this] { return OnHintShouldBeShown(); });
    _repeat.Subscribe();
}

void Game::SpreadPictures()
{
    // The spread divides by the number of pictures less one.
    if (tunesImages.size() < 2) {
        engine::Log::Warning("[Game] fewer than two staff pictures: the staff is left as it is");
        return;
    }
    auto* first = RectOf(Picture(0));
    auto* last = RectOf(Picture(int(tunesImages.size()) - 1));
    if (!first || !last) return;
    const float x0 = first->AnchoredPosition().x;
    const float x1 = last->AnchoredPosition().x;
    const size_t n = tunesImages.size();
    for (size_t i = 0; i < n; ++i) {
        auto* rect = RectOf(Picture(int(i)));
        if (!rect) continue;
        // Pictures are spaced evenly between the first and the last. With five of them from x =
        // -200 to 200, picture 1 has f = 0.25 and lands at -100.
        const float f = std::clamp(float(i) / float(n - 1), 0.0f, 1.0f);
        const float x = x0 + (x1 - x0) * f;
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        engine::Log::Info("X: " + std::to_string(x));
    }
}

void Game::OnDestroy() { Unsubscribe(); }

// Reached from both OnDestroy and the destructor, so it can run twice for one object.
void Game::Unsubscribe()
{
    _repeat.Unsubscribe();
    _hintSupply.Withdraw();
}

void Game::updateTunesImagesPositions(const TunesSet& tunesSet)
{
    // Everything is hidden first, so pictures left from a longer phrase don't stay on the staff.
    showTunesImages(false);
    for (size_t i = 0; i < tunesSet.tunesTypes.size(); ++i) {
        auto* image = Picture(int(i));
        if (!image) {
            engine::Log::Warning("[Game] no staff picture for note " + std::to_string(i) + " of the phrase");
            continue;
        }
        // The double remainder keeps the row within 0 to 6 even for a negative value: 9 gives 2,
        // and -1 gives 6.
        const size_t row = size_t(tunesSet.tunesTypes[i] % 7 + 7) % 7;
        if (auto* rect = RectOf(image); rect && row < tunesPositions.size())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, tunesPositions[row]});
        image->GetSceneObject()->SetActive(true);
    }
}

void Game::updateTunesImage(int imageIndex, int tuneIndex, bool isPlayed)
{
    auto* image = Picture(imageIndex);
    if (!image) return;
    const auto& sprite = tuneIndex == 0 ? (isPlayed ? tuneSpriteLinePink : tuneSpriteLineBlue)
                                        : (isPlayed ? tuneSpritePink : tuneSpriteBlue);
    image->SetSprite(sprite);
    auto* rect = RectOf(image);
    if (!sprite || !rect) return;
    const auto size = sprite->GetBounds().Size();
    // Guards the division below, which keeps the height and fits the width to the sprite: a 100 x
    // 50 sprite at height 40 becomes 80 wide.
    if (size.y <= 0) return;
    const float height = rect->SizeDelta().y;
    rect->SetSizeDelta({height * size.x / size.y, height});
}

void Game::showTunesImages(bool show)
{
    for (auto& image : tunesImages)
        if (image) image->GetSceneObject()->SetActive(show);
}

void Game::EnableAllTheKeysInteraction(bool enable)
{
    for (auto& key : keys)
        if (key) key->EnableInteraction(enable);
}

void Game::OnKeyTouched(PianoKey*)
{
    isKeyPressed = true;
    if (auto* hint = hintController.Get()) hint->ResetTimer();
}

void Game::OnRepetitionClicked()
{
    // Dropped while the voice plays; PlayTaskSound subscribes again once the voice is over.
    _repeat.Unsubscribe();
    StartRoutine(PlayTaskSound(roundVoice, true));
}

engine::Transform* Game::OnHintShouldBeShown()
{
    if (auto* target = keyToHint.Get()) return target;
    if (auto* hint = hintController.Get()) hint->ResetTimer();
    return nullptr;
}

engine::Routine Game::PlayTaskSound(engine::AudioClipPtr sound, bool showRepeatAfterSound)
{
    // Without a clip the routine ends at once, and a caller awaiting it carries straight on.
    if (!sound) co_return;
    CountingKit::VoiceShow show;
    show.repeatAfter = showRepeatAfterSound;
    auto voice = CountingKit::SpeakTaskVoice(std::move(sound), show);
    co_await std::move(voice);
    // Also after the closing voice, whose repeat button stays hidden.
    _repeat.Subscribe();
}

engine::Routine Game::PlayGame()
{
    showTunesImages(false);
    co_await PlayTaskSound(introVoice, true);

    if (auto* hint = hintController.Get()) hint->StartTimer();
    // Not awaited, so the child can begin the first phrase while the round voice is still
    // speaking.
    StartRoutine(PlayTaskSound(roundVoice, true));
    showTunesImages(true);

    for (const auto& phrase : tunesSets) {
        updateTunesImagesPositions(phrase);
        for (size_t i = 0; i < phrase.tunesTypes.size(); ++i) updateTunesImage(int(i), phrase.tunesTypes[i], false);
        for (size_t i = 0; i < phrase.tunesTypes.size(); ++i) {
            const int note = phrase.tunesTypes[i];
            auto* key = Key(note);
            if (!key) continue;
            keyToHint = key->GetTransform();
            key->EnableKey(true);
            // Cleared before the wait; otherwise the press that ended the previous note would end
            // this one as well.
            isKeyPressed = false;
            co_await engine::WaitUntil{[this] { return isKeyPressed; }};
            updateTunesImage(int(i), note, true);
            // Looked up again rather than reusing the pointer from before the wait, since frames
            // have passed and the key may be gone.
            if (auto* k = Key(note)) k->EnableKey(false);
        }
        co_await engine::WaitForSeconds{0.5f};
    }

    // The performance needs no hint, so the timer stops before the closing voice.
    if (auto* hint = hintController.Get()) hint->StopTimer();
    showTunesImages(false);
    co_await PlayTaskSound(outroVoice, false);

    EnableAllTheKeysInteraction(false);
    showTunesImages(true);
    float duration = 0.5f;
    // Runs on across phrases without a reset. When the timings run out the last one repeats: 0.3
    // and 0.6 over four notes give 0.3, 0.6, 0.6, 0.6.
    size_t timingIndex = 0;
    for (const auto& phrase : tunesSets) {
        updateTunesImagesPositions(phrase);
        for (size_t i = 0; i < phrase.tunesTypes.size(); ++i) updateTunesImage(int(i), phrase.tunesTypes[i] % 7, false);
        for (size_t i = 0; i < phrase.tunesTypes.size(); ++i) {
            const int note = phrase.tunesTypes[i];
            auto* key = Key(note);
            if (!key) continue;
            // Holds shared ownership of the normal sprite across the wait, so it can be put back
            // after the pressed look.
            std::shared_ptr<engine::Sprite> remembered = key->keyImage ? key->keyImage->GetSprite() : nullptr;
            key->EnableRedDot(true);
            if (auto* button = key->GetComponent<engine::Button>(); button && key->keyImage)
                key->keyImage->SetSprite(button->GetSpriteState().pressedSprite);
            key->PlayTune();
            updateTunesImage(int(i), note, true);
            if (!timings.empty()) duration = timings[timingIndex];
            co_await engine::WaitForSeconds{duration};
            if (!timings.empty() && timingIndex + 1 < timings.size()) ++timingIndex;
            if (auto* k = Key(note)) {
                k->EnableRedDot(false);
                if (k->keyImage) k->keyImage->SetSprite(remembered);
            }
        }
        // With timings given there is no extra pause between phrases; their gaps have to be part
        // of the timings.
        if (timings.empty()) co_await engine::WaitForSeconds{0.5f};
    }

    co_await engine::WaitForSeconds{0.4f};
    // The finish is triggered right after the fanfare starts, without waiting for it to end.
    engine::SoundManager::PlaySound(fanfarsSound);
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::Gravenbolt_musical_instruments_969c0b6d
