#include "apptoolkit/uikit/TestScroll.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <vector>

namespace PelloMi {

namespace {
void LogItem(engine::GameObject* menuItem)
{
    engine::Log::Info(std::string("menu item: ") + (menuItem ? menuItem->Name() : std::string()));
}
} // namespace

void TestScroll::Start()
{
    std::vector<engine::GameObject*> items;
    if (menuItemblueprint) {
        for (int i = 0; i < ItemCount; ++i)
            if (auto* copy = menuItemblueprint->Instantiate()) items.push_back(copy);
    } else {
        engine::Log::Error("TestScroll: no menu item blueprint");
    }
    CreateScrollView(items, 100);
    SetTouchEnabled(true);
}

void TestScroll::OnItemClicked(engine::GameObject* menuItem) { LogItem(menuItem); }

void TestScroll::OnInnerItemClicked(engine::GameObject* menuItem) { LogItem(menuItem); }

} // namespace PelloMi
