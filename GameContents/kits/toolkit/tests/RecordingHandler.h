/*
 * Each override appends a short tag to one static list shared by all instances, so a test can read
 * the order of drag and drop calls from a single place.
 */
#pragma once
// A drop handler for tests that writes every call a piece's dragger makes on it.
#include "GameContents/kits/toolkit/drag/BaseHandler.h"

#include <string>
#include <vector>

namespace GameContents::Toolkit::test {

class RecordingHandler : public BaseHandler {
public:
    // Static, so entries outlive a test: clear it before comparing its whole content.
    static inline std::vector<std::string> calls;
    void OnStartDrag(engine::Transform*) override { calls.push_back("start"); }
    void OnEndDrag(engine::Transform*) override { calls.push_back("end"); }
    void OnLateEndDrag(engine::Transform*) override { calls.push_back("late"); }
    bool Interaction(engine::Transform*, engine::Transform*) override { return Add("right"); }
    bool BadInteraction(engine::Transform*) override { return Add("bad"); }
    bool SilentBadInteraction(engine::Transform*) override { return Add("silent"); }

private:
    // Gives the three interaction queries their common answer, true whatever the transforms.
    static bool Add(const char* what)
    {
        calls.push_back(what);
        return true;
    }
};

} // namespace GameContents::Toolkit::test
