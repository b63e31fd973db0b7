#pragma once
#include "GameContents/kits/board_game_kit/ObjectsPool.h"
#include "GameContents/kits/board_game_kit/snakes/Board.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <vector>

namespace GameContents::BoardGameKit::Snakes {

// One piece: its dice, its cell, its hops along a path and its rides on planks.
class Player : public engine::Behaviour {
public:
    engine::Ref<Player> rival;
    engine::Ref<engine::SkeletonGraphic> diceAnim;
    engine::Ref<engine::Image> diceResultImage;
    std::vector<std::shared_ptr<engine::Sprite>> diceSprites;
    bool IsMoving = false;
    Pair CurrentPos;
    engine::Event<Player*> OnPlayerStartedJump, OnPlayerEndedJump, OnMoveCompleted, OnMoveByPlankFinished;
    int ID = 0;
    float speed = 1;
    Pair finishPos;
    engine::Ref<engine::SkeletonGraphic> playerAnim;
    engine::Ref<engine::Transform> originParent;
    engine::Vector3 ShiftInCell;

    template <class V>
    void Fields(V& v)
    {
        v("rival", rival)("diceAnim", diceAnim)("diceResultImage", diceResultImage)("diceSprites", diceSprites)(
            "speed", speed);
    }

    // Shows the thrown value on the dice and calls `onAnimCompleted` when its "tap" ends.
    void DiceClicked(int diceValue, std::function<void()> onAnimCompleted);
    void StartMoving(std::vector<Pair> path, std::vector<engine::Vector3> cellsPositions);
    void MoveByPlank(Pair targetPos, engine::Vector3 pos, bool isSnake);
    void init(int id, const Pair& startPos, const Pair& finish, engine::Vector3 shiftInCell);
    void enableAnim(bool enable);
    void SetToOriginParent();
    void SetSpeed(float s) { speed = s; }
    // Where a piece stands on `cell`: its centre, or beside it when the rival is there.
    engine::Vector3 TargetOn(const Pair& cell, engine::Vector3 centre) const;

protected:
    void Start() override;

private:
    engine::Routine MoveRoutine(std::vector<Pair> path, std::vector<engine::Vector3> positions);
    engine::Routine PlankRoutine(Pair target, engine::Vector3 pos, bool isSnake);
    void ClearPose();
};

// An optional character with a sad, a liking and a happy face.
class CharacterEmotion : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _sadGo, _likeGo, _happyGo;

    template <class V>
    void Fields(V& v)
    {
        v("_sadGo", _sadGo)("_likeGo", _likeGo)("_happyGo", _happyGo);
    }
    void DisableAllStateSceneObjects();
    void SetStateSad();
    void SetLikeState();
    void SetHappyState();
};

// The plank pictures and the highlight of the plank in use.
class PlanksController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> darkImage;
    engine::Ref<engine::Transform> planksTempParent;
    engine::Ref<engine::SkeletonGraphic> emotionAnim;
    engine::Ref<CharacterEmotion> _fakeCharacterEmotion;
    engine::Ref<engine::Transform> planksParent;
    std::vector<std::shared_ptr<engine::Sprite>> laddersSprites;
    std::vector<std::shared_ptr<engine::Sprite>> snakeSprites;
    engine::Ref<engine::Transform> StartCellPos;
    engine::Ref<engine::Transform> EndCellPos;
    engine::AudioClipPtr happySound;
    engine::AudioClipPtr sadSound;
    Level level;
    std::vector<engine::Ref<engine::Transform>> planksTransforms;
    std::vector<engine::Vector3> originScales;
    PlankPtr currentlyActivePlank;
    engine::Vector3 currentPlankOriginScale{1, 1, 1};

    template <class V>
    void Fields(V& v)
    {
        v("darkImage", darkImage)("planksTempParent", planksTempParent)("emotionAnim", emotionAnim)(
            "_fakeCharacterEmotion", _fakeCharacterEmotion)("planksParent", planksParent)("laddersSprites", laddersSprites)(
            "snakeSprites", snakeSprites)("StartCellPos", StartCellPos)("EndCellPos", EndCellPos)(
            "happySound", happySound)("sadSound", sadSound);
    }

    void GenerateLaddersImages(const Level& planks);
    void ActivatePlank(const PlankPtr& plank);
    void DeactivateActivePlank(std::function<void()> completed);
    engine::Vector3 convertPairToVector(const Pair& cell) const;
    ~PlanksController() override;

private:
    void AnimCompletedGood(engine::TrackEntry* entry);
    engine::Transform* PictureOf(const PlankPtr& plank) const;
    bool _listening = false;
};

// The piece that stands still steps aside while the other passes or lands on its cell.
class PlayersDistanceController : public engine::Behaviour {
public:
    engine::Ref<Player> player1, player2;

    template <class V>
    void Fields(V& v)
    {
        v("player1", player1)("player2", player2);
    }

protected:
    void Start() override;

private:
    engine::Routine Watch();
};

// Ripples under the hops, the hop sound and the short ripple at a move's end.
class RipplesController : public engine::Behaviour {
public:
    engine::Ref<Player> player1, player2;
    engine::Ref<ObjectsPool> ripplesPool;
    engine::Ref<engine::SkeletonGraphic> shortRipple;
    engine::AudioClipPtr jumpSound;

    template <class V>
    void Fields(V& v)
    {
        v("player1", player1)("player2", player2)("ripplesPool", ripplesPool)("shortRipple", shortRipple)(
            "jumpSound", jumpSound);
    }
    ~RipplesController() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartedJump(Player* p);
    void EndedJump(Player* p);
    void MoveCompleted(Player* p);
    void Detach();
};

// A random avatar picture with its name.
class AvatarsRandomizer : public engine::Behaviour {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Text> avatarNameTxt;
    std::vector<std::shared_ptr<engine::Sprite>> avatars;
    std::vector<std::string> avatarsNames;

    template <class V>
    void Fields(V& v)
    {
        v("avatarImage", avatarImage)("avatarNameTxt", avatarNameTxt)("avatars", avatars)("avatarsNames", avatarsNames);
    }

protected:
    void Start() override;
};

// Cell to world position between the centres of the start and the final cell.
engine::Vector3 CellToWorld(const Pair& cell, engine::Vector3 start, engine::Vector3 end);

} // namespace GameContents::BoardGameKit::Snakes
