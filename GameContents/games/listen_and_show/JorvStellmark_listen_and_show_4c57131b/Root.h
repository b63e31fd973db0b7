/*
 * Declares the root component of a game that asks for each of the scene's buttons once. It plugs
 * its own helper creation, button set-up and iteration steps into RootCore through overrides.
 */
#pragma once
#include "GameContents/kits/listen_and_show_base/ButtonController.h"
#include "GameContents/kits/listen_and_show_base/ButtonsActivator.h"
#include "GameContents/kits/listen_and_show_base/ObjectFromGame.h"
#include "GameContents/kits/listen_and_show_base/RootCore.h"

#include <memory>

namespace GameContents::JorvStellmark_listen_and_show_4c57131b {

using ListenAndShow::BtnScript;

// Every picture on the screen is asked for once, in random order: as many iterations as buttons.
class Root : public ListenAndShow::RootCore {
public:
    ListenAndShow::ButtonList _buttons;
    // Entry i supplies the picture and voices of button i, so both lists must keep the same order.
    // With 2 entries for 3 buttons the set-up logs the shortage and the game still runs.
    ListenAndShow::ConfigList _objectsConfigList;

    template <class V>
    void Fields(V& v)
    {
        RootCore::Fields(v);
        v("_buttons", _buttons)("_objectsConfigList", _objectsConfigList);
    }

    bool GetActualTargetPosition(engine::Vector3& position) override;

protected:
    void CreateHelpers() override;
    void SetupButtons() override;
    void NextIteration() override;
    void TryNextIteration(BtnScript* button) override;

private:
    std::unique_ptr<ListenAndShow::ButtonController> _buttonController;
    std::unique_ptr<ListenAndShow::ButtonsActivator> _buttonsActivator;
    std::unique_ptr<ListenAndShow::StartSettingsIteration> _startIteration;
};

} // namespace GameContents::JorvStellmark_listen_and_show_4c57131b
