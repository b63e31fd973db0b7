/*
 * Fills the static strings that catalog addresses refer to and registers a reader for each with
 * asset delivery. Initialize sets the values first and registers them last, so the first
 * evaluation already finds the final ones. A reader follows later assignments, but a value that
 * asset delivery has cached stays in use until the cache is cleared.
 */
#include "shell/catalogue/FetchablesWrapper.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/platform/Context.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/ContentServer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace PelloMi {

namespace {
bool s_initialized = false;

// The lambda keeps only the address of the value, so the string must outlive the registration. The
// static fields do; a temporary string would not.
void RegisterField(const char* field, const std::string& value)
{
    // Read at evaluation time, so later assignments count.
    const std::string* source = &value;
    engine::AssetDelivery::RegisterPlaceholder(FetchablesWrapper::Name(field), [source] { return *source; });
}
} // namespace

void FetchablesWrapper::Initialize()
{
    if (s_initialized) return;
    // Set before the work starts, so a call made while this one is still running returns at once
    // too.
    s_initialized = true;
    BASE_URL = engine::ContentServer::DefaultUrl() + "/";
    GAME_ID = "Game2";
    MECHANICS_GAME = "shapes";
    // This text and the next last only until UpdateBuildInfo replaces them below.
    BUILD_NUMBER = "NO BUILD NUMBER";
    BUILD_TARGET = "NO BUILD TARGET";
    // The local content cache's root, with its trailing separator: the folder a stored catalog's
    // bundles lie in, whether the cache checks them or the asset delivery loads them.
    BASE_LOCAL_URL = LocalCacheRoot();
    UpdateBuildInfo();
    RegisterFields();
}

std::string FetchablesWrapper::LocalCacheRoot()
{
    // The path is worked out anew on each call, but BASE_LOCAL_URL keeps the old result until it
    // is assigned again.
    return (engine::Application::PersistentDataPath() / LocalCacheFolder).string() + "/";
}

void FetchablesWrapper::UseLocalCacheRoot()
{
    BASE_LOCAL_URL = LocalCacheRoot();
    // Without this, locations evaluated later could still get the old root from the cached values.
    engine::AssetDelivery::ClearCachedPlaceholderValues();
}

void FetchablesWrapper::RegisterFields()
{
    RegisterField("BASE_URL", BASE_URL);
    RegisterField("GAME_ID", GAME_ID);
    RegisterField("MECHANICS_GAME", MECHANICS_GAME);
    RegisterField("BUILD_NUMBER", BUILD_NUMBER);
    RegisterField("BUILD_TARGET", BUILD_TARGET);
    RegisterField("BASE_LOCAL_URL", BASE_LOCAL_URL);
    engine::AssetDelivery::ClearCachedPlaceholderValues();
}

void FetchablesWrapper::UpdateBuildInfo()
{
    BUILD_NUMBER = GetBuildNumber();
    BUILD_TARGET = GetBuildTarget();
    engine::Log::Info("BUILD_NUMBER=" + BUILD_NUMBER);
    engine::Log::Info("BUILD_TARGET=" + BUILD_TARGET);
}

std::string FetchablesWrapper::GetBuildNumber() { return MyNativeBindings::GetBuildNumber(); }

std::string FetchablesWrapper::GetBuildTarget()
{
    using Utils::Environment::Context;
    using Utils::Environment::Store;
    // Any store other than Amazon counts as "android".
    return Context::TargetStore == Store::STORE_AMAZON ? "amazon" : "android";
}

} // namespace PelloMi
