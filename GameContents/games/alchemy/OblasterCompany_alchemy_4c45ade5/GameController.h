#pragma once
#include "GameContents/games/alchemy/OblasterCompany_alchemy_4c45ade5/Entities.h"
#include "GameContents/games/alchemy/OblasterCompany_alchemy_4c45ade5/InputController.h"

#include "GameContents/kits/tap_kit/TapGame.h"

#include <memory>
#include <vector>

namespace GameContents::OblasterCompany_alchemy_4c45ade5 {

// The cauldron: the child drags one of two left items into the engine's left slot and one of
// four right items into its right slot; the pair makes one of eight results, which shows up
// with its sound and voice and vanishes, and the items come back to the shelf. Endless: left
// through the shell's back button.
class GameController : public TapKit::TapGame {
public:
    const char* TypeName() const override { return "GameController"; }
    template <class V>
    void Fields(V& v)
    {
        TapGame::Fields(v);
    }

    // Where a drop lands: its own slot within 0.06 of the screen height, else the other slot
    // within the same distance (a wrong drop), else nowhere.
    static constexpr float kSlotReach = 0.06f;

    void Drop(Entities::Item* item);

    // For the game's tests.
    const std::vector<std::unique_ptr<Entities::Item>>& Items() const { return _items; }
    Entities::Item* ItemAt(int shelfIndex) const;
    Entities::Engine* GetEngine() const { return _engine.get(); }
    Entities::Shelf* GetShelf() const { return _shelf.get(); }
    InputController* Input() const { return static_cast<InputController*>(_input.get()); }
    bool Started() const { return _engine != nullptr; }
    bool IntroPlayed() const { return _introPlayed; }

protected:
    void Awake() override;
    void LoadHandler() override;
    bool HasHintTarget() const override { return true; }
    void ShowHint() override;
    void OnDestroy() override;

private:
    void Init();
    void SetScene();
    void FillItems();
    void IntroHandler();
    void MoveHandler(TapKit::Item* item);
    void WrongDrop(Entities::Item* item);
    void Close();

    engine::Ref<engine::Transform> _back;
    std::unique_ptr<Entities::Shelf> _shelf;
    std::unique_ptr<Entities::Engine> _engine;
    std::vector<std::unique_ptr<Entities::Item>> _items;
    std::shared_ptr<TapKit::CommonData> _commomData;
    std::shared_ptr<TapKit::MiniGameData> _miniGameData;
    bool _introPlayed = false;
    bool _closed = false;
};

} // namespace GameContents::OblasterCompany_alchemy_4c45ade5
