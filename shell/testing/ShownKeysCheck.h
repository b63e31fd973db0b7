#pragma once
// Fails the running test when a label on screen shows a text key instead of its text
// ("menu.best_games" where the tables hold "Best games"). Every active, enabled label of
// every loaded scene is read; a finding names the label's object path. The check runs when
// asked (Check) and at every "shot" line of an input script, the moments a test looks at a
// screen.
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::TestSupport {

// A text that reads as a key: one token of lower-case letters, digits and separators, made of
// at least two segments that hold a letter, joined by dots or underscores ("menu.best_games",
// "room.1.title", "sort_by_size") or by at least two hyphens ("popup-title-error-internet").
// "e-mail", "v1.2", "2-3 years" and "Best games" are texts.
inline bool LooksLikeKey(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty() || !std::islower(static_cast<unsigned char>(text.front()))) return false;
    int dotsOrUnderscores = 0, hyphens = 0, wordSegments = 0;
    bool segmentHasLetter = false, segmentEmpty = true;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '.' || c == '_' || c == '-') {
            if (segmentEmpty) return false;
            (c == '-' ? hyphens : dotsOrUnderscores)++;
            wordSegments += segmentHasLetter;
            segmentHasLetter = false;
            segmentEmpty = true;
        } else if (std::islower(u) || std::isdigit(u)) {
            segmentHasLetter = segmentHasLetter || std::islower(u);
            segmentEmpty = false;
        } else {
            return false;
        }
    }
    if (segmentEmpty) return false;
    wordSegments += segmentHasLetter;
    return wordSegments >= 2 && (dotsOrUnderscores > 0 || hyphens >= 2);
}

// "Scene/Root/Child/Label" of an object.
inline std::string ObjectPath(const engine::SceneObject* object) { return "/" + engine::ObjectPath(object); }

// Every active, enabled label of every loaded scene.
inline std::vector<engine::Text*> ShownLabels()
{
    std::vector<engine::Text*> labels;
    std::vector<engine::Scene*> scenes;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) scenes.push_back(engine::SceneManager::GetSceneAt(i));
    if (auto* kept = engine::SceneManager::DontDestroyOnLoadScene()) scenes.push_back(kept);
    for (auto* scene : scenes) {
        if (!scene) continue;
        for (auto* root : scene->GetRootSceneObjects())
            for (auto* label : root->GetComponentsInChildren<engine::Text>(false))
                if (label->IsActiveAndEnabled()) labels.push_back(label);
    }
    return labels;
}

// The shown labels that read as keys, each as "path: \"text\"".
inline std::vector<std::string> ShownKeys()
{
    std::vector<std::string> found;
    for (auto* label : ShownLabels())
        if (LooksLikeKey(label->PlainText()))
            found.push_back(TestSupport::ObjectPath(label->GetSceneObject()) + ": \"" + label->PlainText() + "\"");
    return found;
}

class ShownKeysCheck {
public:
    ShownKeysCheck()
    {
        _sinkId = engine::Log::AddSink([this](const engine::LogEntry& entry) {
            // "Input script line 12: shot build/screenshots/menu.png"
            const auto& line = entry.message;
            if (line.rfind("Input script line ", 0) != 0) return;
            const auto colon = line.find(": shot ");
            if (colon == std::string::npos) return;
            const std::string file = line.substr(colon + 7);
            Check(file);
            for (const auto& look : _looks) look(file);
        });
    }
    ~ShownKeysCheck() { engine::Log::RemoveSink(_sinkId); }
    ShownKeysCheck(const ShownKeysCheck&) = delete;
    ShownKeysCheck& operator=(const ShownKeysCheck&) = delete;

    // Fails the test for each label on screen now that shows a key; `where` names the moment.
    void Check(const std::string& where)
    {
        ++_checks;
        for (const auto& finding : ShownKeys()) ADD_FAILURE() << "a key is shown at " << where << ": " << finding;
    }
    int Checks() const { return _checks; }
    // Also runs `look` at every shot, with the shot's file name: a test's own checks of what a
    // screen shows, at the moment it is shot.
    void AtEveryShot(std::function<void(const std::string& file)> look) { _looks.push_back(std::move(look)); }

private:
    std::vector<std::function<void(const std::string&)>> _looks;
    int _sinkId = 0;
    int _checks = 0;
};

} // namespace Velmora::TestSupport
