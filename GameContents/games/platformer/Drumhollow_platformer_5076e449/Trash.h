#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/drag/InteractableMovableSettings.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {
class Camera;
class Transform;
class SpriteRenderer;
} // namespace engine

namespace GameContents::Drumhollow_platformer_5076e449 {

// Values are list indexes of the generator.
enum class TrashType { Electronic = 0, Metal = 1, Organic = 2, Paper = 3, Plastic = 4 };
constexpr int kTrashTypes = 5;

inline std::span<const engine::EnumName> EnumNames(TrashType)
{
    static constexpr engine::EnumName names[] = {{TrashType::Electronic, "Electronic"}, {TrashType::Metal, "Metal"},
                                                 {TrashType::Organic, "Organic"},       {TrashType::Paper, "Paper"},
                                                 {TrashType::Plastic, "Plastic"}};
    return names;
}

// The boat game's tuning (a data asset).
struct TrashSettings {
    float _trashFillSpeed = 1;
    int _trashCount = 3;
    float _moveUpSpeed = 1;
    float _moveUpDist = 1;
    float _fadeTime = 0.3f;

    template <class V>
    void Fields(V& v)
    {
        v("_trashFillSpeed", _trashFillSpeed)("_trashCount", _trashCount)("_moveUpSpeed", _moveUpSpeed)(
            "_moveUpDist", _moveUpDist)("_fadeTime", _fadeTime);
    }
    float TrashFillSpeed() const { return _trashFillSpeed; }
    int TrashCount() const { return _trashCount; }
    float MoveUpSpeed() const { return _moveUpSpeed; }
    float MoveUpDist() const { return _moveUpDist; }
    float FadeTime() const { return _fadeTime; }
};

// The scene's one holder of the game's settings.
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    std::shared_ptr<TrashSettings> trashSettings = std::make_shared<TrashSettings>();
    // The drag settings of every piece of the sorting stage.
    std::shared_ptr<LessonTemplate::InteractableMovableSettings> InMo;
    // The burst made where a piece is collected (a scene template).
    engine::Ref<engine::SceneObject> trashDestroyPs;

    template <class V>
    void Fields(V& v)
    {
        v("TrashSettings", trashSettings)("InMo", InMo)("TrashDestroyPs", trashDestroyPs);
    }
    const TrashSettings& Trash() const { return *trashSettings; }
};

// A floating piece of trash.
class TrashCollectable : public engine::Behaviour {
public:
    TrashType _trashType = TrashType::Electronic;
    // The material of its collection burst; the burst's renderer draws with a copy of it.
    std::shared_ptr<engine::Material> _myPsMaterial;
    // Scene documents carry no materials: theirs give the burst's start colour instead, used
    // only when no material is set.
    engine::Color _myPsColor = engine::Color::White();
    engine::AudioClipPtr _mySound;
    int _levelNumber = 1;
    bool IsCollected = false;

    template <class V>
    void Fields(V& v)
    {
        v("_trashType", _trashType)("_myPsMaterial", _myPsMaterial)("_myPsColor", _myPsColor)("_mySound", _mySound)(
            "_levelNumber", _levelNumber);
    }
    TrashType GetTrashType() const { return _trashType; }
    int LevelNumber() const { return _levelNumber; }
    void GetCollected();
};

// One fill indicator per type.
class TrashIndicator : public engine::Behaviour {
public:
    TrashType _trashType = TrashType::Electronic;
    engine::Ref<engine::Image> _fillImage;
    int _currentCount = 0;
    engine::Tween _fillTween;

    template <class V>
    void Fields(V& v)
    {
        v("_trashType", _trashType)("_fillImage", _fillImage);
    }
    TrashType GetTrashType() const { return _trashType; }
    void Reset();
    void AddCount();
    void FillTheIndicator();

protected:
    void Start() override;
};

struct TrashCountInfo {
    TrashType _trashType = TrashType::Electronic;
    int currentCount = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_trashType", _trashType);
    }
};

// Counts each type up to its target and tells the game when every type is full.
class TrashCounter : public engine::Behaviour {
public:
    std::vector<engine::Ref<TrashIndicator>> _trashIndicsList;
    std::vector<TrashCountInfo> _trashCountInfoList;
    engine::Event<TrashType> OnTrashCountChanged;
    bool _allTrashCollected = false;

    template <class V>
    void Fields(V& v)
    {
        v("_trashIndicsList", _trashIndicsList)("_trashCountInfoList", _trashCountInfoList);
    }
    void Initialize();
    void TrashCollected(TrashType trashType);
    bool AllTrashCollected();
    bool IsTrashRelevant(TrashType trashType) const;
    int GetTrashCount(TrashType trashType) const;
    void ResetTheIndicators();
};

// Makes the pieces ahead of the view, one gap apart, from this level's templates.
class TrashGenerator : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> _mainCam;
    engine::Ref<engine::Transform> _topYRestrictor, _bottomYRestrictor, _parentForObjects;
    engine::Ref<TrashCounter> _trashCounter;
    std::vector<engine::Ref<TrashCollectable>> _trashCollectablePrefsListOri;
    float _gapBetweenObjects = 3;
    engine::Ref<TrashCollectable> _latestGenerated;
    std::vector<engine::Ref<TrashCollectable>> _trashCollectablePrefList;
    std::vector<engine::Ref<TrashCollectable>> _trashCollectableInfoList;
    std::vector<engine::Ref<TrashCollectable>> _generatedTrashesList;
    std::vector<std::vector<engine::Ref<TrashCollectable>>> _trashCollectableGenerateListList;
    bool _generationAllowed = false;

    template <class V>
    void Fields(V& v)
    {
        v("_mainCam", _mainCam)("_topYRestrictor", _topYRestrictor)("_bottomYRestrictor", _bottomYRestrictor)(
            "_parentForObjects", _parentForObjects)("_trashCounter", _trashCounter)(
            "_trashCollectablePrefsListOri", _trashCollectablePrefsListOri)("_gapBetweenObjects", _gapBetweenObjects);
    }
    // `level` is the game's current level, 1 to 3.
    void Initialize(int level);
    void Clear();
    void CheckForGeneration();
    TrashCollectable* GenerateRandomTrash(engine::Vector3 at);
    const std::vector<engine::Ref<TrashCollectable>>& TrashCollectableInfoList() const { return _trashCollectableInfoList; }

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override { CheckForGeneration(); }

private:
    void CountChanged(TrashType type);
    bool _subscribed = false;
};

} // namespace GameContents::Drumhollow_platformer_5076e449
