/*
 * Runs a game of jumping from branch to branch. A button press starts a jump, whose start event
 * moves the tree and stops the hints, and whose end event carries the side, by which the handler
 * finds the branch landed on. That branch decides between a point, a point with a two-second
 * limit, or a fall. StartGame wires these events, resets the parts and plays the voices; GameOver
 * undoes the wiring and opens the score popup, whose restart clears the branches and calls
 * StartGame again.
 */
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/BirdGame.h"

#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/BirdSaveSystem.h"

#include "engine/anim/AnimationState.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagment_tap_ee367c62 {

// ControlButtonsHandler -----------------------------------------------------------------------

void ControlButtonsHandler::Awake()
{
    // Taken before any jump moves the object, so ResetPos can bring it back to its place in the
    // scene.
    defaultPos = GetTransform()->Position();
    // Once for the life of the scene.
    if (auto* left = leftButton.Get()) left->OnClick().AddListener(this, &ControlButtonsHandler::OnLeftButton);
    if (auto* right = rightButton.Get()) right->OnClick().AddListener(this, &ControlButtonsHandler::OnRightButton);
    _wired = true;
}

void ControlButtonsHandler::OnDestroy()
{
    // If Awake has not run, no listeners were added and there is nothing to remove.
    if (!_wired) return;
    if (auto* left = leftButton.Get()) left->OnClick().RemoveListener(this, &ControlButtonsHandler::OnLeftButton);
    if (auto* right = rightButton.Get()) right->OnClick().RemoveListener(this, &ControlButtonsHandler::OnRightButton);
}

void ControlButtonsHandler::ActivateButtons()
{
    for (auto* button : {leftButton.Get(), rightButton.Get()})
        if (button) button->SetInteractable(true);
}

void ControlButtonsHandler::DeactivateButtons()
{
    // Also tells a landing in progress not to turn the buttons back on; see the end of Jump.
    _activateAfterLanding = false;
    for (auto* button : {leftButton.Get(), rightButton.Get()})
        if (button) button->SetInteractable(false);
}

bool ControlButtonsHandler::ButtonsActive() const
{
    auto* left = leftButton.Get();
    auto* right = rightButton.Get();
    return left && right && left->Interactable() && right->Interactable();
}

void ControlButtonsHandler::ResetPos() { GetTransform()->SetPosition(defaultPos); }

void ControlButtonsHandler::Jump(int side)
{
    // Off for the whole flight, so a second press cannot start another jump from mid-air.
    DeactivateButtons();
    OnJumpStarted.Raise();
    // Side 0 is left and anything else is right, the same reading as in HandleJumpResult.
    auto* to = (side == 0 ? leftBranch : rightBranch).Get();
    // Without a branch transform the jump goes up and comes down on the spot, and still raises its
    // end event.
    const auto end = to ? to->Position() : GetTransform()->Position();
    // The tween can outlast this object, so the callback holds a Ref and checks it instead of
    // using `this`.
    engine::Ref<ControlButtonsHandler> self = this;
    engine::DOJump(GetTransform(), end, jumpPower, numJumps, jumpDuration, false).OnComplete([self, side] {
        auto* handler = self.Get();
        if (!handler) return;
        // Set before the event, because its listeners may clear it. On a spike, for example,
        // HandleJumpResult calls GameOver, that calls DeactivateButtons, the flag is false again
        // on return and the buttons stay off.
        handler->_activateAfterLanding = true;
        handler->OnJumpEnded.Raise(side);
        // A landing that ended the play has turned the buttons off; they stay off.
        if (handler->_activateAfterLanding) handler->ActivateButtons();
    });
}

// BirdStateHandler ----------------------------------------------------------------------------

engine::AnimationState* BirdStateHandler::Fresh()
{
    auto* graphic = animator.Get();
    if (!graphic) return nullptr;
    // Old tracks are dropped and the graphic is set up anew, so no animation mixes in from the
    // last state.
    if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
    graphic->Initialize(true);
    // Asked for again after Initialize, since a forced set-up may replace the state; a pointer
    // taken earlier must not be used.
    return graphic->GetAnimationState();
}

