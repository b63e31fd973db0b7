/*
 * Runs a match as a chain of routines and tween callbacks. Start wires the cells and launches
 * StartAfterIntroPlayed, which waits for the coin press and then opens the first turn through
 * StartGame. Both sides place their mark through SetCell, whose closing animation leads to
 * OnSetCellFinished, and that either starts EndGame or hands the turn over. gameState gates the
 * player's input: a cell press counts in Player_1_Playing and is dropped otherwise, so it can't
 * cut into an animation or the computer's turn.
 */
#include "GameContents/kits/board_game_kit/tic_tac_toe/Game.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::BoardGameKit::TicTacToe {

Game::~Game()
{
    Detach();
}

void Game::OnDestroy()
{
    Detach();
}

// Runs from both OnDestroy and the destructor, so it has to stand a second call. The handlers
// point at this object and must be gone before it is.
void Game::Detach()
{
    _repeat.Unsubscribe();
    for (auto& cell : boardCells)
        if (auto* c = cell.Get()) c->OnCellClicked.Remove(this, &Game::OnCellClicked);
}

void Game::Start()
{
    if (bgMusic) engine::SoundManager::PlayMusic(bgMusic, 1.0f, true, true);
    for (size_t k = 0; k < boardCells.size(); ++k) {
        if (auto* cell = boardCells[k].Get()) {
            // Cells are listed row by row: k = 5 gives row 1, column 2. CellAt does the reverse,
            // so the two must change together.
            cell->init(int(k / 3), int(k % 3));
            cell->OnCellClicked.Add(this, &Game::OnCellClicked);
        }
    }
    // A wrong count is logged and the game goes on; CellAt and the line display check their index
    // against the list.
    if (boardCells.size() != 9) engine::Log::Warning("[Game] the board needs 9 cells, the scene has " + std::to_string(boardCells.size()));
    if (lines.size() != 8) engine::Log::Warning("[Game] the board needs 8 lines, the scene has " + std::to_string(lines.size()));
    // This object shows nothing. CompMove scales it just to get a timed callback.
    compMoveDelayer = engine::SceneObject::Create("Delayer")->GetTransform();
    ResetGame();
    StartRoutine(StartAfterIntroPlayed(introVoice));
    // self is passed as a parameter because a routine keeps its parameters in its own frame, while
    // a capture would be lost with the temporary lambda after the first wait.
    StartRoutine([](Game* self) -> engine::Routine {
        co_await engine::NextFrame{};
        self->_repeat.Subscribe();
    }(this));
}

engine::Routine Game::PlayTaskSound(engine::AudioClipPtr sound, bool showRepeatAfterSound)
{
    CountingKit::VoiceShow show;
    show.repeatAfter = showRepeatAfterSound;
    show.nothingWithoutClip = true;
    return CountingKit::SpeakTaskVoice(std::move(sound), show);
}

// Repeats the voice of the current phase, which StartAfterIntroPlayed keeps in currentHintSound.
// It is null during the first intro, so a press does nothing then.
void Game::OnRepetitionClicked()
{
    if (!currentHintSound) return;
    if (!playsAgain) {
        StartRoutine(PlayTaskSound(currentHintSound, true));
        return;
    }
    if (_repeatVoicePlaying) return;
    _repeatVoicePlaying = true;
    StartRoutine([](Game* self, engine::AudioClipPtr clip) -> engine::Routine {
        co_await self->PlayTaskSound(clip, true);
        self->_repeatVoicePlaying = false;
    }(this, currentHintSound));
}

// Resets the view and the coin flag. The marks themselves go when StartAfterIntroPlayed creates a
// new Logic, so a new game needs both.
void Game::ResetGame()
{
    isCoinClicked = false;
    if (auto* coin = coinButton.Get()) coin->SetInteractable(false);
    for (auto& cell : boardCells) {
        if (auto* c = cell.Get()) {
            SetWhiteAlpha(c->GetSceneObject()->GetComponent<engine::Image>(), 0);
            c->isInteractionEnabled = true;
        }
    }
    for (auto& line : lines)
        if (auto* l = line.Get()) l->GetSceneObject()->SetActive(false);
}

