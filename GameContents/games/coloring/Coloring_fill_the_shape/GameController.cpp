/*
 * Drives the painting game from round to round. Start hides the scene's pieces and counts the
 * rounds with complete data; NextRound then loads the brushes, shows the outline and plays the
 * voice. PaintAll closes a covered round through EndRound, whose tween callbacks lead back to
 * NextRound until the rounds run out and GameEnd follows. The steps are chained by tween
 * completions, so the current round and the flags for blocking, pressing and scaling are what keep
 * them in order. The second controller reuses the same steps with other parameters.
 */
#include "GameContents/games/coloring/Coloring_fill_the_shape/GameController.h"

#include "GameContents/games/coloring/Coloring_fill_the_shape/AudioControllerForThisGame.h"
#include "GameContents/games/coloring/Coloring_fill_the_shape/CreateEmptyPoints.h"
#include "GameContents/games/coloring/Coloring_fill_the_shape/Palette.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <cstdio>

namespace GameContents::Coloring_fill_the_shape {

namespace {
// Tween lengths and waits, in seconds.
constexpr float kPotFade = 0.1f;
constexpr float kShapeIn = 0.75f;
constexpr float kDrop = 1;
constexpr float kScaleIn = 0.5f;
constexpr float kEndFade = 2;
constexpr float kFinishAfter = 5;
const engine::Color kWhiteSecondary{0.95f, 0.95f, 0.95f, 1};
const engine::Color kBlack{0, 0, 0, 1};

double Now() { return engine::Time::TimeSinceStart(); }

// A missing renderer is skipped, so callers can pass a pot's parts or a look-up's result
// unchecked. The tween is linked to the object it fades.
void Fade(engine::SpriteRenderer* renderer, float alpha, float seconds)
{
    if (renderer) engine::DOFade(renderer, alpha, seconds).SetLink(renderer->GetSceneObject());
}

void SetActive(engine::SceneObject* obj, bool on)
{
    if (obj) obj->SetActive(on);
}

// An index outside the list gives null just as an empty reference does, so callers need a single
// null test.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index)
{
    return index >= 0 && index < int(list.size()) ? list[size_t(index)].Get() : nullptr;
}

// For the log, with three decimals each: orange comes out as RGBA(1.000, 0.500, 0.000, 1.000).
std::string ColorText(engine::Color c)
{
    char text[96];
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", double(c.r), double(c.g), double(c.b), double(c.a));
    return text;
}
} // namespace

// Alpha counts too. A single component off by 1/255 gives about 1.5e-5 and is a different colour;
// the tolerance only absorbs float rounding.
bool SameColor(engine::Color a, engine::Color b)
{
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// White is handled apart because its components are already 1 and cannot be brightened within the
// normal range. For other colours 0.5 becomes 0.65 and 0.8 becomes 1.04, with no clamping here.
engine::Color SecondaryColor(engine::Color main)
{
    if (SameColor(main, GameController::kWhite)) {
        engine::Log::Info("white");
        return kWhiteSecondary;
    }
    return {main.r * 1.3f, main.g * 1.3f, main.b * 1.3f, 1};
}

// --- look-ups that read nothing past the scene's lists

engine::PaintBrush* GameController::MainBrush() const
{
    auto* obj = At(brushes, 0);
    return obj ? obj->GetComponent<engine::PaintBrush>() : nullptr;
}

engine::PaintBrush* GameController::SecondaryBrush() const
{
    auto* obj = At(brushes, 1);
    return obj ? obj->GetComponent<engine::PaintBrush>() : nullptr;
}

// Before the first round the index is -1, which also gives black.
engine::Color GameController::RoundColor() const
{
    return _round >= 0 && _round < int(colors.size()) ? colors[size_t(_round)] : kBlack;
}

// Null when the audio component is missing, the round is out of range or its list entry is empty.
engine::AudioClipPtr GameController::Task(int round) const
{
    auto* audio = audioController.Get();
    return audio ? audio->Task(round) : nullptr;
}

engine::AudioClipPtr GameController::Intro() const
{
    auto* audio = audioController.Get();
    return audio ? audio->intro : nullptr;
}

ItemPalette* GameController::PotItem(int index) const
{
    auto* pots = palette.Get();
    return pots ? pots->Pot(index) : nullptr;
}

engine::PaintableTexture* GameController::Paintable(int round) const { return At(paintables, round); }
engine::PaintableTexture* GameController::Stencil(int round) const { return At(stencils, round); }
engine::SceneObject* GameController::Points(int round) const { return At(points, round); }
engine::SceneObject* GameController::MainSprite(int round) const { return At(mainSprites, round); }

// The scene's lists are trusted to hold every round, the palette five pots and the coverage
// read to stay inside each surface: a round whose data falls short ends the game before it.
int GameController::CheckRounds() const
{
    // Virtual, so the second controller has its own number of rounds checked.
    const int wanted = RoundsWanted();
    auto* audio = audioController.Get();
    for (int round = 0; round < wanted; ++round) {
        std::string missing;
        // The chain stops at the first shortfall, and the order matters: the pot and the sample
        // points are looked up last, and the size test below runs only when all of them exist.
        if (round >= int(colors.size())) missing = "colour";
        else if (!audio || round >= int(audio->roundTasks.size())) missing = "task voice";
        else if (!Paintable(round)) missing = "surface";
        else if (!Stencil(round)) missing = "outline surface";
        else if (round >= int(sprites.size()) || !sprites[size_t(round)]) missing = "outline sprite";
        else if (!MainSprite(round)) missing = "coloured shape";
        else if (!PotItem(PotOfRound(round))) missing = "pot";
        else if (auto* holder = Points(round); !holder || !holder->GetComponent<CreateEmptyPoints>())
            missing = "sample points";
        if (missing.empty()) {
            // The furthest grid point of the shape's sprite must land on the surface.
            auto* holder = Points(round)->GetComponent<CreateEmptyPoints>();
            auto* surface = Paintable(round);
            const auto& shape = holder->sprite ? holder->sprite->GetTexture() : nullptr;
            // A shape without a texture has no grid points, so there is nothing to measure against
            // the surface.
            if (shape && shape->Width() > 0 && shape->Height() > 0) {
                const auto& painted = surface->Current();
                // Rounds the last pixel down to the grid: a width of 460 gives 459 / 20 * 20 =
                // 440, read at surface pixel 489, so the surface must be at least 490 wide.
                const engine::Vector2Int far{(shape->Width() - 1) / CreateEmptyPoints::kGrid * CreateEmptyPoints::kGrid,
                                             (shape->Height() - 1) / CreateEmptyPoints::kGrid * CreateEmptyPoints::kGrid};
                const auto at = CreateEmptyPoints::SurfacePixel(far);
                if (!painted || at.x >= painted->Width() || at.y >= painted->Height())
                    missing = "surface as large as its shape";
            }
        }
        if (!missing.empty()) {
            engine::Log::Warning("[Coloring_fill_the_shape] round " + std::to_string(round) + " has no " + missing +
                                 "; playing " + std::to_string(round) + " of " + std::to_string(wanted) + " rounds");
            // Rounds count from zero, so the index of the first incomplete round is also the
            // number of complete ones before it: a gap in round 3 leaves 0, 1 and 2 to play.
            return round;
        }
    }
    return wanted;
}

// --- start and input

void GameController::Start()
{
    timer = Now();
    SetActive(bg.Get(), false);
    _repeat.Subscribe();
    // Must come before CheckRounds, which finds no task voice without it and would allow no
    // rounds.
    audioController = GetComponent<AudioControllerForThisGame>();
    auto* audio = audioController.Get();
    if (audio && audio->bg) engine::SoundManager::PlayMusic(audio->bg, 1, true, false);
    EnableBrushes(false);
    for (int i = 0; i < int(paintables.size()); ++i) {
        if (auto* surface = Paintable(i)) surface->GetSceneObject()->SetActive(false);
        auto* shape = MainSprite(i);
        auto* renderer = shape ? shape->GetComponent<engine::SpriteRenderer>() : nullptr;
        // The shape gets its round's colour but no alpha, so it stays unseen until EndRoundWith
        // fades it in.
        if (renderer && i < int(colors.size())) {
            auto c = colors[size_t(i)];
            c.a = 0;
            renderer->SetColor(c);
        }
    }
    for (auto& stencil : stencils)
        if (auto* s = stencil.Get()) s->GetSceneObject()->SetActive(false);
    if (audio) wrong = audio->wrong;
    _playable = CheckRounds();
    // The index starts at -1, so this first call opens round 0. The call is virtual and reaches
    // the derived form's version.
    Wait(1, [this] { NextRound(); });
}

void GameController::Update()
{
    // While the outline scales in, presses, releases and the idle hint are all passed over.
    if (waitScale) return;
    const double now = Now();
    // NextRound sets isDown without a press, which holds the hint back until the voice ends or a
    // release clears the flag.
    if (now >= timer + kHintAfter && !isDown) ShowHint();
    auto* cursor = _cursor.Get();
    if (engine::Input::GetMouseButtonDown(0)) {
        timer = now;
        isDown = true;
        SetActive(cursor, false);
        // Before the first round there is no colour to match, so a press leaves the brushes alone.
        if (_round >= 0) {
            if (brushes.empty()) {
                EnableBrushes(true);
            } else {
                auto* main = MainBrush();
                // Each press decides afresh: the brushes come on only while the main one carries
                // the round's colour, and go off otherwise. PaintAll relies on this when it
                // blackens the main brush.
                EnableBrushes(main && SameColor(main->GetColor(), RoundColor()));
            }
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        timer = now;
        isDown = false;
    }
    // Also hides the hand when the press itself fell in the time waitScale made this method return
    // early.
    if (engine::Input::GetMouseButton(0) && cursor && cursor->ActiveSelf()) cursor->SetActive(false);
}

// Keeps canDraw in step with the active state of the brush objects; with an empty list only the
// flag changes.
void GameController::EnableBrushes(bool on)
{
    engine::Log::Info(on ? "Active" : "Not Active");
    canDraw = on;
    for (auto& brush : brushes) SetActive(brush.Get(), on);
}

// The movement is just a carrier for the delay, and it leaves this object at the origin, so
// nothing should depend on its position. Nothing here cancels an earlier wait, so waits may
// overlap and each runs its own callback.
void GameController::Wait(float seconds, std::function<void()> then)
{
    engine::DOMove(GetTransform(), {0, 0, 0}, seconds).SetLink(GetSceneObject()).OnComplete(std::move(then));
}

// A round outside the colour list leaves both brushes as they were. For a valid round this undoes
// the black set by PaintAll, so presses can switch the brushes on again.
void GameController::SetBrushColors(int round)
{
    if (round < 0 || round >= int(colors.size())) return;
    const auto colour = colors[size_t(round)];
    if (auto* main = MainBrush()) main->SetColor(colour);
    const auto second = SecondaryColor(colour);
    if (auto* secondary = SecondaryBrush()) secondary->SetColor(second);
}

// --- hub


void GameController::TaskVoiceStarts()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
}

// Restarts the idle clock, so the hint comes eight seconds after the voice rather than after the
// round's start. Without unblock the flag is left alone, since a round that was finished during
// the voice has set it again.
void GameController::TaskVoiceEnds(bool unblock)
{
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    timer = Now();
    isDown = false;
    if (unblock) isBlocked = false;
}

void GameController::OnRepaet()
{
    // Unsubscribed until the clip's length has passed, so repeated presses cannot stack voices and
    // waits.
    _repeat.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    auto clip = Task(_round);
    if (clip) engine::SoundManager::PlaySound(clip);
    Wait(engine::ClipSeconds(clip), [this] {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
        _repeat.Subscribe();
    });
}

// --- rounds

void GameController::NextRound()
{
    // Both flags hold until the round is under way: one for whoever asks IsBlocked, the other to
    // keep the idle hint away.
    isBlocked = true;
    isDown = true;
    ++_round;
    EnableBrushes(false);
    engine::SoundManager::StopAllSounds();
    // With no playable round at all, the first call goes straight to the ending.
    if (_round >= _playable) {
        GameEnd();
        return;
    }
    StartRound(true);
}

// The introduction's length times both the first round's waits and every later task voice's.
void GameController::StartRound(bool blockedDuringVoice)
{
    const float wait = engine::ClipSeconds(Intro());
    // The first round has two waits: with an introduction of 4 seconds the task voice starts at 4
    // and the block lifts at 8. The parameter is not consulted here, so this round stays blocked
    // throughout.
    if (_round == 0) {
        TaskVoiceStarts();
        if (auto intro = Intro()) engine::SoundManager::PlaySound(intro);
        RoundSettings();
        Wait(wait, [this, wait] {
            if (auto task = Task(0)) engine::SoundManager::PlaySound(task);
            SetActive(bg.Get(), true);
            // Colours the brushes only after the introduction; until then the match in Update
            // decides on whatever colour they already had.
            SetBrushColors(0);
            Wait(wait, [this] { TaskVoiceEnds(true); });
        });
        return;
    }
    timer = Now();
    TaskVoiceStarts();
    if (auto task = Task(_round)) engine::SoundManager::PlaySound(task);
    SetBrushColors(_round);
    RoundSettings();
    // When the voice should not block, the round opens at once and the later TaskVoiceEnds leaves
    // the flag alone.
    if (!blockedDuringVoice) isBlocked = false;
    Wait(wait, [this, blockedDuringVoice] { TaskVoiceEnds(blockedDuringVoice); });
}

void GameController::RoundSettings() { RoundSettingsWith(false); }

void GameController::RoundSettingsWith(bool otherPotsOff)
{
    const int round = _round;
    // Raised before the tweens start and lowered by the outline's completion, so Update resumes
    // only once the outline has its full size.
    waitScale = true;
    auto* surface = Paintable(round);
    auto* stencil = Stencil(round);
    if (surface) surface->GetSceneObject()->SetActive(true);
    if (stencil) {
        stencil->GetSceneObject()->SetActive(true);
        const auto& sprite = round < int(sprites.size()) ? sprites[size_t(round)] : nullptr;
        stencil->Replace(sprite ? sprite->GetTexture().get() : nullptr, stencilColor);
    }
    if (auto* audio = audioController.Get(); audio && audio->appear) engine::SoundManager::PlayUISound(audio->appear);
    if (auto* holder = Points(round)) {
        auto* t = holder->GetTransform();
        // The scene's scale has to be read before it is zeroed, as it is the tween's target.
        const auto scale = t->LocalScale();
        t->SetLocalScale({0, 0, 0});
        // Switching on a holder that was off enables its CreateEmptyPoints, which then samples the
        // shape and places the markers.
        holder->SetActive(true);
        engine::DOScale(t, scale, kScaleIn).SetLink(holder);
    }
    // Without an outline no completion would arrive, so the flag is lowered directly; otherwise
    // Update would stay shut.
    if (stencil)
        engine::DOScale(stencil->GetTransform(), kStencilScale, kScaleIn)
            .SetLink(stencil->GetSceneObject())
            .OnComplete([this] { waitScale = false; });
    else
        waitScale = false;
    const int pot = PotOfRound(round);
    if (auto* pots = palette.Get())
        for (int i = 0; i < pots->Count(); ++i) {
            auto* item = pots->Pot(i);
            if (!item) continue;
            // Only the current pot's outline is lit. The others are faded out just when the caller
            // asks for it.
            if (i == pot) Fade(item->OutlineSprite(), 1, kPotFade);
            else if (otherPotsOff) Fade(item->OutlineSprite(), 0, kPotFade);
        }
}

void GameController::PaintAll()
{
    // The next press then switches the brushes off (unless the round's colour is black).
    if (auto* main = MainBrush()) main->SetColor(kBlack);
    // Virtual, so each form ends the round with its own fall and last index.
    EndRound();
}

// The last index is 4: after that round NextRound raises it to 5, finds no round left and ends the
// game.
void GameController::EndRound() { EndRoundWith(-12, true, kRounds - 1); }

// Runs as a chain: the coloured shape fades in for 0.75 seconds, the outline falls for 1 second,
// then the next round starts. A missing renderer or outline skips its own step but keeps the chain
// going.
void GameController::EndRoundWith(float dropY, bool inSine, int lastRound)
{
    // The callbacks run later, so they carry this copy and keep acting on the round being closed.
    const int round = _round;
    isBlocked = true;
    if (auto* audio = audioController.Get(); audio && audio->right) engine::SoundManager::PlaySound(audio->right);
    canDraw = false;
    EnableBrushes(false);
    if (auto* pot = PotItem(PotOfRound(round))) {
        Fade(pot->MainSprite(), 0, kPotFade);
        Fade(pot->OutlineSprite(), 0, kPotFade);
        Fade(pot->GlareSprite(), 0, kPotFade);
    }
    auto drop = [this, round, dropY, inSine, lastRound] {
        if (auto* surface = Paintable(round)) surface->GetSceneObject()->SetActive(false);
        // The round's sample points are done with, so the holder goes for good, while surface and
        // outline are only switched off.
        if (auto* holder = Points(round)) engine::Object::Destroy(holder);
        if (auto* audio = audioController.Get(); audio && audio->disappear)
            engine::SoundManager::PlayUISound(audio->disappear);
        auto next = [this, round, lastRound] {
            if (auto* stencil = Stencil(round)) stencil->GetSceneObject()->SetActive(false);
            if (_round <= lastRound) NextRound();
        };
        auto* stencil = Stencil(round);
        if (!stencil) return next();
        auto* t = stencil->GetTransform();
        // Turns alongside the fall for the same second; only the fall carries the completion, so
        // the next round starts once.
        engine::DORotate(t, {0, 0, 45}, kDrop).SetLink(stencil->GetSceneObject());
        auto fall = engine::DOMoveY(t, dropY, kDrop).SetLink(stencil->GetSceneObject());
        if (inSine) fall.SetEase(engine::Ease::InSine);
        fall.OnComplete(next);
    };
    auto* shape = MainSprite(round);
    auto* renderer = shape ? shape->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) return drop();
    engine::DOFade(renderer, 1, kShapeIn).SetLink(shape).OnComplete(drop);
}

void GameController::GameEnd() { GameEndWith(0.3f); }

void GameController::GameEndWith(float potFade)
{
    // Stops ShowHint from bringing the hand back during the ending.
    isOver = true;
    engine::Log::Info("End;");
    if (auto* audio = audioController.Get(); audio && audio->outro) engine::SoundManager::PlaySound(audio->outro);
    if (auto* d = desk.Get())
        if (auto* renderer = d->GetComponent<engine::SpriteRenderer>()) {
            // The callback holds a reference and resolves it when the fade ends, instead of
            // keeping a raw pointer for two seconds.
            engine::Ref<engine::SceneObject> deskRef(d);
            engine::DOFade(renderer, 0, kEndFade).SetLink(d).OnComplete([deskRef] { SetActive(deskRef.Get(), false); });
        }
    if (auto* b = bg.Get()) Fade(b->GetComponent<engine::SpriteRenderer>(), 1, kEndFade);
    if (auto* pots = palette.Get())
        for (int i = 0; i < pots->Count(); ++i) {
            auto* item = pots->Pot(i);
            if (!item) continue;
            Fade(item->OutlineSprite(), 0, potFade);
            for (auto* renderer : item->GetComponentsInChildren<engine::SpriteRenderer>(true))
                Fade(renderer, 0, potFade);
        }
    // Five seconds leave room for the two-second fades before the game reports its end.
    Wait(kFinishAfter, [this] {
        _repeat.Unsubscribe();
        // Set before the event goes out, so a listener that asks Finished() gets true.
        _finished = true;
        GameEventManager::TriggerFinish();
    });
}

// --- idle hint

void GameController::ShowHint()
{
    // Reset even when the game is over; otherwise Update would call this on every frame after the
    // eight seconds.
    timer = Now();
    if (isOver) return;
    engine::Log::Info("cursor");
    auto* cursor = _cursor.Get();
    if (!cursor) return;
    cursor->SetActive(true);
    auto* t = cursor->GetTransform();
    if (auto* b = bg.Get()) {
        auto at = b->GetTransform()->Position();
        t->SetPosition({at.x, at.y, -1});
    }
    auto* skeleton = cursor->GetComponent<engine::SkeletonComponent>();
    if (auto* state = skeleton ? skeleton->GetAnimationState() : nullptr) state->SetAnimation(0, "tap", false);
    auto gesture = engine::Sequence::Create();
    // With both hint points the gesture lasts 1 + 0.25 + 7 * 0.5 + 0.35 = 5.1 seconds; without
    // them the hand stays in place for 1.35.
    gesture.AppendInterval(1);
    auto* from = At(hintPoints, 0);
    auto* to = At(hintPoints, 1);
    if (from && to) {
        gesture.Append(engine::DOMove(t, from->Position(), 0.25f));
        // Seven is odd, so the back-and-forth stroke ends on the second point.
        gesture.Append(engine::DOMove(t, to->Position(), 0.5f).SetEase(engine::Ease::InOutSine).SetLoops(7, engine::LoopType::Yoyo));
    }
    engine::Ref<engine::SceneObject> hand(cursor);
    gesture.AppendCallback([hand] {
        auto* obj = hand.Get();
        auto* rig = obj ? obj->GetComponent<engine::SkeletonComponent>() : nullptr;
        if (auto* state = rig ? rig->GetAnimationState() : nullptr) state->SetAnimation(0, "release", false);
    });
    gesture.AppendInterval(0.35f);
    gesture.AppendCallback([this, hand] {
        SetActive(hand.Get(), false);
        // Counts the idle time from the moment the hand disappears, not from when it appeared.
        timer = Now();
    });
    // Linked to the controller's object because the last callback uses this controller.
    gesture.SetLink(GetSceneObject());
}

// --- the form with a set number of rounds

void CustomGameControllerWith8::NextRound()
{
    // The same opening steps as the base form, which is not called because it would start the
    // round blocked and without refilled pots.
    isBlocked = true;
    isDown = true;
    ++_round;
    timer = Now();
    engine::Log::Info("Now Round: " + std::to_string(_round));
    EnableBrushes(false);
    engine::SoundManager::StopAllSounds();
    if (_round >= PlayableRounds()) {
        GameEnd();
        return;
    }
    // Runs once, on entering round index 5, and before StartRound so the pots have their new
    // colours when the outline lights up.
    if (_round == kRounds) RefillPots();
    StartRound(false);
}

// From the sixth round on the first pots take the later colours.
void CustomGameControllerWith8::RefillPots()
{
    auto* pots = palette.Get();
    // With a roundCount of 8, pots 0, 1 and 2 take colours 5, 6 and 7, matching PotOfRound. With
    // five or fewer the loop does nothing.
    for (int i = 0; i < roundCount - kRounds; ++i) {
        const int colour = i + kRounds;
        auto* item = pots ? pots->Pot(i) : nullptr;
        if (colour >= int(colors.size()) || !item) break;
        engine::Log::Info(ColorText(colors[size_t(colour)]));
        if (auto* blob = item->MainSprite()) {
            auto c = colors[size_t(colour)];
            // Keeps the blob's present alpha, so the new colour does not pop in but comes up with
            // the fade below.
            c.a = blob->GetColor().a;
            blob->SetColor(c);
        }
        // Brings back what EndRoundWith faded out when the pot was first used. The outline is left
        // to RoundSettingsWith, which lights only the current pot.
        Fade(item->MainSprite(), 1, kPotFade);
        Fade(item->GlareSprite(), 1, kPotFade);
    }
}

void CustomGameControllerWith8::PaintAll() { GameController::PaintAll(); }
// Pots are used twice here, so the outlines of all but the current one are put out each round.
void CustomGameControllerWith8::RoundSettings() { RoundSettingsWith(true); }
// A shorter fall without the sine ease; with a roundCount of 8 the last index is 7.
void CustomGameControllerWith8::EndRound() { EndRoundWith(-10, false, roundCount - 1); }
// The pots fade over 2 seconds, together with the desk, instead of 0.3.
void CustomGameControllerWith8::GameEnd() { GameEndWith(kEndFade); }

} // namespace GameContents::Coloring_fill_the_shape
