#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/board_game_kit/snakes/Board.h"
#include "GameContents/kits/board_game_kit/snakes/Pieces.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>

namespace GameContents::BoardGameKit::Snakes {

enum class GameState { Player1Dicing = 0, Player2Dicing = 1, Player1Moving = 2, Player2Moving = 3, GameOver = 4 };

// The snakes-and-ladders race of the child against the computer on a built-in level: the child
// presses the dice, the computer throws as soon as the child's move has ended, ladders carry up
// and snakes down, and the first piece on the final cell wins. The plain form (a module without
// the voice helper) always plays the second level, keeps the pieces where the scene put them,
// plays its intro at every start and finishes at the start of its end.
class Game : public engine::Behaviour {
public:
    bool _isGameEndless = false;
    int levelNumber = 0;
    engine::Ref<Player> player1;
    engine::Ref<Player> player2;
    engine::Ref<PlanksController> planksController;
    engine::Ref<engine::Button> diceButton;
    engine::Ref<engine::Button> mapButton;
    engine::Ref<engine::Image> winDialog;
    engine::Ref<engine::Image> looseDialog;
    engine::Ref<IdleTapHint> hintController;
    engine::Ref<engine::Transform> playerTempParent;
    engine::Ref<engine::AudioSource> waitForTurnAudio;
    engine::Ref<engine::Image> switchEffectImage;
    engine::AudioClipPtr introClip, introClip2, introClip3, introClip4;
    engine::AudioClipPtr bgMusic;
    engine::AudioClipPtr diceIntroHintClick;
    engine::AudioClipPtr diceSound, winSound, loseSound, winEmotion, loseEmotion, repeatSound, waitForTurnSound;
    engine::Ref<engine::Transform> startCell;
    engine::Ref<engine::Transform> endCell;
    std::unique_ptr<Board> board;
    bool arePlanksGenerated = false;
    bool _firstMoveEverMade = false;
    GameState gameState = GameState::Player1Dicing;

    // The module's form: the one without the voice helper.
    bool plainForm = false;

    template <class V>
    void Fields(V& v)
    {
        v("_isGameEndless", _isGameEndless)("levelNumber", levelNumber)("player1", player1)("player2", player2)(
            "planksController", planksController)("diceButton", diceButton)("mapButton", mapButton)("winDialog", winDialog)(
            "looseDialog", looseDialog)("hintController", hintController)("playerTempParent", playerTempParent)(
            "waitForTurnAudio", waitForTurnAudio)("switchEffectImage", switchEffectImage)("introClip", introClip)(
            "introClip2", introClip2)("introClip3", introClip3)("introClip4", introClip4)("bgMusic", bgMusic)(
            "diceIntroHintClick", diceIntroHintClick)("diceSound", diceSound)("winSound", winSound)("loseSound", loseSound)(
            "winEmotion", winEmotion)("loseEmotion", loseEmotion)("repeatSound", repeatSound)(
            "waitForTurnSound", waitForTurnSound)("startCell", startCell)("endCell", endCell);
    }

    void DiceClicked();
    engine::Routine StartGame();
    engine::Routine PlayTaskSound(engine::AudioClipPtr sound, bool showRepeatAfterSound);
    void OnRepetitionClicked();
    engine::Vector3 convertPairToVector(const Pair& cell) const;

    ~Game() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PlayAdditionalIntrosCrtn();
    engine::Routine RepetitionSoundCrnt(engine::AudioClipPtr clip);
    void movePlayer(Player* player, int value);
    void OnPlayerMoveCompleted(Player* player);
    void OnMoveByPlankFinished(Player* player);
    void FinishPlayerMoving(Player* player);
    engine::Routine OverTheGame(Player* player);
    void ResetHint();
    void Unsubscribe();
    void SetButtons(bool interactable);

    CountingKit::RepeatSubscription _repeat{this, &Game::OnRepetitionClicked};
};

} // namespace GameContents::BoardGameKit::Snakes
