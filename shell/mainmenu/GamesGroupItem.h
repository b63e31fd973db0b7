#pragma once
#include "shell/mainmenu/ScrollPoolEvents.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Velmora::Navigation::MainMenu {

class GameView;

// On every cell of a games row: turns the cell's pool events into the row's AddView and
// RemoveView.
class GamesGroupItem : public engine::Behaviour {
public:
    const char* TypeName() const override { return "GamesGroupItem"; }
    template <class V>
    void Fields(V&)
    {
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShown(ScrollPoolEvents* sender);
    void OnReturnedToPool(ScrollPoolEvents* sender);

    engine::Ref<ScrollPoolEvents> _scrollPoolEvents;
    engine::Ref<GameView> _gameVeiw;
};

} // namespace Velmora::Navigation::MainMenu
