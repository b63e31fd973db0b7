#pragma once
#include "GameContents/kits/drag_place_kit/CommonSettings.h"
#include "GameContents/kits/drag_place_kit/DriftExtension.h"

#include <memory>
#include <vector>

namespace GameContents::DragPlaceKit {

// What every placing game's settings give: the studio's common part, the voices and the hint's
// interval. Cards and slots read only this.
class GameSettingsBase {
public:
    std::shared_ptr<DragPlaceKit::CommonSettings> _commonSettings;
    engine::AudioClipPtr _intro, _outro;
    ClipList _tasks;
    float _hintRepeatTime = 8.0f;

    template <class V>
    void Fields(V& v)
    {
        v("_commonSettings", _commonSettings)("_intro", _intro)("_outro", _outro)("_tasks", _tasks)(
            "_hintRepeatTime", _hintRepeatTime);
    }

    const DragPlaceKit::CommonSettings* CommonSettings() const { return _commonSettings.get(); }
    const engine::AudioClipPtr& IntroSound() const { return _intro; }
    const engine::AudioClipPtr& OutroSound() const { return _outro; }
    const ClipList& TaskSounds() const { return _tasks; }
    // Task voice `index`; none (logged) beyond the list.
    engine::AudioClipPtr TaskSound(int index) const;
    float HintRepeatTime() const { return _hintRepeatTime; }
    // How far a card dropped on a wrong place wobbles, in degrees: a game's own value.
    float WrongPlaceAngle() const { return _wrongPlaceAngle; }
    // Whether the wobble ends unrotated or where the item was turned before.
    DriftExtension::Turn WrongPlaceTurn() const { return _wrongPlaceTurn; }

protected:
    float _wrongPlaceAngle = 5.0f;
    DriftExtension::Turn _wrongPlaceTurn = DriftExtension::Turn::Absolute;
};

// A round of a sorting game that lists its items: each set is one item (what it is sorted by and
// its picture), in the game's own record.
template <class SetT>
struct RoundOf {
    std::vector<SetT> roundSets;

    template <class V>
    void Fields(V& v)
    {
        v("roundSets", roundSets);
    }
};

// One game's settings: its rounds of `RoundT` records and the template of its `ItemT` card.
template <class RoundT, class ItemT>
class GameSettings : public GameSettingsBase {
public:
    using Round = RoundT;
    using Item = ItemT;

    std::vector<RoundT> _rounds;
    std::shared_ptr<engine::Prefab> _panelItemBlueprint;

    template <class V>
    void Fields(V& v)
    {
        GameSettingsBase::Fields(v);
        v("_rounds", _rounds)("_panelItemBlueprint", _panelItemBlueprint);
    }

    const std::vector<RoundT>& RoundColors() const { return _rounds; }
    const std::shared_ptr<engine::Prefab>& PanelItemBlueprint() const { return _panelItemBlueprint; }
};

// The colour-sorting games' settings: their rounds of `RoundT`, extra sounds of the game's own
// `ExtraSoundsT` and the template of the panel's items; a card dropped on a wrong slot wobbles
// the wide 20 degrees.
template <class RoundT, class ExtraSoundsT>
class ColourRoundSettings : public GameSettingsBase {
public:
    ColourRoundSettings() { _wrongPlaceAngle = 20.0f; }

    ExtraSoundsT _extraSounds;
    std::vector<RoundT> _rounds;
    std::shared_ptr<engine::Prefab> panelBlueprint;

    template <class V>
    void Fields(V& v)
    {
        GameSettingsBase::Fields(v);
        v("_extraSounds", _extraSounds)("_rounds", _rounds)("panelBlueprint", panelBlueprint);
    }

    const std::vector<RoundT>& RoundColors() const { return _rounds; }
    const std::shared_ptr<engine::Prefab>& PanelBlueprint() const { return panelBlueprint; }
};

} // namespace GameContents::DragPlaceKit
