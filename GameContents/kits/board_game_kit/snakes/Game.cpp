/*
 * Runs the race as a state machine: a press of the dice starts a throw, the throw's callback
 * starts the walk, and the end of the walk leads to a plank, the next turn or the end of the game.
 * The pieces report back through their two events, which StartGame connects and Unsubscribe
 * disconnects. gameState decides which presses and reports count, so it is changed before the
 * action it guards begins. Voices and waits run as routines beside this, and an endless game
 * returns to StartGame after its end.
 */
#include "GameContents/kits/board_game_kit/snakes/Game.h"

#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <cmath>

namespace GameContents::BoardGameKit::Snakes {

using LessonTemplate::VoiceOver;

namespace {
// Fetched at each use and tested by the callers, since a scene can be without the helper.
VoiceOver* Voice()
{
    return VoiceOver::Inst();
}
} // namespace

Game::~Game()
{
    Unsubscribe();
}

void Game::OnDestroy()
{
    Unsubscribe();
}

// Reached from both OnDestroy and the destructor, so it has to bear being run twice and pieces
// that are already gone.
void Game::Unsubscribe()
{
    _repeat.Unsubscribe();
    for (auto* p : {player1.Get(), player2.Get()}) {
        if (!p) continue;
        p->OnMoveCompleted.Remove(this, &Game::OnPlayerMoveCompleted);
        p->OnMoveByPlankFinished.Remove(this, &Game::OnMoveByPlankFinished);
    }
}

void Game::Start()
{
    if (bgMusic && !plainForm) engine::SoundManager::PlayMusic(bgMusic, 1.0f, true, false);
    // StartGame uses the pieces and both cells without further tests, so it must not run when one
    // is missing.
    if (!player1 || !player2 || !startCell || !endCell) {
        engine::Log::Error("[Game] the scene lacks a piece or the start or final cell: the game does not start");
        return;
    }
    StartRoutine(StartGame());
}

engine::Vector3 Game::convertPairToVector(const Pair& cell) const
{
    return CellToWorld(cell, startCell ? startCell->Position() : engine::Vector3{},
                       endCell ? endCell->Position() : engine::Vector3{});
}

void Game::SetButtons(bool interactable)
{
    if (auto* b = diceButton.Get()) b->SetInteractable(interactable);
    if (auto* b = mapButton.Get()) b->SetInteractable(interactable);
}

void Game::ResetHint()
{
    if (auto* hint = hintController.Get()) hint->ResetTimer();
}

engine::Routine Game::PlayTaskSound(engine::AudioClipPtr sound, bool showRepeatAfterSound)
{
    CountingKit::VoiceShow show;
    show.repeatAfter = showRepeatAfterSound;
    // Without a clip the megaphone and the repeat button are left as they are.
    show.nothingWithoutClip = true;
    std::function<void()> heard;
    // The voice helper's press guard opens again with the button.
    if (showRepeatAfterSound && !plainForm)
        heard = [] {
            if (auto* voice = Voice()) voice->RepetitionButtonDoesNothing = false;
        };
    auto voice = CountingKit::SpeakTaskVoice(std::move(sound), show, {}, std::move(heard));
    co_await std::move(voice);
}

// Sets up a game from the beginning, for the first one and for each endless rematch, so whatever a
// past game left behind has to be reset here. It needs both pieces and both corner cells.
engine::Routine Game::StartGame()
{
    if (auto* effect = switchEffectImage.Get()) effect->GetSceneObject()->SetActive(false);
    const Level& level = (plainForm || levelNumber != 0) ? LevelsStorage::GAME_LEVEL_2() : LevelsStorage::GAME_LEVEL_1();
    if (auto* hint = hintController.Get()) hint->StopTimer();
    for (auto* p : {player1.Get(), player2.Get()}) {
        // A rematch comes through here with the handlers still connected; added a second time,
        // they would handle each move twice.
        p->OnMoveCompleted.Remove(this, &Game::OnPlayerMoveCompleted);
        p->OnMoveByPlankFinished.Remove(this, &Game::OnMoveByPlankFinished);
    }
    board = std::make_unique<Board>(level);
    for (auto* p : {player1.Get(), player2.Get()}) {
        p->CurrentPos = board->StartCellPos;
        if (!plainForm) {
            engine::Vector3 at = convertPairToVector(board->StartCellPos);
            at.z = 0;
            p->GetTransform()->SetPosition(at);
        }
        p->OnMoveCompleted.Add(this, &Game::OnPlayerMoveCompleted);
        p->OnMoveByPlankFinished.Add(this, &Game::OnMoveByPlankFinished);
    }
    // Two pieces on one cell stand apart by a share of the cell, whatever units the board is
    // laid out in (a canvas board's cell is many units wide, where a fixed shift hid one piece).
    const float cell = startCell && endCell ? std::abs(endCell->Position().x - startCell->Position().x) / 6.0f : 1.0f;
    const float share = cell > 0 ? cell : 1.0f;
    player1->init(111, board->StartCellPos, board->FinalCellPos, engine::Vector3{0.35f, 0.2f, 0} * share);
    player2->init(222, board->StartCellPos, board->FinalCellPos, engine::Vector3{-0.33f, -0.17f, 0} * share);
    // The two cells lie in the first and last of seven columns, so a sixth of their distance is
    // one column. With 600 units between them a column is 100 and the speed about 300.
    const float speed = (endCell->Position().x - startCell->Position().x) / 6.0f / 0.333f;
    player1->SetSpeed(speed);
    player2->SetSpeed(speed);
    // The plank images outlast a rematch, so outside the plain form they are made just once.
    if (plainForm || !arePlanksGenerated) {
        if (auto* planks = planksController.Get()) planks->GenerateLaddersImages(level);
        arePlanksGenerated = true;
    }
    gameState = GameState::Player1Dicing;
    player1->enableAnim(true);
    player2->enableAnim(false);
    if (auto* d = winDialog.Get()) d->GetSceneObject()->SetActive(false);
    if (auto* d = looseDialog.Get()) d->GetSceneObject()->SetActive(false);
    // The dice stay locked until the introduction has been heard.
    SetButtons(false);
    if (plainForm) {
        co_await PlayTaskSound(introClip, true);
        SetButtons(true);
        co_await PlayTaskSound(diceIntroHintClick, true);
    } else {
        // A rematch skips the introduction once the dice have been pressed in this scene.
        if (!_firstMoveEverMade) co_await PlayTaskSound(introClip, false);
        SetButtons(true);
        // Started without waiting, so the child can already throw while the further clips play.
        StartRoutine(PlayAdditionalIntrosCrtn());
    }
    if (auto* hint = hintController.Get()) {
        hint->ResetTimer();
        hint->StartTimer();
    }
    _repeat.Subscribe();
}

// Plays the further introductions one after another beside the running game. The state is tested
// before each clip, so a game that ends meanwhile cuts off the clips still to come.
engine::Routine Game::PlayAdditionalIntrosCrtn()
{
    for (const auto& clip : {introClip2, introClip3, introClip4}) {
        if (!clip || gameState == GameState::GameOver) continue;
        if (auto* voice = Voice()) voice->PlayInterruptableSound(clip, true, false, true, {});
        // The wait goes by the clip's length, so the sequence moves on even without a voice
        // helper.
        co_await engine::WaitForSeconds{clip->Length()};
    }
    co_await PlayTaskSound(diceIntroHintClick, true);
    // After the end of the game the repeat button must stay shut, as OverTheGame has left it.
    if (gameState != GameState::GameOver) {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
        if (auto* voice = Voice()) voice->RepetitionButtonDoesNothing = false;
    }
}

void Game::OnRepetitionClicked()
{
    if (plainForm) {
        StartRoutine(PlayTaskSound(diceIntroHintClick, true));
        return;
    }
    StartRoutine(RepetitionSoundCrnt(diceIntroHintClick));
}

// Speaks the hint once per press. The guard is shut before the voice starts and opened by its
// callback, so presses in between are dropped.
engine::Routine Game::RepetitionSoundCrnt(engine::AudioClipPtr clip)
{
    auto* voice = Voice();
    if (!voice) {
        engine::Log::Warning("[Game] no voice helper in the scene: the repeat press is skipped");
        co_return;
    }
    if (voice->RepetitionButtonDoesNothing) co_return;
    voice->RepetitionButtonDoesNothing = true;
    // The callback captures nothing and looks the helper up again, so it depends neither on this
    // game nor on the earlier pointer.
    voice->PlayInterruptableSound(clip, true, false, false, [] {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
        if (auto* v = VoiceOver::Inst()) v->RepetitionButtonDoesNothing = false;
    });
}

// Serves both the child's press and the computer's throw, which FinishPlayerMoving makes by
// calling it. The state picks the thrower; while the child's piece moves or after the end a press
// does nothing but reset the idle hint.
void Game::DiceClicked()
{
    if (!plainForm) _firstMoveEverMade = true;
    ResetHint();
    Player* thrower = nullptr;
    GameState next = gameState;
    switch (gameState) {
    case GameState::Player1Dicing:
        thrower = player1.Get();
        next = GameState::Player1Moving;
        break;
    case GameState::Player2Dicing:
        thrower = player2.Get();
        next = GameState::Player2Moving;
        break;
    case GameState::Player2Moving:
        // A press during the computer's move plays the wait clip, but does not restart one already
        // playing.
        if (auto* audio = waitForTurnAudio.Get()) {
            if (!audio->IsPlaying()) {
                audio->SetClip(waitForTurnSound);
                audio->Play();
            }
        }
        return;
    default:
        return;
    }
    if (!thrower || !board) return;
    // Changed before the throw begins, so a second press cannot throw again and a callback finds
    // the moving state.
    gameState = next;
    // The upper bound is exclusive, so the value is 1 to 6.
    const int value = engine::Random::Range(1, 7);
    engine::Ref<Game> self(this);
    engine::Ref<Player> who(thrower);
    // The callback comes later, when the game or the piece may be gone; both references are tested
    // then.
    thrower->DiceClicked(value, [self, who, value] {
        if (self && who) self->movePlayer(who.Get(), value);
    });
    if (diceSound) engine::SoundManager::PlaySound(diceSound);
}

// Cells and world positions go over as two lists of equal length, matched by index. The path can
// be shorter than the throw when it meets the final cell.
void Game::movePlayer(Player* player, int value)
{
    auto path = board->GetPathForPlayer(player->CurrentPos, value);
    std::vector<engine::Vector3> positions;
    for (const auto& cell : path) positions.push_back(convertPairToVector(cell));
    player->StartMoving(std::move(path), std::move(positions));
}

// Decides what the cell reached by walking does. On the first level a throw of 4 from the start
// lands on (4, 6), where a ladder leads to (5, 3); a piece on (2, 5) meets a snake and goes down
// to (3, 6).
void Game::OnPlayerMoveCompleted(Player* player)
{
    if (!board || gameState == GameState::GameOver) return;
    auto plank = board->isPosOnPlank(player->CurrentPos.y, player->CurrentPos.x);
    if (!plank) {
        FinishPlayerMoving(player);
        return;
    }
    const Pair target = plank->IsSnake ? plank->Position : plank->EndPos();
    player->IsMoving = true;
    player->MoveByPlank(target, convertPairToVector(target), plank->IsSnake);
    if (auto* planks = planksController.Get()) planks->ActivatePlank(plank);
    // The piece stays under this parent during the ride and returns to its own in
    // OnMoveByPlankFinished.
    player->GetTransform()->SetParent(playerTempParent.Get(), true);
    ResetHint();
}

// The cell at the far end is not looked up again, so one throw uses at most one plank. The turn
// passes first; the piece goes back to its own parent when the plank's callback runs, or at once
// without a planks controller.
void Game::OnMoveByPlankFinished(Player* player)
{
    FinishPlayerMoving(player);
    engine::Ref<Player> who(player);
    if (auto* planks = planksController.Get())
        planks->DeactivateActivePlank([who] {
            if (who) who->SetToOriginParent();
        });
    else player->SetToOriginParent();
}

void Game::FinishPlayerMoving(Player* player)
{
    if (!board || gameState == GameState::GameOver) return;
    // An exact throw is not needed, as the path stops on the final cell: from (4, 0) a 6 moves two
    // cells and wins.
    if (player->CurrentPos == board->FinalCellPos) {
        StartRoutine(OverTheGame(player));
        return;
    }
    // The IDs given in StartGame, 111 and 222, tell the child's piece from the computer's, so they
    // must differ.
    if (player->ID == player1->ID) {
        gameState = GameState::Player2Dicing;
        player1->enableAnim(false);
        player2->enableAnim(true);
        // The state is already Player2Dicing, so this call throws for the computer at once.
        DiceClicked();
    } else {
        gameState = GameState::Player1Dicing;
        player1->enableAnim(true);
        player2->enableAnim(false);
        ResetHint();
    }
}

engine::Routine Game::OverTheGame(Player* player)
{
    const bool childWon = player->ID == player1->ID;
    // Set before any wait, so dice presses and late move reports are ignored from here on.
    gameState = GameState::GameOver;
    if (plainForm) {
        GameEventManager::TriggerFinish();
    } else if (auto* voice = Voice()) {
        voice->InterruptSoundHard(true, true);
        // Shuts the repeat button for the closing sounds; in an endless game the next
        // introductions open it again.
        voice->RepetitionButtonDoesNothing = true;
    }
    if (auto* hint = hintController.Get()) hint->StopTimer();
    engine::Image* shown = childWon ? winDialog.Get() : looseDialog.Get();
    if (auto* d = winDialog.Get()) d->GetSceneObject()->SetActive(childWon);
    if (auto* d = looseDialog.Get()) d->GetSceneObject()->SetActive(!childWon);
    const auto& sound = childWon ? winSound : loseSound;
    if (sound) engine::SoundManager::PlaySound(sound);
    if (shown) {
        // The dialog starts invisible and at zero size, or the tweens would have nothing to grow
        // from.
        shown->GetTransform()->SetLocalScale({0, 0, 0});
        shown->SetColor({1, 1, 1, 0});
        engine::DOFade(shown, 1.0f, 0.4f);
        co_await engine::DOScale(shown->GetTransform(), 1.0f, 0.8f).SetEase(engine::Ease::OutBack, 2).WaitForCompletion();
    }
    const auto& emotion = childWon ? winEmotion : loseEmotion;
    if (emotion) engine::SoundManager::PlaySound(emotion);
    // A missing end clip waits nothing.
    co_await engine::WaitForSeconds{engine::ClipSeconds(emotion)};
    if (plainForm) {
        if (repeatSound) engine::SoundManager::PlaySound(repeatSound);
        co_return;
    }
    // An endless game does not report a finish; it pauses, speaks the repeat clip and starts anew.
    if (!_isGameEndless) {
        GameEventManager::TriggerFinish();
        co_return;
    }
    co_await engine::WaitForSeconds{1.2f};
    if (repeatSound) engine::SoundManager::PlaySound(repeatSound);
    co_await engine::WaitForSeconds{engine::ClipSeconds(repeatSound)};
    co_await engine::WaitForSeconds{1.0f};
    StartRoutine(StartGame());
}

} // namespace GameContents::BoardGameKit::Snakes
