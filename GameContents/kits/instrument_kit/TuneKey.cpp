/*
 * Turns pointer and mouse events into strikes of one key, and sets up whole rows of keys for an
 * instrument. Events from the key itself or from its listener are filtered by `sounding` and meet
 * in Touched, which tells the owner and then calls PlayTune. PlayTune shows the pressed picture,
 * checks the lock, starts glow, skeleton and sound, and reports the strike. Init or a start with
 * `initOnStart` must come first, since the image and audio source are looked up there.
 */
#include "GameContents/kits/instrument_kit/TuneKey.h"

#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::InstrumentKit {

void TuneKey::Init(int tuneIndex)
{
    KeyIndex = tuneIndex;
    TakeOwnPieces();
    ListenTo(inputListener.Get());
}

void TuneKey::ListenTo(TuneBtnInputListener* listener)
{
    // Repeating Init with the same listener must not subscribe twice, or one touch would strike
    // the key twice. A null listener leaves the present subscription alone.
    if (!listener || _heard.Get() == listener) return;
    if (auto* old = _heard.Get()) {
        old->OnPointerEnterCallback.Remove(this, &TuneKey::OnPointerEnterCallback);
        old->OnPointerExitCallback.Remove(this, &TuneKey::OnPointerExitCallback);
    }
    // Remembered apart from `inputListener`, so the destructor unsubscribes from the object
    // actually subscribed to, even if that field has changed since.
    _heard = listener;
    listener->OnPointerEnterCallback.Add(this, &TuneKey::OnPointerEnterCallback);
    listener->OnPointerExitCallback.Add(this, &TuneKey::OnPointerExitCallback);
}

void TuneKey::Start()
{
    if (initOnStart) TakeOwnPieces();
    if (tap == KeyTap::TapThenIdle) {
        if (auto* state = Skeleton()) {
            state->OnComplete().Add(this, &TuneKey::AnimCompleted);
            state->SetAnimation(0, "idle", true);
        }
    }
}

TuneKey::~TuneKey()
{
    _glowFade.Kill();
    _glowScale.Kill();
    if (auto* listener = _heard.Get()) {
        listener->OnPointerEnterCallback.Remove(this, &TuneKey::OnPointerEnterCallback);
        listener->OnPointerExitCallback.Remove(this, &TuneKey::OnPointerExitCallback);
    }
    // Mirrors the condition under which Start subscribed, so `tap` has to keep its value in
    // between.
    if (tap == KeyTap::TapThenIdle)
        if (auto* state = Skeleton()) state->OnComplete().Remove(this, &TuneKey::AnimCompleted);
}

engine::AnimationState* TuneKey::Skeleton() const
{
    // The world skeleton wins if both are set; Fields fills one or the other according to
    // `worldSkeleton`.
    if (auto* world = worldAnim.Get()) return world->GetAnimationState();
    if (auto* ui = drumAnim.Get()) return ui->GetAnimationState();
    return nullptr;
}

void TuneKey::AnimCompleted(engine::TrackEntry* entry)
{
    // Only a finished "tap" leads back to "idle"; a completion of "idle" itself is ignored, so the
    // loop is not restarted.
    if (!entry || !entry->Animation() || entry->Animation()->Name() != "tap") return;
    if (auto* state = Skeleton()) state->SetAnimation(0, "idle", true);
}

void TuneKey::TakeOwnPieces()
{
    audioSource = GetComponent<engine::AudioSource>();
    keyImage = GetComponent<engine::Image>();
    // Has to follow the image lookup above, because Show draws on `keyImage`.
    if (showsPressed) Show(defaultState);
    if (auto* glow = playingImage.Get()) glow->SetColor({1, 1, 1, 0});
}

void TuneKey::Glow()
{
    auto* glow = playingImage.Get();
    if (!glow) return;
    const float length = engine::ClipSeconds(currentAudioClip);
    // A new strike drops the fade in progress and begins again at full brightness and 1.4 times
    // the height. With a clip of 2 s both tweens end 2 s after the latest strike.
    _glowFade.Kill();
    _glowScale.Kill();
    glow->SetColor({1, 1, 1, 1});
    auto* tr = glow->GetTransform();
    tr->SetLocalScale({1, 1.4f, 1});
    _glowFade = engine::DOFade(glow, 0, length);
    _glowScale = engine::DOScaleY(tr, 1, length);
}

void TuneKey::Update()
{
    _clock += engine::Time::DeltaTime();
    // The clock adds up this key's own frame times. Struck at 3.0 with `lockSeconds` 0.5, the key
    // opens on the first frame whose clock reaches 3.5.
    if (blocked && _clock >= _lockedUntil) blocked = false;
}

void TuneKey::Show(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (!sprite) return;
    if (auto* image = keyImage.Get()) image->SetSprite(sprite);
}

void TuneKey::SetSprites(std::shared_ptr<engine::Sprite> defState, std::shared_ptr<engine::Sprite> pressed)
{
    defaultState = std::move(defState);
    pressedState = std::move(pressed);
    Show(defaultState);
}

