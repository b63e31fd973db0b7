#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/board_game_kit/tic_tac_toe/BoardCell.h"
#include "GameContents/kits/board_game_kit/tic_tac_toe/GameAnimManager.h"
#include "GameContents/kits/board_game_kit/tic_tac_toe/Logic.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::BoardGameKit::TicTacToe {

// Tic-tac-toe between the child (crosses) and the computer (noughts): an intro, the icons'
// entrance, a coin toss for the first move, turns until a line or a full board, and the end
// presentation, then the hub's finish. In the play-again form the end starts a new game with
// the play-again voice instead of finishing, and a repeat press is not answered while the
// voice it started plays.
class Game : public engine::Behaviour {
public:
    engine::Ref<IdleTapHint> hintController;
    engine::Ref<GameAnimManager> animManager;
    engine::Ref<engine::Button> coinButton;
    std::vector<engine::Ref<BoardCell>> boardCells;
    std::vector<engine::Ref<engine::Image>> lines;
    std::shared_ptr<engine::Sprite> xSprite;
    std::shared_ptr<engine::Sprite> oSprite;
    engine::AudioClipPtr introVoice;
    engine::AudioClipPtr taskVoice;
    engine::AudioClipPtr playAgainVoice;
    engine::AudioClipPtr tapCoinsVoiceover;
    engine::AudioClipPtr setCellSound;
    engine::AudioClipPtr drawLineSound;
    engine::AudioClipPtr bgMusic;
    engine::AudioClipPtr currentHintSound;
    bool isCoinClicked = false;
    GameState gameState = GameState::Animating;
    std::unique_ptr<Logic> logic;
    engine::Ref<engine::Transform> compMoveDelayer;

    // The module's form: play again after the end instead of finishing.
    bool playsAgain = false;

    template <class V>
    void Fields(V& v)
    {
        v("hintController", hintController)("animManager", animManager)("coinButton", coinButton)("boardCells", boardCells)(
            "lines", lines)("xSprite", xSprite)("oSprite", oSprite)("introVoice", introVoice)("taskVoice", taskVoice)(
            "playAgainVoice", playAgainVoice)("tapCoinsVoiceover", tapCoinsVoiceover)("setCellSound", setCellSound)(
            "drawLineSound", drawLineSound)("bgMusic", bgMusic);
    }

    void OnCellClicked(int i, int j);
    void CoinClicked() { isCoinClicked = true; }
    void OnRepetitionClicked();

    ~Game() override;

    // The voice routine: megaphone while it plays, the repeat button after it when asked.
    engine::Routine PlayTaskSound(engine::AudioClipPtr sound, bool showRepeatAfterSound);
    void ResetGame();
    engine::Routine StartAfterIntroPlayed(engine::AudioClipPtr introSound);
    void StartGame(bool first);
    void PlayerMove();
    void CompMove();
    void SetCell(int i, int j, bool isForPlayer_1);
    void OnSetCellFinished(bool isForPlayer_1);
    engine::Routine EndGame(bool isPlayer_1_Won, bool isTie);

    // The supplier answers: the coin while the game waits for it, the first free cell after.
    engine::Transform* OnHintShouldBeShownCoinAnim();
    engine::Transform* OnHintShouldBeShownForCell();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BoardCell* CellAt(int i, int j) const;
    void RemoveCellSupplier();
    void Detach();

    size_t _coinSupplier = 0;
    size_t _cellSupplier = 0;
    CountingKit::RepeatSubscription _repeat{this, &Game::OnRepetitionClicked};
    // The play-again form: a voice the repeat press started is playing.
    bool _repeatVoicePlaying = false;
};

} // namespace GameContents::BoardGameKit::TicTacToe
