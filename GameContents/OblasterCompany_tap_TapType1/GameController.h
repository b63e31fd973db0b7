#pragma once
#include "GameContents/tap_kit/Bar.h"
#include "GameContents/tap_kit/Blast.h"
#include "GameContents/tap_kit/Hint.h"
#include "GameContents/tap_kit/InputController.h"
#include "GameContents/tap_kit/Item.h"
#include "GameContents/tap_kit/Loader.h"
#include "GameContents/tap_kit/TaskVoice.h"

#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"
#include "protocol/GameTemplateData.h"

#include <memory>
#include <vector>

namespace GameContents::OblasterCompany_tap_TapType1 {

// Find under the covers: ten pictures appear on a field of 24 cells while the task is spoken,
// every cell is covered, and each picture the child uncovers flies into its slot of the bar at
// the top. When the tenth has landed the bar leaves and the game finishes.
class GameController : public engine::Behaviour {
public:
    static constexpr int ITEMS_COUNT = 10;
    static constexpr float HINT_DELAY = 8.0f;
    static constexpr int kColumns = 6;
    static constexpr float kPitch = 199.0f;

    std::shared_ptr<GameTemplateData> _templateData;
    bool end = false;

    const char* TypeName() const override { return "GameController"; }
    template <class V>
    void Fields(V& v)
    {
        v("_templateData", _templateData);
    }

    // The cell a world position falls in (may lie outside 0 to 23).
    int GetIndex(engine::Vector3 position) const;
    void Tap(engine::Vector3 position);
    void ShowHint();

    // For the game's tests and fixtures.
    const std::vector<std::unique_ptr<TapKit::Item>>& Items() const { return _items; }
    const std::vector<std::unique_ptr<TapKit::Cover>>& Covers() const { return _covers; }
    TapKit::Bar* GetBar() const { return _bar.get(); }
    TapKit::Hint* GetHint() const { return _hint.get(); }
    TapKit::Blast* GetBlast() const { return _blast.Get(); }
    TapKit::TaskVoice* Voice() const { return _voice.get(); }
    const std::shared_ptr<TapKit::MiniGameData>& Data() const { return _miniGameData; }
    // Number clips started, in order (the index into the common asset's list).
    const std::vector<int>& NumbersPlayed() const { return _numbersPlayed; }
    bool Playing() const { return _input != nullptr; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadHandler();
    void Init();
    engine::Routine FillTheField();
    static std::vector<int> GetItemCells();
    void BeginCoverItems();
    engine::Routine CoverItems();
    void DisableItems();
    void TaskPlayHandler();
    void RestartHintTimer();
    void MoveItem(TapKit::Item* item);
    void MoveToHandler(TapKit::Item* item);
    void GameEnd();
    void Destroy();
    engine::SceneObject* CopyOfCell(const std::shared_ptr<engine::Sprite>& sprite, const std::string& name,
                                    bool touchable) const;
    static void Play(const engine::AudioClipPtr& clip);

    engine::Ref<engine::Transform> _canvas;
    engine::Ref<engine::Transform> _back;
    std::unique_ptr<TapKit::InputController> _input;
    std::unique_ptr<TapKit::Hint> _hint;
    std::vector<std::unique_ptr<TapKit::Item>> _items;
    // Found pictures on their way into the bar, and in it.
    std::vector<std::unique_ptr<TapKit::Item>> _found;
    std::vector<std::unique_ptr<TapKit::Cover>> _covers;
    engine::Sequence _hintDelay;
    std::unique_ptr<TapKit::Bar> _bar;
    engine::Ref<TapKit::Blast> _blast;
    std::unique_ptr<TapKit::Loader> _loader;
    std::shared_ptr<TapKit::MainConfig> _commomData;
    std::shared_ptr<TapKit::MiniGameData> _miniGameData;
    std::unique_ptr<TapKit::TaskVoice> _voice;
    std::vector<int> _numbersPlayed;
    bool _cleaned = false;
};

} // namespace GameContents::OblasterCompany_tap_TapType1
