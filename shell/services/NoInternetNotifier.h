#pragma once
#include "shell/services/IInternetManager.h"

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

#include <memory>

namespace Velmora::Internet {

// When the main menu is set up without a connection, says so in a native alert, once per process.
class NoInternetNotifier final : public engine::di::IInitializable {
public:
    using Dependencies = engine::di::Deps<IInternetManager>;

    static constexpr const char* Title = "You're offline";
    static constexpr const char* Message =
        "An internet connection is required for full functionality.\nPlease connect to the internet.";

    explicit NoInternetNotifier(std::shared_ptr<IInternetManager> internetManager);

    void Initialize() override;

    static bool IsNotified() { return s_isNotified; }
    // A fresh process, for tests.
    static void ResetNotified() { s_isNotified = false; }

private:
    std::shared_ptr<IInternetManager> _internetManager;
    static inline bool s_isNotified = false;
};

} // namespace Velmora::Internet