engine::Routine Game::StartAfterIntroPlayed(engine::AudioClipPtr introSound)
{
    // ResetGame has already made the cells interactive, so it is this state that holds off presses
    // until StartGame.
    gameState = GameState::Animating;
    logic = std::make_unique<Logic>();
    co_await PlayTaskSound(introSound, false);
    auto* anim = animManager.Get();
    if (anim) {
        co_await anim->PlayVSAnim();
        co_await engine::WaitForSeconds{0.6f};
        co_await anim->MoveIconsToGamePositions();
    }
    if (auto* hint = hintController.Get()) {
        _coinSupplier = hint->AddSupplier([this] { return OnHintShouldBeShownCoinAnim(); });
        hint->StartTimer();
    }
    currentHintSound = tapCoinsVoiceover;
    StartRoutine(PlayTaskSound(tapCoinsVoiceover, false));
    if (auto* coin = coinButton.Get()) coin->SetInteractable(true);
    // CoinClicked sets the flag and ResetGame clears it. Left set, it would let the next game run
    // past this wait without a press.
    co_await engine::WaitUntil{[this] { return isCoinClicked; }};
    if (auto* hint = hintController.Get()) {
        hint->RemoveSupplier(_coinSupplier);
        hint->StopTimer();
    }
    currentHintSound = introVoice;
    const bool isPlayer_1_First = engine::Random::Value() > 0.5f;
    if (animManager) co_await animManager->MakeCoinAnim(isPlayer_1_First);
    currentHintSound = taskVoice;
    StartRoutine(PlayTaskSound(taskVoice, true));
    // Both clouds are up after the icons' entrance. Hiding the one of the side that waits leaves
    // the cloud of the side to move.
    if (auto* a = animManager.Get()) {
        if (isPlayer_1_First) a->showCloud_2(false);
        else a->showCloud_1(false);
    }
    co_await engine::WaitForSeconds{0.5f};
    StartGame(isPlayer_1_First);
}

void Game::StartGame(bool first)
{
    if (first) {
        gameState = GameState::Player_1_Playing;
        PlayerMove();
    } else {
        gameState = GameState::Player_2_Playing;
        CompMove();
    }
}

engine::Transform* Game::OnHintShouldBeShownCoinAnim()
{
    return animManager ? animManager->CoinAnimTransform() : nullptr;
}

// Asked for when the hint is due, so it follows the board as it is then. A full board gives a
// negative row and no target.
engine::Transform* Game::OnHintShouldBeShownForCell()
{
    if (!logic) return nullptr;
    auto [i, j] = logic->GetFirstEmptyElement();
    if (i < 0) return nullptr;
    auto* cell = CellAt(i, j);
    return cell ? cell->GetTransform() : nullptr;
}

BoardCell* Game::CellAt(int i, int j) const
{
    // Row 1, column 2 gives 5. A negative result wraps to a huge size_t and fails the range check,
    // so it yields null too.
    const size_t k = size_t(3 * i + j);
    return k < boardCells.size() ? boardCells[k].Get() : nullptr;
}

void Game::RemoveCellSupplier()
{
    if (auto* hint = hintController.Get()) hint->RemoveSupplier(_cellSupplier);
    _cellSupplier = 0;
}

void Game::PlayerMove()
{
    if (auto* hint = hintController.Get()) {
        // Removing the old supplier first keeps at most one cell supplier registered.
        RemoveCellSupplier();
        _cellSupplier = hint->AddSupplier([this] { return OnHintShouldBeShownForCell(); });
        hint->StartTimer();
    }
}

void Game::OnCellClicked(int i, int j)
{
    // SetCell leaves this state at once, so a second press in the same turn is dropped.
    if (gameState != GameState::Player_1_Playing || !logic) return;
    logic->setX(i, j);
    SetCell(i, j, true);
    RemoveCellSupplier();
    if (auto* hint = hintController.Get()) hint->StopTimer();
}

// The scale tween on the delayer serves as a 0.6 second pause; the cell is chosen when it ends.
// Without a delayer the move is made immediately.
void Game::CompMove()
{
    auto* delayer = compMoveDelayer.Get();
    auto move = [this] {
        if (!logic) return;
        auto [i, j] = logic->getCellForO();
        if (i < 0) return;
        logic->setO(i, j);
        SetCell(i, j, false);
    };
    if (!delayer) {
        move();
        return;
    }
    engine::DOScale(delayer, 1.0f, 0.6f).OnComplete(move);
}

