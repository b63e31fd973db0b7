/*
 * Keeps one listener on one accordion and logs each selection. Start and OnEnable share the same
 * code, and `_listening` records where the listener sits.
 */
#include "shell/startup/devscenes/Test.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Accordion.h"

#include <string>

namespace Velmora::DevScenes {

void Test::OnEnable()
{
    // The accordion on the same object when none was set.
    if (!accordion.Get()) accordion = GetSceneObject()->GetComponent<engine::Accordion>();
    // Start calls this again after enabling; without the check the listener would be added twice.
    if (_listening.Get() == accordion.Get()) return;
    OnDisable();
    if (auto* a = accordion.Get()) {
        a->OnItemSelected().AddListener(this, &Test::OnItemSelected);
        _listening = a;
    }
}

void Test::OnDisable()
{
    // Uses the recorded accordion, since `accordion` may have been set to another one meanwhile.
    if (auto* a = _listening.Get()) a->OnItemSelected().RemoveListener(this, &Test::OnItemSelected);
    _listening = nullptr;
}

void Test::OnItemSelected(int index) { engine::Log::Info("You selected Label" + std::to_string(index + 1)); }

} // namespace Velmora::DevScenes
