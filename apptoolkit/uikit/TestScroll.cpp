/*
 * On start, fills the inherited scroll view with copies of one item template and turns touch on;
 * clicks on an item and on its inner part end in the same log line.
 */
#include "apptoolkit/uikit/TestScroll.h"

#include "engine/assets/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"

#include <vector>

namespace PelloMi {

namespace {
void LogItem(engine::SceneObject* menuItem)
{
    engine::Log::Info(std::string("menu item: ") + (menuItem ? menuItem->Name() : std::string()));
}
} // namespace

void TestScroll::Start()
{
    std::vector<engine::SceneObject*> items;
    if (menuItemblueprint) {
        for (int i = 0; i < ItemCount; ++i)
            if (auto* copy = menuItemblueprint->Instantiate()) items.push_back(copy);
    } else {
        engine::Log::Error("TestScroll: no menu item blueprint");
    }
    // Still runs with an empty list when the blueprint is unset; a copy that comes back null is
    // left out.
    CreateScrollView(items, 100);
    SetTouchEnabled(true);
}

void TestScroll::OnItemClicked(engine::SceneObject* menuItem) { LogItem(menuItem); }

void TestScroll::OnInnerItemClicked(engine::SceneObject* menuItem) { LogItem(menuItem); }

} // namespace PelloMi
