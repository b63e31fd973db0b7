#include "shell/startup/CoreEngineAPI.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/catalogue/AvatarDatabase.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/render/Sprite.h"

#include <mutex>

namespace PelloMi {

namespace {

// The singleton's state lives as long as one run of the app (one engine).
struct CoreEngineAPIState {
    CoreEngineAPIState() : quitListener(engine::Application::AddQuitListener([this] { shuttingDown = true; })) {}
    ~CoreEngineAPIState() { engine::Application::RemoveListener(quitListener); }
    CoreEngineAPIState(const CoreEngineAPIState&) = delete;
    CoreEngineAPIState& operator=(const CoreEngineAPIState&) = delete;

    bool shuttingDown = false;
    std::mutex lock;
    engine::Ref<CoreEngineAPI> instance;
    int quitListener;
};

CoreEngineAPIState& State() { return engine::Engine::Current().Service<CoreEngineAPIState>(); }

} // namespace

CoreEngineAPI* CoreEngineAPI::Instance()
{
    auto& state = State();
    if (state.shuttingDown) {
        std::string line("[Singleton] Instance '");
        line += FullName;
        line += "' already destroyed. Returning null."; // in place: GCC 12 misreads operator+ on a temporary
        engine::Log::Warning(line);
        return nullptr;
    }
    std::lock_guard guard(state.lock);
    if (!state.instance) state.instance = engine::SceneObject::FindObjectOfType<CoreEngineAPI>();
    if (!state.instance) {
        std::string name(FullName);
        name += " (Singleton)"; // appended in place: GCC 12 misreads operator+ on a temporary
        auto* obj = engine::SceneObject::Create(name);
        auto* made = obj->AddComponent<CoreEngineAPI>();
        auto& project = engine::di::ProjectContext::Get();
        if (project.IsBuilt()) {
            project.GetContainer().Inject(*made);
        } else {
            // Appended, not added up: GCC 12 at -O2 misreads the bounds of a temporary string's sum.
            std::string warning = FullName;
            warning.append(": the app-wide container is not built; no avatar can be given");
            engine::Log::Warning(warning);
        }
        engine::Object::KeepAcrossSceneLoads(obj);
        state.instance = made;
    }
    return state.instance.Get();
}

void CoreEngineAPI::Inject(engine::di::Container& container)
{
    // Both come with later parts of the app; until they are bound there is no avatar to give.
    _avatarDatabase = container.TryResolve<Velmora::AvatarDatabase>();
    _userProfilesService = container.TryResolve<Velmora::IUserProfilesService>();
}

std::shared_ptr<engine::Texture2D> CoreEngineAPI::GetUserAvatar()
{
    if (!_avatarDatabase || !_userProfilesService) return nullptr;
    auto profile = _userProfilesService->Current();
    if (!profile || !profile->avatar) return nullptr;
    auto sprite = _avatarDatabase->GetAvatar(*profile->avatar, Velmora::AvatarTypes::CircleMax);
    return sprite ? sprite->GetTexture() : nullptr;
}

void CoreEngineAPI::OnDestroy()
{
    if (!engine::Engine::HasCurrent()) return;
    if (auto* state = engine::Engine::Current().FindService<CoreEngineAPIState>()) state->shuttingDown = true;
}

} // namespace PelloMi
