#pragma once
#include "GameContents/kits/tap_kit/Bar.h"
#include "GameContents/kits/tap_kit/Blast.h"
#include "GameContents/kits/tap_kit/Item.h"
#include "GameContents/kits/tap_kit/TapGame.h"

#include <memory>
#include <vector>

namespace GameContents::OblasterCompany_tap_TapType1 {

// Find under the covers: ten pictures appear on a field of 24 cells while the task is spoken,
// every cell is covered, and each picture the child uncovers flies into its slot of the bar at
// the top. When the tenth has landed the bar leaves and the game finishes.
class GameController : public TapKit::TapGame {
public:
    static constexpr int ITEMS_COUNT = 10;
    static constexpr int kColumns = 6;
    static constexpr float kPitch = 199.0f;

    bool end = false;

    const char* TypeName() const override { return "GameController"; }

    // The cell a world position falls in (may lie outside 0 to 23).
    int GetIndex(engine::Vector3 position) const;
    void Tap(engine::Vector3 position);
    void ShowHint() override;

    // For the game's tests and fixtures.
    const std::vector<std::unique_ptr<TapKit::Item>>& Items() const { return _items; }
    const std::vector<std::unique_ptr<TapKit::Cover>>& Covers() const { return _covers; }
    TapKit::Bar* GetBar() const { return _bar.get(); }
    TapKit::Blast* GetBlast() const { return _blast.Get(); }
    const std::shared_ptr<TapKit::MiniGameData>& Data() const { return _miniGameData; }
    const std::shared_ptr<TapKit::MainConfig>& CommonData() const { return _commomData; }
    // Number clips started, in order (the index into the common asset's list).
    const std::vector<int>& NumbersPlayed() const { return _numbersPlayed; }

protected:
    void Awake() override;
    void LoadHandler() override;
    bool HasHintTarget() const override { return !_items.empty(); }

private:
    void Init();
    engine::Routine FillTheField();
    static std::vector<int> GetItemCells();
    void BeginCoverItems();
    engine::Routine CoverItems();
    void DisableItems();
    void TaskPlayHandler();
    void MoveItem(TapKit::Item* item);
    void MoveToHandler(TapKit::Item* item);
    void GameEnd();
    void Destroy();
    engine::SceneObject* CopyOfCell(const std::shared_ptr<engine::Sprite>& sprite, const std::string& name,
                                    bool touchable) const;

    engine::Ref<engine::Transform> _back;
    std::vector<std::unique_ptr<TapKit::Item>> _items;
    // Found pictures on their way into the bar, and in it.
    std::vector<std::unique_ptr<TapKit::Item>> _found;
    std::vector<std::unique_ptr<TapKit::Cover>> _covers;
    std::unique_ptr<TapKit::Bar> _bar;
    engine::Ref<TapKit::Blast> _blast;
    std::shared_ptr<TapKit::MainConfig> _commomData;
    std::shared_ptr<TapKit::MiniGameData> _miniGameData;
    std::vector<int> _numbersPlayed;
};

} // namespace GameContents::OblasterCompany_tap_TapType1
