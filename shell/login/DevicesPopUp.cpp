/*
 * Fills a dialog with one row per device and reports the devices chosen for removal. The list
 * arrives in transitionData and is read on enable; Init copies the blueprint for each device, and
 * a row's delete button leads to Choose, which removes the row and raises DevicesDeleted.
 */
#include "shell/login/DevicesPopUp.h"

#include "shell/login/PopUpAnimation.h"
#include "shell/login/UIViewDevice.h"
#include "shell/utils/Validator.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Velmora::Login {

std::string DevicesPopUp::RowText(const Device& device)
{
    return device.name.value_or("") + "\nLast Active:" + UtilsDate::UnixToDate(device.lastActiveAt, DateFormat);
}

void DevicesPopUp::Awake()
{
    if (auto* close = _buttonClose.Get()) close->OnClick().AddListener(this, &DevicesPopUp::OnCloseClicked);
}

void DevicesPopUp::OnEnable()
{
    // The pointer form of any_cast gives null for another type or an empty value, so the rows are
    // then left as they are.
    if (auto* devices = std::any_cast<std::vector<Device>>(&transitionData)) Init(*devices);
    if (auto* blueprint = deviceBlueprint.Get()) blueprint->GetSceneObject()->SetActive(false);
}

void DevicesPopUp::Init(const std::vector<Device>& devices)
{
    // Old rows go first, so enabling the popup again does not list devices twice.
    for (auto& row : _listDevicesUIItems)
        if (auto* view = row.Get()) engine::Object::Destroy(view->GetSceneObject());
    _listDevicesUIItems.clear();
    auto* blueprint = deviceBlueprint.Get();
    if (!blueprint) return;
    for (const auto& device : devices) {
        auto* row = engine::Instantiate(blueprint, devicesConteiner.Get());
        if (!row) {
            engine::Log::Error("[DevicesPopUp] the row template could not be copied");
            return;
        }
        _listDevicesUIItems.emplace_back(row);
        row->Device = device;
        if (auto* text = row->name.Get()) text->SetText(RowText(device));
        const std::string uuid = device.uuid.value_or("");
        // The id is captured by value because the device reference ends with the loop; a missing
        // id becomes the empty string.
        if (auto* button = row->buttonDelete.Get()) button->OnClick().AddListener([this, uuid] { Choose(uuid); });
        row->GetSceneObject()->SetActive(true);
    }
}

// Takes its own copy of the id, since destroying the row may also free the button listener that
// holds the captured one.
void DevicesPopUp::Choose(std::string uuid)
{
    auto it = std::find_if(_listDevicesUIItems.begin(), _listDevicesUIItems.end(), [&](const engine::Ref<UIViewDevice>& r) {
        return r && r->Device.uuid.value_or("") == uuid;
    });
    if (it != _listDevicesUIItems.end()) {
        if (auto* view = it->Get()) engine::Object::Destroy(view->GetSceneObject());
        _listDevicesUIItems.erase(it);
    }
    // The list grows with each choice: picking a and then b raises the event with {a}, then with
    // {a, b}.
    _deleteDevices.push_back(uuid);
    DevicesDeleted.Raise(_deleteDevices);
}

void DevicesPopUp::OnAnimationIn()
{
    PopUpAnimation::In(_backgroundImage.Get(), _rootDialog.Get());
    OnAnimationInEnd();
}

void DevicesPopUp::OnAnimationOut()
{
    // The popup may be destroyed before the animation ends; the reference then gives null and the
    // callback does nothing.
    engine::Ref<DevicesPopUp> self(this);
    PopUpAnimation::Out(_backgroundImage.Get(), _rootDialog.Get(), [self] {
        if (auto* popup = self.Get()) popup->OnAnimationOutEnd();
    });
}

} // namespace Velmora::Login
