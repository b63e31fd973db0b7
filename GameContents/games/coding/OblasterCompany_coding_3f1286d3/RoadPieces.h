#pragma once
#include "GameContents/kits/game_controller_base/DragConditions.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace GameContents::OblasterCompany_coding_3f1286d3 {

using GameControllerKit::CheckpointType;
using GameControllerKit::NumberDragCondition;

enum class Direction { Right, Left, Up, Down, DownRight, LeftDown, UpRight, LeftUp };

enum class BlueprintTypeRoad {
    LeftRight, UpDown, RightDown, LeftDown, RightUp, LeftUp,
    StartRight, StartLeft, StartUp, StartDown,
    FinishRight, FinishLeft, FinishUp, FinishDown
};

std::span<const engine::EnumName> EnumNames(Direction);
std::span<const engine::EnumName> EnumNames(BlueprintTypeRoad);
std::string NameOf(BlueprintTypeRoad type);

// A checkpoint's colour and the car's turn share their numbers.
inline Direction ConvertCheckpointTypeToDirection(CheckpointType type) { return Direction(int(type)); }

// One tile of a road; a checkpoint tile shows its coloured mark.
class RoadController : public engine::Behaviour {
public:
    BlueprintTypeRoad direction = BlueprintTypeRoad::LeftRight;
    CheckpointType checkpointType = CheckpointType::None;
    engine::Ref<engine::SpriteRenderer> checkpoint;

    template <class V>
    void Fields(V& v)
    {
        v("direction", direction)("checkpointType", checkpointType)("checkpoint", checkpoint);
    }

    // For laying a level out: a mark for the type (none clears the mark but keeps the type).
    bool SetCheckpointType(CheckpointType type, std::shared_ptr<engine::Sprite> sprite);
};

// The sprite switcher of an arrow piece: lit while it can be used, dimmed once driven past.
class DirectionItemController : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Sprite> activeSprite, disabledSprite;

    template <class V>
    void Fields(V& v)
    {
        v("image", image)("activeSprite", activeSprite)("disabledSprite", disabledSprite);
    }

    void Initialize(std::shared_ptr<engine::Sprite> active, std::shared_ptr<engine::Sprite> disabled);
    void SetActiveSprite();
    void SetDisabledSprite();
};

// A stack of arrows of one direction; its label counts the arrows still at home.
class DirectionItemsController : public engine::Behaviour {
public:
    CheckpointType checkpointType = CheckpointType::None;
    engine::Ref<engine::Text> countText;
    engine::Ref<GameControllerKit::DragConditionBase> blueprint;
    std::shared_ptr<engine::Sprite> activeSprite, disabledSprite;
    std::vector<engine::Ref<DirectionItemController>> _items;

    template <class V>
    void Fields(V& v)
    {
        v("checkpointType", checkpointType)("countText", countText)("blueprint", blueprint)(
            "activeSprite", activeSprite)("disabledSprite", disabledSprite);
    }

    void UpdateCount();
    int GetActualCount() const;

protected:
    void Awake() override;
    void Update() override { UpdateCount(); }
};

// The toy car: moves a tile along its heading, turns at checkpoints, crashes back to the start.
class CarRigboneAnimationController : public engine::Behaviour {
public:
    engine::AudioClipPtr engineSound, crashSound;
    std::string moveAnimName = "move";
    std::string crashAnimName = "wrong";
    float moveOffset = 0.6153f;
    float animSpeed = 0.25f;
    engine::Ref<engine::SkeletonAnimation> carRigbone;
    engine::Quaternion _originalLocalRotation = engine::Quaternion::Identity();

    template <class V>
    void Fields(V& v)
    {
        v("engineSound", engineSound)("crashSound", crashSound)("moveAnimName", moveAnimName)(
            "crashAnimName", crashAnimName)("moveOffset", moveOffset)("animSpeed", animSpeed)("carRigbone", carRigbone);
    }

    engine::Task<> MoveForwardAsync();
    engine::Task<> RotateCar(Direction direction);
    void StopCar();
    engine::Task<> CrashCarAsync();

protected:
    void Awake() override;
};

struct BlueprintDictionaryItemRoad {
    BlueprintTypeRoad type = BlueprintTypeRoad::LeftRight;
    engine::Ref<RoadController> roadController;
    template <class V>
    void Fields(V& v)
    {
        v("type", type)("roadController", roadController);
    }
};

struct DictionaryItemCheckPoint {
    CheckpointType type = CheckpointType::None;
    std::shared_ptr<engine::Sprite> Sprite;
    template <class V>
    void Fields(V& v)
    {
        v("type", type)("Sprite", Sprite);
    }
};

// One level's road: the tiles in driving order, one slot per checkpoint, the arrow stacks and
// the car.
class PathBuilderRoad : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> slotBlueprint;
    engine::Ref<engine::RectTransform> slotParent;
    std::vector<engine::Ref<DirectionItemsController>> directionItemsControllers;
    engine::Ref<CarRigboneAnimationController> car;
    float pathItemOffset = 0.6153f;
    std::vector<BlueprintDictionaryItemRoad> blueprints;
    std::vector<DictionaryItemCheckPoint> checkpointSprites;
    std::vector<engine::Ref<RoadController>> path;
    std::vector<engine::Ref<NumberDragCondition>> slots;

    template <class V>
    void Fields(V& v)
    {
        v("slotBlueprint", slotBlueprint)("slotParent", slotParent)("directionItemsControllers",
                                                                     directionItemsControllers)("car", car)(
            "pathItemOffset", pathItemOffset)("blueprints", blueprints)("checkpointSprites", checkpointSprites)(
            "path", path)("slots", slots);
    }

    const std::vector<engine::Ref<DirectionItemsController>>& DirectionItemsControllers() const
    {
        return directionItemsControllers;
    }
    bool HaveBlueprints() const;
    RoadController* GetBlueprintFromDirection(BlueprintTypeRoad type) const;
    std::shared_ptr<engine::Sprite> GetCheckpointSpriteFromEnum(CheckpointType type) const;
    DirectionItemsController* GetDirectionItemsControllerFromCheckpointType(CheckpointType type) const;
    // Fits the shelf of slots to 170 units high and at most 1140 wide.
    void ResizeUpShelf();

protected:
    void OnEnable() override;

private:
    engine::Routine ResizeAtFrameEnd();
    bool _shelfResized = false;
};

} // namespace GameContents::OblasterCompany_coding_3f1286d3