void Game::SetCell(int i, int j, bool isForPlayer_1)
{
    // Stays until OnSetCellFinished hands over the turn, or until the next game if this mark ends
    // the current one.
    gameState = GameState::Animating;
    auto* cell = CellAt(i, j);
    // The mark is already in the logic, so the turn has to go on even with no cell to draw it in.
    if (!cell) {
        OnSetCellFinished(isForPlayer_1);
        return;
    }
    cell->isInteractionEnabled = false;
    auto* image = cell->GetSceneObject()->GetComponent<engine::Image>();
    auto* tr = cell->GetTransform();
    SetWhiteAlpha(image, 0);
    if (image) image->SetSprite(isForPlayer_1 ? xSprite : oSprite);
    tr->SetLocalScale({1, 1, 1});
    if (setCellSound) engine::SoundManager::PlaySound(setCellSound);
    if (image) engine::DOFade(image, 1.0f, 0.4f);
    // The callbacks hold a Ref and test it, as the game may be gone when a tween ends.
    engine::Ref<Game> self(this);
    engine::DOScale(tr, engine::Vector3(2.6f, 2.6f, 2.6f), 0.5f)
        .SetEase(engine::Ease::OutBack, 2.5f)
        .OnComplete([self, isForPlayer_1] {
            auto* game = self.Get();
            if (!game) return;
            auto* a = game->animManager.Get();
            auto finished = [self, isForPlayer_1] {
                if (self) self->OnSetCellFinished(isForPlayer_1);
            };
            if (!a) {
                finished();
                return;
            }
            // After a cross, cloud 1 shrinks and cloud 2 grows, and the other way round after a
            // nought. finished hangs on one of the two calls, so the turn is closed once.
            a->showCloud_1(!isForPlayer_1, finished);
            a->showCloud_2(isForPlayer_1);
        });
}

void Game::OnSetCellFinished(bool isForPlayer_1)
{
    if (!logic) return;
    // Only the side that just moved can have a new line. The line is tested before the full board,
    // so a winning ninth mark isn't taken for a tie.
    const int line = logic->CheckForThreeElementInARow(isForPlayer_1 ? CellType::X : CellType::O);
    if (line >= 0) {
        if (drawLineSound) engine::SoundManager::PlaySound(drawLineSound);
        // The scene's lines must be listed in the order of the check's result: three rows, three
        // columns, the diagonal from (0,0), then the other.
        if (size_t(line) < lines.size()) {
            if (auto* l = lines[size_t(line)].Get()) {
                l->GetSceneObject()->SetActive(true);
                SetWhiteAlpha(l, 0);
                engine::DOFade(l, 1.0f, 0.5f);
            }
        }
        StartRoutine(EndGame(isForPlayer_1, false));
    } else if (logic->IsBoardFilled()) {
        StartRoutine(EndGame(isForPlayer_1, true));
    } else if (isForPlayer_1) {
        gameState = GameState::Player_2_Playing;
        CompMove();
    } else {
        gameState = GameState::Player_1_Playing;
        PlayerMove();
    }
}

// On a tie isPlayer_1_Won merely tells who moved last and is not used.
engine::Routine Game::EndGame(bool isPlayer_1_Won, bool isTie)
{
    RemoveCellSupplier();
    if (auto* hint = hintController.Get()) hint->StopTimer();
    co_await engine::WaitForSeconds{1.0f};
    for (auto& line : lines) {
        if (auto* l = line.Get()) {
            SetWhiteAlpha(l, 1);
            engine::DOFade(l, 0.0f, 0.5f);
        }
    }
    for (auto& cell : boardCells) {
        if (auto* c = cell.Get()) {
            if (auto* image = c->GetSceneObject()->GetComponent<engine::Image>()) {
                SetWhiteAlpha(image, 1);
                engine::DOFade(image, 0.0f, 0.5f);
            }
        }
    }
    if (auto* a = animManager.Get()) {
        // The flags pick out the cloud still up, that of the side whose turn would have been next.
        if (a->IsCloud_1_Shown) a->showCloud_1(false);
        if (a->IsCloud_2_Shown) a->showCloud_2(false);
        a->ShowBoard(false);
    }
    co_await engine::WaitForSeconds{0.4f};
    if (auto* a = animManager.Get()) {
        if (isTie) co_await a->GameOverAnimationForTieCase();
        else co_await a->GameOverAnimation(isPlayer_1_Won);
    }
    if (!playsAgain) {
        GameEventManager::TriggerFinish();
        co_return;
    }
    ResetGame();
    // Started rather than awaited, so this routine ends and replays don't nest inside each other.
    StartRoutine(StartAfterIntroPlayed(playAgainVoice));
}

} // namespace GameContents::BoardGameKit::TicTacToe