void BirdStateHandler::Play(const engine::AudioClipPtr& clip)
{
    if (auto* source = birdAudioSource.Get(); source && clip) source->PlayOneShot(clip);
}

void BirdStateHandler::Idle()
{
    // The body loops on track 0 and the face on track 1, so both play together. Fresh must come
    // first, as it would wipe the face too.
    if (auto* state = Fresh()) state->SetAnimation(0, idleName, true);
    FaceIdle();
}

void BirdStateHandler::FaceIdle()
{
    if (auto* graphic = animator.Get())
        if (auto* state = graphic->GetAnimationState()) state->SetAnimation(1, faceIdleName, true);
}

void BirdStateHandler::Jump()
{
    auto* state = Fresh();
    if (!state) return;
    // The end of the jump animation leads back to Idle. This follows the animation's own length,
    // not the landing, which the jump tween reports separately.
    engine::Ref<BirdStateHandler> self = this;
    state->OnComplete().Add([self](engine::TrackEntry*) {
        if (auto* bird = self.Get()) bird->Idle();
    });
    // Played once without looping, and started after the listener is in place so its completion is
    // heard.
    state->SetAnimation(0, jumpName, false);
}

// The fall from an empty or broken branch; SetFail is the spike's version, with its own sound and
// animation but the same drop.
void BirdStateHandler::SetFall()
{
    Play(fallAudio);
    if (auto* state = Fresh()) state->SetAnimation(0, fallName, false);
    DoFall();
}

void BirdStateHandler::SetFail()
{
    Play(failAudio);
    if (auto* state = Fresh()) state->SetAnimation(0, failName, false);
    DoFall();
}

void BirdStateHandler::DoFall()
{
    auto* t = GetTransform();
    auto end = t->Position();
    // Only the height changes, so the bird drops straight down from where it is. Without a fallPos
    // the end is the current position.
    if (auto* bottom = fallPos.Get()) end.y = bottom->Position().y;
    // InBack first moves a little the opposite way, so the bird lifts slightly before it drops.
    engine::DOMove(t, end, fallDuration).SetEase(engine::Ease::InBack);
}

// Ends the drop started by DoFall, along with any other tween on this transform.
void BirdStateHandler::Stop() { engine::Tweens::KillTarget(GetTransform()); }

// BirdScoreCounter ----------------------------------------------------------------------------

void BirdScoreCounter::ResetScore()
{
    // Clearing both flags lets the next play add its breakable and spike branches again when their
    // scores are reached.
    isBreakable = false;
    isSpike = false;
    Score = 0;
    SetText();
    happyScore = stepToHappySound;
    // The first change comes after one full step; ScoreUp then moves the mark on.
    changeBackScore = stepToChangeBack;
    if (auto* background = backgroundChanger.Get()) background->ResetBG();
}

void BirdScoreCounter::ScoreUp()
{
    Score += perScore;
    SetText();
    auto* branches = spawner.Get();
    // The flag makes this happen once a play, at the first score that reaches or passes the limit,
    // so perScore need not hit it exactly.
    if (!isBreakable && Score >= breakableScore) {
        isBreakable = true;
        if (branches) branches->AddBreakableBranch();
    }
    if (!isSpike && Score >= spikeScore) {
        isSpike = true;
        if (branches) branches->AddSpikeBranch();
    }
    if (Score >= happyScore) happyScore += stepToHappySound;
    // With a perScore of 5 and a step of 20, say, the fourth landing reaches 20, changes the
    // background and moves the mark to 40. The mark moves one step per landing, so one landing
    // changes the background at most once.
    if (Score >= changeBackScore) {
        if (auto* background = backgroundChanger.Get()) background->SetNextSprite();
        changeBackScore += stepToChangeBack;
    }
}

void BirdScoreCounter::SetText()
{
    if (auto* text = scoreText.Get()) text->SetText(std::to_string(Score));
}

// BirdGameOverPopup ---------------------------------------------------------------------------

