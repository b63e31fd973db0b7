/*
 * Runs a cooking game in which counted pieces are dragged from a box into a mixer, one ingredient
 * at a time. Manager drives the rounds: it sets the mixer's target, brings in the box and card,
 * and waits for the mixer's NextState event. MixerControl counts drops, and a button press on a
 * full mixer starts a timed routine that raises Mixing, which boxes and cards listen to, and later
 * NextState. These events are static and shared by the whole scene, so listeners must remove
 * themselves before they die. After the last ingredient, Manager slides everything back and
 * reports the finish once.
 */
#include "GameContents/games/cooking/bywexaldren_cooking_2f4f728c/MixingBox.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "protocol/GameEventManager.h"

#include "engine/anim/AnimationState.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"

namespace GameContents::bywexaldren_cooking_2f4f728c {

namespace {
LessonTemplate::HintsManager* Hints()
{
    return LessonTemplate::HintsManager::Inst();
}
// Logs a warning when there is no voice-over, so callers only need a null check and the game
// carries on silently.
LessonTemplate::VoiceOver* Voice()
{
    auto* voice = LessonTemplate::VoiceOver::Inst();
    if (!voice) engine::Log::Warning("[Manager] no VoiceOver in the scene: the voice is skipped");
    return voice;
}
// Accepts a null rig, or one with no animation state, by doing nothing, so callers pass their
// references unchecked.
void PlayOn(engine::SkeletonGraphic* rig, const char* animation)
{
    if (!rig) return;
    if (auto* state = rig->GetAnimationState()) state->SetAnimation(1, animation, false);
}
} // namespace

// Nums ------------------------------------------------------------------------------------------

std::shared_ptr<engine::Sprite> Nums::GetSprite(int i) const
{
    // The check is done on the signed value because a negative i cast to size_t would wrap to a
    // huge index. With four entries, 0 to 3 are valid, while -1 and 4 give null.
    if (i < 0 || i >= int(nums.size())) {
        engine::Log::Warning("[Nums] no number " + std::to_string(i));
        return nullptr;
    }
    return nums[std::size_t(i)].sprite;
}

engine::AudioClipPtr Nums::GetAudioClip(int i) const
{
    if (i < 0 || i >= int(nums.size())) {
        engine::Log::Warning("[Nums] no number " + std::to_string(i));
        return nullptr;
    }
    return nums[std::size_t(i)].audioClip;
}

Nums* Nums::Find()
{
    auto* found = engine::SceneObject::FindObjectOfType<Nums>();
    if (!found) engine::Log::Warning("[Nums] no numbers in the scene");
    return found;
}

namespace WexAldren {

engine::Event<> MixerControl::playAgain;
engine::Event<> MixerControl::isDrop;

// MixerControl ----------------------------------------------------------------------------------

void MixerControl::Start()
{
    // Takes the first Image the search returns as the number display, so the order of the mixer's
    // children decides which picture changes.
    for (auto* im : GetSceneObject()->GetComponentsInChildren<engine::Image>(true)) {
        textCount = im;
        break;
    }
    audioPlayer = engine::SceneObject::FindObjectOfType<CookingKit::AudioPlayer>();
}

// Measures the time since the last "opss" answer. It starts at 100, so the first early press need
// not wait for any clip shorter than that.
void MixerControl::Update()
{
    timer += engine::Time::DeltaTime();
}

void MixerControl::OnDestroy()
{
    Mixing.Clear();
}

// Changes the picture only and leaves count alone. A number outside the list hands a null sprite
// to the image.
void MixerControl::ShowNumber(int i)
{
    auto* nums = Nums::Find();
    if (textCount && nums) textCount->SetSprite(nums->GetSprite(i));
}

void MixerControl::PlayOnRig(const char* animation)
{
    PlayOn(rigVisual.Get(), animation);
}

// Sets the new target and shows 0 but does not reset count; nextStateCall does that at the end of
// a mixing. Manager may call this before Start has run, hence the lookup when textCount is still
// empty.
void MixerControl::Init(int Count)
{
    countTarget = Count;
    if (!textCount) Start();
    ShowNumber(0);
}

// Handles a piece released on the mixer. The animations outlive this call, so their callbacks hold
// a Ref and test it, in case the piece has been destroyed meanwhile.
void MixerControl::Drop(CookingKit::DragAndDropItem& item)
{
    engine::Ref<CookingKit::DragAndDropItem> piece(&item);
    // The mixer is already full: the piece slides to pointDown in 0.4 s and is destroyed, with no
    // count, number or voice. With a target of 3, this is what happens to the fourth piece.
    if (count >= countTarget) {
        const engine::Vector3 down = pointDown ? pointDown->Position() : item.GetTransform()->Position();
        engine::DOMove(item.GetTransform(), down, 0.4f).OnComplete([piece] {
            if (piece) engine::Object::Destroy(piece->GetSceneObject());
        });
        return;
    }
    isDrop.Raise();
    // Counted at once, before the animation, so a second piece dropped during the flight sees the
    // right total. The first drop makes count 1, which selects entry 1 of Nums for both voice and
    // picture.
    count += 1;
    if (auto* nums = Nums::Find()) {
        if (audioPlayer) audioPlayer->PlayClip(nums->GetAudioClip(count), 1);
        if (textCount) textCount->SetSprite(nums->GetSprite(count));
    }
    // Disabled so that the piece is no longer offered as a usable one while it flies into the
    // mixer.
    item.SetEnabled(false);
    auto* tr = item.GetTransform();
    engine::Ref<engine::Transform> b(pointB);
    auto sequence = engine::Sequence::Create();
    // Shrinks the piece to about 0.43 scale on its way to pointA, then moves it on to pointB. Both
    // targets are read now, while the sequence is being built; a missing point leaves the piece's
    // current position as the target.
    sequence.Append(engine::DOMove(tr, pointA ? pointA->Position() : tr->Position(), moveTime));
    sequence.Join(engine::DOScale(tr, 1.0f / 2.3f, moveTime));
    // From here the piece is a child of pointB and moves along with it.
    sequence.AppendCallback([piece, b] {
        if (piece && b) piece->GetTransform()->SetParent(b.Get(), true);
    });
    sequence.Append(engine::DOMove(tr, pointB ? pointB->Position() : tr->Position(), moveTime));
    sequence.OnComplete([piece] {
        if (!piece) return;
        engine::Object::Destroy(piece->GetSceneObject());
        piece->ResetItem();
    });
    // This drop completed the count: the hint switches from dragging (index 0) to the mixer's
    // button (index 1), which HintGetter reads to choose its positions.
    if (count >= countTarget) {
        if (auto* hints = Hints()) {
            if (hints->CurrentHintIndex() == 0) hints->HideHintBeingShown(nullptr);
            hints->ChangeHintObject(1);
            hints->_currentHintTimeout = 0;
            hints->_hintIsReady = false;
        }
        PlayOnRig("hint");
    }
}

// Answers a press on the mixer's button. A full mixer starts the mixing, an unfilled one may play
// "opss", and a press during mixing is ignored.
void MixerControl::TryToPlayMix()
{
    if (isMixing) return;
    if (count >= countTarget) {
        if (auto* hints = Hints()) {
            hints->ChangeHintObject(0);
            hints->HideHintBeingShown(nullptr);
            hints->_currentHintTimeout = 0;
            hints->_hintIsReady = false;
            // Hints stay paused through the mixing until InitBox brings the next ingredient.
            hints->_paused = true;
        }
        StartRoutine(MixingCotask());
        return;
    }
    // The early answer needs the button enabled, which happens once the task voice has ended, and
    // more than one clip length since the last answer. With a 1 s clip, a press 0.5 s after the
    // previous answer stays silent.
    const float length = engine::ClipSeconds(opss);
    if (isButtonEnabled && timer > length) {
        if (audioPlayer) audioPlayer->PlayClip(opss, 1);
        timer = 0;
    }
}

// The whole mixing takes 0.7 + 5.4 = 6.1 s from press to NextState. Mixing is raised first, so the
// card gets its done mark at the start, not the end.
engine::Routine MixerControl::MixingCotask()
{
    isMixing = true;
    Mixing.Raise();
    ShowNumber(0);
    PlayOnRig("close");
    if (audioPlayer) audioPlayer->PlayClip(close, 1);
    co_await engine::WaitForSeconds{0.7f};
    PlayOnRig("mix");
    if (audioPlayer) audioPlayer->PlayClip(mixingA, 1);
    co_await engine::WaitForSeconds{5.4f};
    // isMixing is cleared only after the NextState listeners have run, so a press cannot start a
    // second mixing while they work.
    nextStateCall();
    isMixing = false;
}

// Listeners run while count still holds the old total; it is zeroed afterwards, ready for the next
// ingredient.
void MixerControl::nextStateCall()
{
    NextState.Raise();
    count = 0;
}

// Box -------------------------------------------------------------------------------------------

Box::~Box()
{
    Detach();
}

void Box::Start()
{
    Attach();
}

void Box::OnDestroy()
{
    Detach();
}

// Called from both Start and Init, since a box made by Manager needs its listeners before its own
// Start. The flag keeps it from subscribing twice, which would spawn two pieces per pick-up.
void Box::Attach()
{
    if (_attached) return;
    CookingKit::DragAndDropItem::drag.Add(this, &Box::newIntm);
    CookingKit::MixTarget::Mixing.Add(this, &Box::mixing);
    _attached = true;
}

void Box::Detach()
{
    if (!_attached) return;
    CookingKit::DragAndDropItem::drag.Remove(this, &Box::newIntm);
    CookingKit::MixTarget::Mixing.Remove(this, &Box::mixing);
    _attached = false;
}

// select must be set before spawning, because Spawn hands it to each new piece.
void Box::Init(const std::shared_ptr<engine::Sprite>& piece)
{
    image = GetSceneObject()->GetComponent<engine::Image>();
    select = piece;
    Attach();
    for (int k = 0; k < 3; ++k) Spawn();
}

void Box::Spawn()
{
    auto* templ = blueprint.Get();
    if (!templ) {
        engine::Log::Warning("[Box] " + GetSceneObject()->Name() + " has no piece template");
        return;
    }
    auto* piece = engine::Instantiate(templ, GetTransform());
    if (!piece) return;
    piece->GetSceneObject()->SetActive(true);
    piece->SetEnabled(true);
    piece->Init(select);
}

// The drag event is static, so every attached box makes a new piece, whichever box the taken one
// came from.
void Box::newIntm()
{
    Spawn();
}

// Disables the box once mixing begins, so OnPointerDown makes no more pieces. An object named
// exactly "Box" is exempt.
void Box::mixing()
{
    if (GetSceneObject()->Name() != "Box") SetEnabled(false);
}

void Box::OnPointerDown(engine::PointerEventData&)
{
    if (!IsActiveAndEnabled()) return;
    Spawn();
}

// Shelf -----------------------------------------------------------------------------------------

Shelf::~Shelf()
{
    CookingKit::MixTarget::Mixing.Remove(this, &Shelf::done);
}

void Shelf::OnDestroy()
{
    CookingKit::MixTarget::Mixing.Remove(this, &Shelf::done);
}

// The listener is removed before it is added, so repeated calls leave one subscription. The
// position is stored before the slide to the parent starts, because GameFinishing later sends the
// card back there.
void Shelf::Init(const std::shared_ptr<engine::Sprite>& sprite, int count)
{
    CookingKit::MixTarget::Mixing.Remove(this, &Shelf::done);
    CookingKit::MixTarget::Mixing.Add(this, &Shelf::done);
    if (img) img->SetSprite(sprite);
    if (auto* nums = Nums::Find(); nums && imgCount) imgCount->SetSprite(nums->GetSprite(count));
    if (doneImg) doneImg->GetSceneObject()->SetActive(false);
    SpartPoint = GetTransform()->Position();
    if (auto* parent = GetTransform()->Parent()) engine::DOMove(GetTransform(), parent->Position(), 0.3f);
}

// Unsubscribes first, so the mixings of later ingredients do not replay this card's mark. The mark
// then grows from zero scale and fades in together over 0.3 s.
void Shelf::done()
{
    CookingKit::MixTarget::Mixing.Remove(this, &Shelf::done);
    auto* mark = doneImg.Get();
    if (!mark) return;
    mark->GetSceneObject()->SetActive(true);
    mark->GetTransform()->SetLocalScale({0, 0, 0});
    engine::DOScale(mark->GetTransform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    auto c = mark->Color();
    c.a = 0;
    mark->SetColor(c);
    engine::DOFade(mark, 1.0f, 0.3f);
}

// Manager ---------------------------------------------------------------------------------------

Manager::~Manager()
{
    Detach();
}

void Manager::OnDestroy()
{
    Detach();
}

// Runs from both OnDestroy and the destructor; the flag makes the second pass harmless.
void Manager::Detach()
{
    _repeat.Unsubscribe();
    if (!_attached) return;
    CookingKit::MixTarget::NextFood.Remove(this, &Manager::GameFinishing);
    CookingKit::MixTarget::NextState.Remove(this, &Manager::NextState);
    MixerControl::playAgain.Remove(this, &Manager::playAgain);
    _attached = false;
}

void Manager::Play(const engine::AudioClipPtr& clip)
{
    if (auto* player = audioPlayer.Get()) player->PlayClip(clip, 1);
}

// Logs the name and parent of each event system found after 6 s, and changes nothing in the game.
engine::Routine Manager::Diagnostics()
{
    co_await engine::WaitForSeconds{6.0f};
    for (auto* es : engine::SceneObject::FindObjectsOfType<engine::EventSystem>(true)) {
        auto* parent = es->GetTransform()->Parent();
        engine::Log::Info("esho: " + es->GetSceneObject()->Name() + " . parent: " +
                          (parent ? parent->GetSceneObject()->Name() : std::string("null")));
    }
}

engine::Routine Manager::After(float seconds, void (Manager::*step)())
{
    co_await engine::WaitForSeconds{seconds};
    (this->*step)();
}

// Prepares the scene and schedules the first round: the mixer gets its target through initMix, and
// the first box is requested after 2.5 s, while the intro is spoken.
void Manager::Start()
{
    StartRoutine(Diagnostics());
    if (auto* hints = Hints()) hints->_paused = true;
    mixerControl = engine::SceneObject::FindObjectOfType<MixerControl>();
    audioPlayer = engine::SceneObject::FindObjectOfType<CookingKit::AudioPlayer>();
    if (!mixerControl) engine::Log::Warning("[Manager] no MixerControl in the scene");
    if (states.empty()) engine::Log::Warning("[Manager] the recipe has no ingredient");
    if (shelves.size() < states.size()) engine::Log::Warning("[Manager] fewer recipe cards than ingredients: those are skipped");
    _repeat.Subscribe();
    if (auto* voice = Voice()) voice->PlayInterruptableSound(intro, true, false, false, nullptr);
    CookingKit::MixTarget::NextFood.Add(this, &Manager::GameFinishing);
    CookingKit::MixTarget::NextState.Add(this, &Manager::NextState);
    MixerControl::playAgain.Add(this, &Manager::playAgain);
    _attached = true;
    if (auto* rig = rigVisual.Get()) {
        PlayOn(rig, "close");
        // The huge time scale makes the closing animation finish practically at once, so the lid
        // is seen closed from the start. NextState puts the scale back to 1 before opening it.
        rig->SetTimeScale(999);
    }
    if (auto* m = mixer.Get()) {
        SpawnPoint = m->GetTransform()->Position();
        if (Point) engine::DOMove(m->GetTransform(), Point->Position(), mixMoveTime);
    }
    if (auto* b = box.Get()) boxStartPoint = b->GetTransform()->Position();
    StartRoutine(After(0, &Manager::initMix));
    StartRoutine(After(2.5f, &Manager::starts));
}

void Manager::initMix()
{
    if (mixerControl && !states.empty()) mixerControl->Init(states[0].Count);
}

void Manager::starts()
{
    NextState();
}

// Opens the next round or ends the game. statesIndex starts at -1 and moves on in InitBox, so with
// two ingredients the calls see -1, 0 and 1, and the third goes to GameFinishing.
void Manager::NextState()
{
    engine::Log::Info("NextState");
    if (mixerControl) mixerControl->isButtonEnabled = false;
    if (statesIndex + 1 < int(states.size())) {
        if (auto* rig = rigVisual.Get()) {
            rig->SetTimeScale(1);
            PlayOn(rig, "open");
        }
        Play(open);
        engine::Ref<Manager> self(this);
        auto* current = box.Get();
        if (!current) {
            InitBox();
            return;
        }
        // The old box slides out first, and the new one is made when that ends. Without a box
        // there is nothing to wait for, so InitBox is called directly.
        engine::DOMove(current->GetTransform(), boxStartPoint, moveTime).OnComplete([self] {
            if (self) self->InitBox();
        });
        return;
    }
    auto* voice = Voice();
    if (voice && !voice->IsSoundPlaying()) {
        voice->RepetitionButtonDoesNothing = true;
        GameEventManager::TriggerHideButtonRepetition();
    }
    GameFinishing();
}

// Relies on NextState having checked that another ingredient exists, since the incremented index
// is used without a test.
void Manager::InitBox()
{
    engine::Log::Info("Init box");
    if (auto* hints = Hints()) hints->_paused = false;
    statesIndex += 1;
    const CookingKit::State& s = states[std::size_t(statesIndex)];
    engine::Ref<Manager> self(this);
    if (auto* voice = Voice())
        voice->PlayInterruptableSound(s.clip, true, false, false, [self] {
            // The button starts answering early presses only once the task has been spoken.
            if (self && self->mixerControl) self->mixerControl->isButtonEnabled = true;
            GameEventManager::TriggerShowButtonRepetition();
        });
    Play(s.clip);
    if (auto* templ = boxBlueprints.Get()) {
        auto* made = engine::Instantiate(templ->GetSceneObject(), boxStartPoint, engine::Quaternion::Identity(), _boxParent.Get());
        made->SetActive(true);
        box = made->GetComponent<Box>();
        if (auto* b = box.Get()) {
            if (auto* im = made->GetComponent<engine::Image>()) {
                im->SetSprite(s.box);
                im->SetNativeSize();
            }
            b->Init(s.drag);
            if (boxPoint) engine::DOMove(b->GetTransform(), boxPoint->Position(), moveTime);
        }
    } else {
        engine::Log::Warning("[Manager] no box template: the ingredient has no box");
    }
    if (statesIndex < int(shelves.size()) && shelves[std::size_t(statesIndex)])
        shelves[std::size_t(statesIndex)]->Init(s.drag, s.Count);
    if (mixerControl) mixerControl->Init(s.Count);
}

// Replays the current task through the voice-over. The subscription is dropped until the clip's
// callback runs, so a second press meanwhile does not restart it. Before the first ingredient the
// index is -1 and the press is ignored.
void Manager::RepetitionButtonHandler()
{
    if (statesIndex < 0 || statesIndex >= int(states.size())) return;
    _repeat.Unsubscribe();
    engine::Ref<Manager> self(this);
    if (auto* voice = Voice())
        voice->PlayInterruptableSound(states[std::size_t(statesIndex)].clip, true, false, false, [self] {
            GameEventManager::TriggerShowButtonRepetition();
            if (self && !self->_repeat.Subscribed()) self->_repeat.Subscribe();
        });
}

void Manager::GameFinishing()
{
    // The end runs once, whichever way it was reached.
    if (_finishing) return;
    _finishing = true;
    if (auto* hints = Hints()) hints->ResetHintTimerAndPause();
    if (auto* rig = rigVisual.Get()) {
        rig->SetTimeScale(1);
        PlayOn(rig, "open");
    }
    if (auto* b = box.Get()) engine::DOMove(b->GetTransform(), boxStartPoint, moveTime);
    if (auto* m = mixer.Get()) engine::DOMove(m->GetTransform(), SpawnPoint, mixMoveTime);
    engine::Ref<Manager> self(this);
    // Empty card references are left out; if none remain, the final animation starts directly
    // instead of after the sequence.
    std::vector<Shelf*> cards;
    for (auto& shelf : shelves)
        if (auto* s = shelf.Get()) cards.push_back(s);
    if (cards.empty()) {
        playFinishAnim();
        return;
    }
    auto sequence = engine::Sequence::Create();
    // Appended moves run one after another, so two cards at 0.3 s each delay the final animation
    // by 0.6 s.
    for (auto* s : cards) sequence.Append(engine::DOMove(s->GetTransform(), s->GetStart(), moveTime));
    sequence.OnComplete([self] {
        if (self) self->playFinishAnim();
    });
}

// Shows the drink and leaves 2 s before the finish is reported.
void Manager::playFinishAnim()
{
    engine::Log::Info("sssa");
    if (auto* voice = Voice()) voice->PlayInterruptableSound(finish, true, false, false, nullptr);
    PlayOn(coctail.Get(), "appear");
    StartRoutine(After(2.0f, &Manager::finisEvent));
}

void Manager::finisEvent()
{
    if (_finished) return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

// Repeats the task on the audio player, unlike the repeat button, which uses the voice-over.
void Manager::playAgain()
{
    if (statesIndex >= 0 && statesIndex < int(states.size())) Play(states[std::size_t(statesIndex)].clip);
}

} // namespace WexAldren

// HintGetter ------------------------------------------------------------------------------------

bool HintGetter::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    objectOnHint = nullptr;
    auto* hints = LessonTemplate::HintsManager::Inst();
    // Any index but 0 means the mixer's button: start and end are the same point, so the hint
    // stays in place. Without a hints manager the drag path below is used. False is returned when
    // a needed transform is missing.
    if (hints && hints->CurrentHintIndex() != 0) {
        if (!_mixerTrans) return false;
        const engine::Vector3 p = _mixerTrans->Position();
        startPos = endPos = {p.x, p.y};
        return true;
    }
    if (!_hintFuitFromTrans || !_hintFruitToTrans) return false;
    const engine::Vector3 a = _hintFuitFromTrans->Position();
    const engine::Vector3 b = _hintFruitToTrans->Position();
    startPos = {a.x, a.y};
    endPos = {b.x, b.y};
    return true;
}

} // namespace GameContents::bywexaldren_cooking_2f4f728c
