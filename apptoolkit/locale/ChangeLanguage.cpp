/*
 * Fills a drop-down with the known languages and applies the one chosen. Start keeps the first
 * component as the shared instance across scenes, and a change in the drop-down leads to
 * PressLanguage.
 */
#include "apptoolkit/locale/ChangeLanguage.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace PelloMi {

void ChangeLanguage::Start()
{
    // A later copy destroys its own object and leaves the first one's list and listener alone.
    if (_instance && _instance.Get() != this) {
        engine::Object::Destroy(GetSceneObject());
        return;
    }
    _instance = this;
    engine::Object::KeepAcrossSceneLoads(GetSceneObject());
    if (auto* dropdown = _dropdown.Get()) {
        dropdown->ClearOptions();
        dropdown->AddOptions(engine::Localization::Instance().GetAllLanguages(true));
        dropdown->OnValueChanged().AddListener(this, &ChangeLanguage::OnValueChanged);
    }
}

// The index is ignored: the language is read from the label, which must already show the new
// choice.
void ChangeLanguage::OnValueChanged(int) { PressLanguage(); }

void ChangeLanguage::PressLanguage()
{
    if (auto* label = _label.Get()) engine::Localization::Instance().SetCurrentLanguage(label->GetText());
}

} // namespace PelloMi
