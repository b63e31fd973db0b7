#pragma once
#include <string>

namespace Velmora::Analytics {

class IEventsButton {
public:
    virtual ~IEventsButton() = default;
    // Reports the press in the active scene.
    virtual void LogEventButtonClicked(const std::string& buttonID) = 0;
    // Reports the press with `customScene` as the scene, unmapped.
    virtual void LogEventButtonClickedWithCustomScene(const std::string& buttonID, const std::string& customScene) = 0;
};

} // namespace Velmora::Analytics
