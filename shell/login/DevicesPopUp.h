#pragma once
#include "shell/accounts/Device.h"
#include "shell/screens/BaseScreen.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace Velmora::Login {

class UIViewDevice;

// The account's signed-in devices when the device limit is reached: a row per device with a
// delete button. Each choice reports every device chosen so far in the pop-up's life.
class DevicesPopUp : public ScreenMgr::BaseScreen {
public:
    static constexpr const char* DateFormat = "yyyy:MM:dd";

    engine::Event<const std::vector<std::string>&> DevicesDeleted;
    engine::Event<> CloseClicked;
    engine::Ref<engine::Transform> devicesConteiner;
    engine::Ref<UIViewDevice> deviceBlueprint;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::RectTransform> _rootDialog;
    engine::Ref<engine::Button> _buttonClose;

    void Init(const std::vector<Device>& devices);
    const std::vector<engine::Ref<UIViewDevice>>& Rows() const { return _listDevicesUIItems; }
    const std::vector<std::string>& ChosenDevices() const { return _deleteDevices; }
    // The row's text: the name, a new line, "Last Active:" and the date.
    static std::string RowText(const Device& device);

    void OnAnimationIn() override;
    void OnAnimationOut() override;

    const char* TypeName() const override { return "DevicesPopUp"; }
    template <class V>
    void Fields(V& v)
    {
        BaseScreen::Fields(v);
        v("devicesConteiner", devicesConteiner)("deviceBlueprint", deviceBlueprint)("_backgroundImage", _backgroundImage)(
            "_rootDialog", _rootDialog)("_buttonClose", _buttonClose);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Choose(std::string uuid);
    void OnCloseClicked() { CloseClicked.Raise(); }

    std::vector<engine::Ref<UIViewDevice>> _listDevicesUIItems;
    std::vector<std::string> _deleteDevices;
};

} // namespace Velmora::Login
