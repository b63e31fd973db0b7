/*
 * Ties a key name to a factory that adds a TuneKey and stamps the module's form on it. The form is
 * captured by value, so the caller's KeyForm need not outlive the registration.
 */
#include "GameContents/instrument_kit/KitRegistration.h"

#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::InstrumentKit {

void RegisterKey(engine::Registry::Module& module, const std::string& name, const KeyForm& form)
{
    module.RegisterComponent<TuneKey>(name, std::function<TuneKey*(engine::SceneObject&)>([form](engine::SceneObject& obj) {
                                          auto* key = obj.AddComponent<TuneKey>();
                                          key->sounding = form.sounding;
                                          key->source = form.source;
                                          return key;
                                      }));
}

} // namespace GameContents::InstrumentKit
