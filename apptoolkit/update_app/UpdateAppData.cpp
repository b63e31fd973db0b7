/*
 * Reads the version service's JSON answer into display and build texts, and finds the store link
 * and platform name that belong to the running store. FromJson parses the text and reads two
 * version objects through helpers that ignore letter case and turn missing values into empty
 * strings, so an incomplete object is accepted and a text that is no object is an error.
 * GetStoreLink depends on CurrentStoreType to choose among the settings' links.
 */
#include "apptoolkit/update_app/UpdateAppData.h"

#include "apptoolkit/platform/Context.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace PelloMi::UpdateApp::Data {

const char* ToString(UpdateType type)
{
    switch (type) {
    case UpdateType::Soft: return "Soft";
    case UpdateType::Force: return "Force";
    default: return "None";
    }
}

std::string UpdateAppData::GetStoreLink() const
{
    const StoreType current = UpdateAppExtensions::CurrentStoreType();
    // The first match wins, so a second entry for the same store is not reached.
    for (const auto& link : _updateDataLinks)
        if (link.Platform() == current) return link.StoreUrl();
    engine::Log::Error("[UpdateAppData] Platform not found, return empty link");
    return {};
}

namespace {

bool SameLetters(const std::string& a, const std::string& b)
{
    // The size check comes first because std::equal reads as many characters of b as a has. The
    // lambda takes unsigned char because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

const nlohmann::json* Member(const nlohmann::json& object, const std::string& name)
{
    // A value of another kind has no members, so "Latest": 5 yields a model with two empty texts.
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameLetters(it.key(), name)) return &*it;
    return nullptr;
}

std::string Text(const nlohmann::json& object, const std::string& name)
{
    const nlohmann::json* value = Member(object, name);
    if (!value || value->is_null()) return {};
    // Other kinds keep their JSON spelling: the number 412 becomes "412".
    return value->is_string() ? value->get<std::string>() : value->dump();
}

VersionModel ReadVersion(const nlohmann::json& object, const std::string& name)
{
    VersionModel model;
    if (const nlohmann::json* version = Member(object, name)) {
        model.Display = Text(*version, "Display");
        model.Build = Text(*version, "Build");
    }
    return model;
}

} // namespace

UpdateAppRequestModel UpdateAppRequestModel::FromJson(const std::string& text)
{
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception; that value is no object either, so broken text and a JSON array end in the same
    // throw.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) throw std::runtime_error("the version answer is no JSON object");
    return {ReadVersion(document, "MinimumRequired"), ReadVersion(document, "Latest")};
}

StoreType UpdateAppExtensions::CurrentStoreType()
{
    using PelloMi::Utils::Environment::Context;
    using PelloMi::Utils::Environment::Store;
    if (engine::Application::Platform() != engine::RuntimePlatform::Android) return StoreType::IOS;
    return Context::TargetStore == Store::STORE_AMAZON ? StoreType::Amazon : StoreType::GooglePlay;
}

const char* UpdateAppExtensions::GetPlatformName(StoreType storeType)
{
    switch (storeType) {
    case StoreType::GooglePlay: return "android";
    case StoreType::Amazon: return "amazon";
    default: return "ios";
    }
}

} // namespace PelloMi::UpdateApp::Data
