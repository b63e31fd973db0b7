/*
 * Keeps a stack of screens and pairs its moves with fades, the current screen out and the next one
 * in, while Restart changes the stack alone.
 */
#include "shell/parents/ScreenHistory.h"

#include "shell/parents/TabFades.h"

#include "engine/ui/CanvasGroup.h"

namespace Velmora::Parents {

engine::CanvasGroup* ScreenHistory::Current() const { return _entries.empty() ? nullptr : _entries.back().Get(); }

engine::CanvasGroup* ScreenHistory::Previous() const
{
    return _entries.size() < 2 ? nullptr : _entries[_entries.size() - 2].Get();
}

void ScreenHistory::Restart(engine::CanvasGroup* first)
{
    _entries.clear();
    if (first) _entries.emplace_back(first);
}

void ScreenHistory::Push(engine::CanvasGroup* target)
{
    if (!target) return;
    if (auto* current = Current()) TabFades::HideTab(current);
    TabFades::ShowTab(target);
    _entries.emplace_back(target);
}

void ScreenHistory::Back()
{
    if (_entries.size() < 2) return;
    TabFades::HideTab(Current());
    TabFades::ShowTab(Previous());
    // Popped last, because Current and Previous read the stack: with entries A and B, B fades out,
    // A fades in, and then A alone is left.
    _entries.pop_back();
}

void ScreenHistory::ReplaceAll(engine::CanvasGroup* target)
{
    if (!target) return;
    if (auto* current = Current()) TabFades::HideTab(current);
    TabFades::ShowTab(target);
    Restart(target);
}

} // namespace Velmora::Parents
