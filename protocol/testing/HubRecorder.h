#pragma once
// Test support: a recorder of every hub event a mini-game raises, with the frame it came in.
#include "engine/core/Time.h"
#include "protocol/GameEventManager.h"

#include <string>
#include <vector>

namespace HubTesting {

// Every hub event a module raises, with the frame it came in; its listeners are added when it
// is made, so it hears events after the listeners added before it.
class HubRecorder {
public:
    HubRecorder()
    {
        GameEventManager::OnFinish().Add(this, &HubRecorder::Finish);
        GameEventManager::OnShowIconMegafone().Add(this, &HubRecorder::ShowMegafone);
        GameEventManager::OnHideIconMegafone().Add(this, &HubRecorder::HideMegafone);
        GameEventManager::OnShowButtonRepetition().Add(this, &HubRecorder::ShowRepeat);
        GameEventManager::OnHideButtonRepetition().Add(this, &HubRecorder::HideRepeat);
    }
    ~HubRecorder()
    {
        GameEventManager::OnFinish().Remove(this, &HubRecorder::Finish);
        GameEventManager::OnShowIconMegafone().Remove(this, &HubRecorder::ShowMegafone);
        GameEventManager::OnHideIconMegafone().Remove(this, &HubRecorder::HideMegafone);
        GameEventManager::OnShowButtonRepetition().Remove(this, &HubRecorder::ShowRepeat);
        GameEventManager::OnHideButtonRepetition().Remove(this, &HubRecorder::HideRepeat);
    }
    HubRecorder(const HubRecorder&) = delete;
    HubRecorder& operator=(const HubRecorder&) = delete;

    struct Entry {
        int frame;
        std::string event;
    };
    std::vector<Entry> entries;
    int Count(const std::string& event) const
    {
        int n = 0;
        for (auto& e : entries) n += e.event == event;
        return n;
    }
    // Every event so far, in order.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> out;
        for (auto& e : entries) out.push_back(e.event);
        return out;
    }
    // The events after the first `seen`, which then counts them all (a test's "since the last look").
    std::vector<std::string> EventsSince(size_t& seen) const
    {
        std::vector<std::string> out;
        for (size_t i = seen; i < entries.size(); ++i) out.push_back(entries[i].event);
        seen = entries.size();
        return out;
    }
    // The events of one frame, in order.
    std::vector<std::string> At(int frame) const
    {
        std::vector<std::string> out;
        for (auto& e : entries)
            if (e.frame == frame) out.push_back(e.event);
        return out;
    }
    int FrameOf(const std::string& event, int nth = 0) const
    {
        for (auto& e : entries)
            if (e.event == event && nth-- == 0) return e.frame;
        return -1;
    }

private:
    void Record(const char* event) { entries.push_back({engine::Time::FrameCount(), event}); }
    void Finish() { Record("finish"); }
    void ShowMegafone() { Record("showMegafone"); }
    void HideMegafone() { Record("hideMegafone"); }
    void ShowRepeat() { Record("showRepeat"); }
    void HideRepeat() { Record("hideRepeat"); }
};

} // namespace HubTesting
