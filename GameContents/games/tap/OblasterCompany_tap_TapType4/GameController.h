#pragma once
#include "GameContents/games/tap/OblasterCompany_tap_TapType4/Item.h"

#include "GameContents/kits/tap_kit/Blast.h"
#include "GameContents/kits/tap_kit/Creator.h"
#include "GameContents/kits/tap_kit/FillBar.h"
#include "GameContents/kits/tap_kit/TapGame.h"

#include <memory>
#include <vector>

namespace GameContents::OblasterCompany_tap_TapType4 {

// Burst the items: pictures rise from below the screen to above it, one after another, and the
// child taps them; each bursts with a sound and says its character or number. The travel time
// starts at 6 s and may shrink every 5 s. The fun variant counts 30 bursts in its bar and then
// ends; the endless variant goes on until the child leaves.
class GameController : public TapKit::TapGame {
public:
    static constexpr int kBarMax = 30;

    const char* TypeName() const override { return "GameController"; }

    void Tap(Item* item);
    // Where the next rising picture starts: the halves alternate, the right one first.
    engine::Vector3 GetPosition(const Item& item);
    // A skeleton game with a blast template: pictures cross the screen from one edge zone to the
    // opposite one, never from the previous spawn's zones.
    engine::Vector3 GetAnyPosition(const Item& item);
    engine::Vector3 GetAnyPositionTo(const Item& item);
    engine::Vector2 CurrentSide() const { return _currentSide; }
    void ShowHint() override;

    // For the game's tests.
    const std::vector<std::unique_ptr<Item>>& Items() const { return _items; }
    TapKit::FillBar* GetBar() const { return _bar.get(); }
    const std::shared_ptr<TapKit::MiniGameData>& Data() const { return _miniGameData; }
    float TravelTime() const { return _time; }
    int Bursts() const { return _bursts; }

protected:
    void Awake() override;
    void LoadHandler() override;
    bool HasHintTarget() const override { return !_items.empty(); }

private:
    void Init();
    void IntroHandler();
    engine::Routine SpeedUp();
    engine::Routine Spawn();
    std::unique_ptr<Item> MakeItem();
    void MoveToHandler(Item* item);
    void RemoveItem(Item* item);
    bool Crossing() const;
    void RemoveBlast(TapKit::Blast* blast);
    void GameEnd();
    void GameOver();
    void Destroy();
    engine::Vector2 CanvasSize() const;

    engine::Ref<engine::Transform> _back;
    std::unique_ptr<TapKit::Creator<Item>> _creator;
    std::vector<std::unique_ptr<Item>> _items;
    std::unique_ptr<TapKit::FillBar> _bar;
    std::vector<engine::Ref<TapKit::Blast>> _blasts;
    std::shared_ptr<TapKit::CommonData> _commomData;
    std::shared_ptr<TapKit::MiniGameData> _miniGameData;
    float _time = 6;
    engine::Vector2 _currentSide{-1, 0};
    int _bursts = 0;
};

} // namespace GameContents::OblasterCompany_tap_TapType4
