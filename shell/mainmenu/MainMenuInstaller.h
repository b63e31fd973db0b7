#pragma once
#include "shell/catalogue/MainMenuViewData.h"
#include "shell/layout/SafeAreaRect.h"
#include "shell/mainmenu/GroupsView.h"
#include "shell/mainmenu/Header.h"
#include "shell/mainmenu/MainScreen.h"

#include "engine/core/Ref.h"
#include "engine/di/SceneInstaller.h"

#include <memory>
#include <vector>

namespace Velmora::Navigation::MainMenu {

// The menu scene's bindings: its three views, the setup data, the presenter factories and the
// scene's eager services.
class MainMenuInstaller : public engine::di::SceneInstaller {
public:
    // Set by the developer console: bind only the views and the setup data.
    static inline bool DontInitializeFactories = false;

    engine::Ref<MainScreenView> _mainScreenView;
    engine::Ref<GroupsView> _groupsView;
    engine::Ref<HeaderView> _headerView;
    std::shared_ptr<MainMenuViewData> _mainScreenSetup;
    std::vector<engine::Ref<UI::SafeAreaRect>> _safeAreaRects;
    bool _updateSafeAreaInUpdate = false;

    void InstallBindings(engine::di::Container& container) override;

    const char* TypeName() const override { return "MainMenuInstaller"; }
    template <class V>
    void Fields(V& v)
    {
        v("_mainScreenView", _mainScreenView)("_groupsView", _groupsView)("_headerView", _headerView)(
            "_mainScreenSetup", _mainScreenSetup)("_safeAreaRects", _safeAreaRects)("_updateSafeAreaInUpdate",
                                                                                    _updateSafeAreaInUpdate);
    }
};

// Installs nothing; kept on the main screen's object.
class MainScreenInstaller : public engine::di::SceneInstaller {
public:
    void InstallBindings(engine::di::Container&) override {}
    const char* TypeName() const override { return "MainScreenInstaller"; }
    template <class V>
    void Fields(V&)
    {
    }
};

} // namespace Velmora::Navigation::MainMenu