void BirdGameOverPopup::Play(const engine::AudioClipPtr& clip)
{
    if (auto* source = audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

void BirdGameOverPopup::Wire(bool on)
{
    // Repeated calls with the same value do nothing, so opening the popup again cannot add a
    // second listener to a button.
    if (on == _wired) return;
    _wired = on;
    auto* back = backButton.Get();
    auto* restart = restartButton.Get();
    if (on) {
        if (back) back->OnClick().AddListener(this, &BirdGameOverPopup::Back);
        if (restart) restart->OnClick().AddListener(this, &BirdGameOverPopup::Restart);
    } else {
        if (back) back->OnClick().RemoveListener(this, &BirdGameOverPopup::Back);
        if (restart) restart->OnClick().RemoveListener(this, &BirdGameOverPopup::Restart);
    }
}

void BirdGameOverPopup::Init()
{
    GetSceneObject()->SetActive(true);
    auto* counter = scoreCounter.Get();
    const int score = counter ? counter->Score : 0;
    if (auto* text = scoreText.Get()) text->SetText(std::to_string(score));
    auto stored = BirdSaveSystem::LoadPlayer();
    // With nothing stored, the best score counts as 0.
    bestScore = stored ? stored->Score : 0;
    // Strictly less: equalling the best saves nothing and plays the ordinary sound. A first play
    // that ends at 0 is therefore not stored either.
    if (bestScore < score) {
        BirdSaveSystem::SavePlayer(score);
        Play(finalBestAudio);
        bestScore = score;
    } else {
        Play(finalAudio);
    }
    // The `best` text is the label put in front of the number.
    if (auto* text = bestText.Get()) text->SetText(best + std::to_string(bestScore));
    Wire(true);
    ShowPopup();
}

void BirdGameOverPopup::ShowPopup()
{
    if (canvasGroup) engine::DOFade(canvasGroup, 1.0f, showDuration);
    // OutBack goes slightly past full size before it settles, while the fade runs for the same
    // time.
    if (auto* panel = popup.Get()) engine::DOScale(panel, engine::Vector3{1, 1, 1}, showDuration).SetEase(engine::Ease::OutBack);
}

void BirdGameOverPopup::Restart()
{
    Play(buttonAudio);
    // Unwired before the new play begins; Init wires the buttons again at the next end.
    Wire(false);
    // Has to come before StartGame, which calls Init on the same spawner; clearing afterwards
    // would take away the new play's branches.
    if (auto* branches = branchSpawner.Get()) branches->ClearAll();
    if (auto* game = birdGameEventHandler.Get()) game->StartGame();
    GetSceneObject()->SetActive(false);
}

void BirdGameOverPopup::Back()
{
    Play(buttonAudio);
    GameEventManager::TriggerButtonBackClick();
}

// BirdGameEventHandler ------------------------------------------------------------------------

void BirdGameEventHandler::Awake() { engine::SoundManager::StopAll(); }

void BirdGameEventHandler::Start()
{
    // Scene lists the play indexes: checked once, and what is missing is skipped.
    if (helpers.size() < 2)
        engine::Log::Warning("[BirdGameEventHandler] helpers holds " + std::to_string(helpers.size()) +
                             " hands; the hint needs 2, the missing ones are skipped");
    if (jumpAudios.empty()) engine::Log::Warning("[BirdGameEventHandler] no jump sounds; the jumps are silent");
    // The first play starts here; later ones come from the popup's Restart, so whatever a play
    // needs reset belongs in StartGame.
    StartGame();
}

void BirdGameEventHandler::OnDestroy()
{
    // Takes this object and the trees off the events, so that none of them is called after the
    // handler is gone.
    Listen(false);
    WireJumps(false);
}

void BirdGameEventHandler::WireJumps(bool on)
{
    // Wiring twice would make each jump move the tree twice and score twice.
    if (on == _wiredJumps) return;
    auto* buttons = controlButtons.Get();
    if (!buttons) return;
    // Set once the buttons are known to exist, so a call without them changes nothing and a later
    // one can still wire.
    _wiredJumps = on;
    if (on) {
        // The trunk pieces first, then the bottom, then the jump's own effects.
        for (auto& ref : treeMovements)
            if (auto* tree = ref.Get()) buttons->OnJumpStarted.Add(tree, &TreeMovement::MoveToDown);
        if (auto* bottom = startTreeMovement.Get()) buttons->OnJumpStarted.Add(bottom, &StartTreeMovement::MoveToDown);
        buttons->OnJumpStarted.Add(this, &BirdGameEventHandler::JumpStarted);
        buttons->OnJumpEnded.Add(this, &BirdGameEventHandler::HandleJumpResult);
    } else {
        // Must mirror the list above: a listener added there and left out here would stay on and
        // be doubled at the next play.
        for (auto& ref : treeMovements)
            if (auto* tree = ref.Get()) buttons->OnJumpStarted.Remove(tree, &TreeMovement::MoveToDown);
        if (auto* bottom = startTreeMovement.Get()) buttons->OnJumpStarted.Remove(bottom, &StartTreeMovement::MoveToDown);
        buttons->OnJumpStarted.Remove(this, &BirdGameEventHandler::JumpStarted);
        buttons->OnJumpEnded.Remove(this, &BirdGameEventHandler::HandleJumpResult);
    }
}

void BirdGameEventHandler::StartGame()
{
    _inPlay = true;
    auto* buttons = controlButtons.Get();
    if (buttons) buttons->GetSceneObject()->SetActive(true);
    for (auto& ref : treeMovements)
        if (auto* tree = ref.Get()) tree->ResetTree();
    StartHints();
    if (auto* bottom = startTreeMovement.Get()) bottom->ResetTree();
    // A fall from the last play may still be running and would go on pulling the bird down after
    // the reset.
    if (auto* bird = birdState.Get()) engine::Tweens::KillTarget(bird->GetTransform());
    WireJumps(true);
    if (buttons) {
        // The buttons stay off during the intro; PlaySpeakerAudio turns them on when it ends.
        buttons->DeactivateButtons();
        buttons->ResetPos();
    }
    if (auto* counter = scoreCounter.Get()) counter->ResetScore();
    if (auto* branches = branchSpawner.Get()) branches->Init();
    if (auto* bird = birdState.Get()) bird->Idle();
    // Kept so that GameOver can stop the voices; the player may lose while the task is still being
    // spoken.
    _voice = StartRoutine(PlaySpeakerAudio(introAudio, taskAudio));
}

// Serves two cases. At the start it plays the intro, turns the buttons on, plays the task and then
// offers the repetition button. With no second clip, as in RepeatTask, it just plays the one clip
// and leaves the buttons and the repetition button alone.
engine::Routine BirdGameEventHandler::PlaySpeakerAudio(engine::AudioClipPtr audioClip, engine::AudioClipPtr secondAudio)
{
    auto* speaker = speakerAudioSource.Get();
    if (speaker) {
        if (speaker->IsPlaying()) speaker->Stop();
        // Set even when null: nothing is then played and the wait below ends at once.
        speaker->SetClip(audioClip);
        if (audioClip) speaker->Play();
    }
    isPlaying = true;
    // The source is looked up again at each check, so the wait also ends if it disappears
    // meanwhile.
    co_await engine::WaitWhile{[this] { return speakerAudioSource && speakerAudioSource->IsPlaying(); }};
    isPlaying = false;
    if (!secondAudio) co_return;
    if (auto* buttons = controlButtons.Get()) buttons->ActivateButtons();
    if (auto* source = speakerAudioSource.Get()) {
        source->SetClip(secondAudio);
        source->Play();
    }
    co_await engine::WaitWhile{[this] { return speakerAudioSource && speakerAudioSource->IsPlaying(); }};
    GameEventManager::TriggerShowButtonRepetition();
    // Repetition is offered and listened for only after both voices, so a press cannot cut into
    // the opening.
    Listen(true);
}

void BirdGameEventHandler::RepeatTask()
{
    // The flag is up while a voice started by RepeatTask is playing, so further presses do not
    // restart it.
    if (isPlaying) return;
    StartRoutine(PlaySpeakerAudio(taskAudio, nullptr));
}

void BirdGameEventHandler::StartHints() { StartRoutine(HelperStart()); }

engine::Routine BirdGameEventHandler::HelperStart()
{
    // Remembers which play this wait belongs to. If it starts at 4 and GameOver raises the number
    // to 5 within the two seconds, the second hand is not started.
    const int sequence = _hintSequence;
    if (!helpers.empty())
        if (auto* first = helpers[0].Get()) first->StartCount();
    co_await engine::WaitForSeconds{2.0f};
    if (sequence != _hintSequence || helpers.size() < 2) co_return;
    if (auto* second = helpers[1].Get()) second->StartCount();
}

void BirdGameEventHandler::StopHands()
{
    for (auto& ref : helpers)
        if (auto* hand = ref.Get()) hand->DontNeedShowHelp();
}

void BirdGameEventHandler::JumpStarted()
{
    // The player has acted, so the hints go away; HandleJumpResult starts them again at the
    // landing.
    StopHands();
    if (auto* source = jumpAudioSource.Get(); source && !jumpAudios.empty()) {
        // Needs the check above for an empty list, as there would be no valid index. A null entry
        // is a silent jump.
        const auto& clip = jumpAudios[std::size_t(engine::Random::Range(0, int(jumpAudios.size())))];
        if (clip) source->PlayOneShot(clip);
    }
    if (auto* bird = birdState.Get()) bird->Jump();
    if (breakCotask) {
        // Off the breakable branch in time.
        StopRoutine(breakCotask);
        breakCotask = {};
    }
    isJumped = true;
}

void BirdGameEventHandler::HandleJumpResult(int branchId)
{
    auto* branches = branchSpawner.Get();
    // Looked up before SpawnTreePart, which may change the current part; the breakable case still
    // needs the branch landed on.
    auto* part = branches ? branches->GetCurrentPart() : nullptr;
    BranchState* branch = nullptr;
    if (part) branch = (branchId != 0 ? part->RightBranch : part->LeftBranch).Get();
    // Started whatever the landing brings; if the play ends here, GameOver stops the hands and
    // cancels the delayed one.
    StartHints();
    // A missing branch counts as an empty one, so the bird falls and the play ends in the usual
    // way.
    const BranchType type = branch ? branch->Type : BranchType::Empty;
    if (!branch) engine::Log::Warning("[BirdGameEventHandler] no branch under the bird; it falls");
    auto* counter = scoreCounter.Get();
    auto* bird = birdState.Get();
    switch (type) {
    case BranchType::Default:
        // Points first: a landing that reaches the breakable or spike score adds that kind to the
        // spawner before the next part is made.
        if (counter) counter->ScoreUp();
        if (branches) branches->SpawnTreePart();
        break;
    case BranchType::Breakable:
        if (counter) counter->ScoreUp();
        if (branches) branches->SpawnTreePart();
        branch->OnBreak();
        isJumped = false;
        // The limit starts at the landing, and the handle is kept for JumpStarted to cancel it.
        breakCotask = StartRoutine(WaitForBreak(branch));
        break;
    case BranchType::Spike:
        if (bird) bird->SetFail();
        GameOver();
        break;
    case BranchType::Empty:
    default:
        if (bird) bird->SetFall();
        GameOver();
        break;
    }
}

engine::Routine BirdGameEventHandler::WaitForBreak(engine::Ref<BranchState> branch)
{
    co_await engine::WaitForSeconds{2.0f};
    // This routine is ending by itself, so the handle is dropped and a later jump will not try to
    // stop it.
    breakCotask = {};
    if (auto* bird = birdState.Get()) bird->SetFall();
    // Held as a Ref because the branch may be gone after two seconds.
    if (auto* b = branch.Get()) b->SetBreak();
    GameOver();
}

void BirdGameEventHandler::GameOver()
{
    _inPlay = false;
    Listen(false);
    GameEventManager::TriggerHideButtonRepetition();
    // When called from a landing, this also clears the flag that Jump checks before turning the
    // buttons on again.
    if (auto* buttons = controlButtons.Get()) buttons->DeactivateButtons();
    StopHands();
    // StopHands reaches the hands already counting; the new number stops a HelperStart still in
    // its two-second wait.
    ++_hintSequence;
    // A voice still under way ends without showing the repetition button.
    if (_voice) StopRoutine(_voice);
    _voice = {};
    // Unwired between plays; StartGame wires again.
    WireJumps(false);
    // Last, once the play is shut down: the popup reads the final score, which stays until
    // StartGame resets it.
    if (auto* board = popup.Get()) board->Init();
}

} // namespace GameContents::LantorixManagment_tap_ee367c62