void TuneKey::PlayTune()
{
    // Comes before the lock check, so a locked key still looks pressed though it stays silent.
    if (showsPressed) Show(pressedState);
    if (blocked) return;
    if (lockSeconds > 0) {
        // Locked before anything sounds or is reported, so a handler of OnTunePlayed that calls
        // PlayTune again is turned away.
        blocked = true;
        _lockedUntil = _clock + lockSeconds;
    }
    Glow();
    if (tap != KeyTap::None)
        if (auto* state = Skeleton()) state->SetAnimation(0, "tap", false);
    if (source == KeySource::Own) {
        if (auto* s = audioSource.Get()) {
            s->Stop();
            s->SetClip(currentAudioClip);
            if (currentAudioClip) s->Play();
        }
    } else if (source == KeySource::SoundManager && currentAudioClip) {
        engine::SoundManager::PlaySound(currentAudioClip);
    }
    // Raised for each strike that passes the lock, even with no clip; with KeySource::None this is
    // the owner's cue to play the note.
    OnTunePlayed.Raise(this);
}

void TuneKey::EnableRedDot(bool enable)
{
    if (auto* dot = redDot.Get()) dot->GetSceneObject()->SetActive(enable);
}

void TuneKey::EnableInteraction(bool enable)
{
    if (auto* image = keyImage.Get()) image->SetRaycastTarget(enable);
}

void TuneKey::Touched()
{
    // Raised even while the key is locked, since the lock is tested only in PlayTune. A direct
    // call of PlayTune does not raise it.
    OnStringTouched.Raise(this);
    PlayTune();
}

void TuneKey::OnPointerDown(engine::PointerEventData&)
{
    if (sounding == KeySounding::Down || sounding == KeySounding::EnterAndDown) Touched();
}

void TuneKey::OnPointerEnter(engine::PointerEventData&)
{
    // The listener calls the callback directly and so bypasses this check, which silences only the
    // key's own object.
    if (!heardOnlyThroughListener) OnPointerEnterCallback();
}

void TuneKey::OnPointerExit(engine::PointerEventData&)
{
    if (!heardOnlyThroughListener) OnPointerExitCallback();
}

void TuneKey::OnPointerEnterCallback()
{
    if (sounding == KeySounding::Enter || sounding == KeySounding::EnterAndDown) Touched();
}

void TuneKey::OnPointerExitCallback()
{
    if (showsPressed) Show(defaultState);
}

void TuneKey::OnMouseDown()
{
    if (sounding == KeySounding::ColliderDown) Touched();
}

void SetUpKeys(const std::vector<engine::Ref<TuneKey>>& keys, const std::vector<std::shared_ptr<engine::Sprite>>& rest,
               const std::vector<std::shared_ptr<engine::Sprite>>& pressed, const std::vector<engine::AudioClipPtr>& sounds,
               const std::function<void(TuneKey*)>& onPlayed, const std::string& owner)
{
    if (rest.size() < keys.size() || pressed.size() < keys.size() || sounds.size() < keys.size())
        engine::Log::Warning("[" + owner + "] " + std::to_string(keys.size()) + " keys but " + std::to_string(rest.size()) +
                             " rest pictures, " + std::to_string(pressed.size()) + " pressed pictures and " +
                             std::to_string(sounds.size()) + " notes: keys past them keep what they have");
    for (size_t i = 0; i < keys.size(); ++i) {
        auto* key = keys[i].Get();
        if (!key) continue;
        // Init goes first because SetSprites shows the rest picture on the image that Init looks
        // up.
        key->Init(int(i));
        if (onPlayed) key->OnTunePlayed.Add(onPlayed);
        if (i < sounds.size()) key->ChangeAudioClip(sounds[i]);
        // Pictures are given only as a pair, and apart from the notes: with 8 keys, 8 notes, 8
        // pressed and 6 rest pictures, keys 6 and 7 get their notes but keep their old pictures.
        if (i < rest.size() && i < pressed.size()) key->SetSprites(rest[i], pressed[i]);
    }
}

void InitKeys(const std::vector<engine::Ref<TuneKey>>& keys, const std::string& what,
              const std::function<void(size_t, TuneKey*)>& each)
{
    for (size_t k = 0; k < keys.size(); ++k) {
        auto* key = keys[k].Get();
        if (!key) {
            engine::Log::Warning("[Game] " + what + " " + std::to_string(k) + " is missing");
            continue;
        }
        // The index is the place in the list, gaps included: if key 1 is missing, its neighbours
        // are still 0 and 2.
        key->Init(int(k));
        if (each) each(k, key);
    }
}

void Restart(engine::AudioSource* source, const engine::AudioClipPtr& clip)
{
    if (!source) return;
    source->Stop();
    // A null clip is set too, so the source does not keep the old one.
    source->SetClip(clip);
    if (clip) source->Play();
}

} // namespace GameContents::InstrumentKit
