/*
 * Reads the resolution from the engine's screen and keeps the tags with a version counter in one
 * service per engine. Layout variants compare that counter with the one they last saw to notice a
 * change.
 */
#include "shell/layout/LayoutScreen.h"

#include "shell/layout/LayoutVariants.h"

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"

#include <algorithm>

namespace Velmora::UI {

namespace {
struct Tags {
    std::vector<std::string> tags;
    int version = 0;
};
Tags& CurrentTags() { return engine::Engine::Current().Service<Tags>(); }
} // namespace

engine::Vector2Int LayoutScreen::CurrentResolution() { return {engine::Screen::Width(), engine::Screen::Height()}; }

bool LayoutScreen::IsPortrait()
{
    auto r = CurrentResolution();
    // A square screen counts as landscape.
    return r.x < r.y;
}

int LayoutScreen::ResolutionVersion() { return engine::Screen::Version(); }

const std::vector<std::string>& LayoutScreen::ScreenTags() { return CurrentTags().tags; }

void LayoutScreen::ClearScreenTags()
{
    CurrentTags().tags.clear();
    // Goes up even if the list was already empty.
    ++CurrentTags().version;
}

int LayoutScreen::TagsVersion() { return CurrentTags().version; }

void LayoutScreen::ForceUpdate() { LayoutVariants::ApplyAll(); }

void LayoutScreen::AddScreenTag(const std::string& tag)
{
    auto& tags = CurrentTags().tags;
    // A tag already present changes neither the list nor the version.
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) {
        tags.push_back(tag);
        ++CurrentTags().version;
    }
}

} // namespace Velmora::UI
