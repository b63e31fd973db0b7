/*
 * Declares the topics screen, whose views are assigned from outside and filled by SetTopics rather
 * than created per topic. The result can be read from SelectedTopics or followed through the
 * update event.
 */
#pragma once
#include "shell/screens/SlideScreen.h"

#include "engine/core/Event.h"

#include <set>
#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace Velmora::UI {
class SelectableTextView;
template <class T>
class SelectableItemView;
} // namespace Velmora::UI

namespace Velmora::Login {

// The topics of interest: a fixed set of toggles, any number on.
class SelectTopicsScreen : public ScreenMgr::SlideScreen {
public:
    engine::Ref<engine::Button> _buttonSubmit;
    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<engine::Button> _buttonSkip;
    // The length of this list caps how many topics can be offered.
    std::vector<engine::Ref<UI::SelectableTextView>> _topicsViews;
    engine::Event<> SubmitClicked;
    engine::Event<> BackClicked;
    engine::Event<> SkipClicked;
    // The vector is a temporary built for the call, so a listener must copy it to keep it.
    engine::Event<const std::vector<std::string>&> SelectedTopicsUpdated;

    // Replaces the earlier selection without announcing it; a caller that needs the restored state
    // reads SelectedTopics afterwards.
    void SetTopics(const std::vector<std::string>& topics, const std::set<std::string>& selected);
    const std::set<std::string>& SelectedTopics() const { return _selectedTopics; }

    const char* TypeName() const override { return "SelectTopicsScreen"; }
    template <class V>
    void Fields(V& v)
    {
        SlideScreen::Fields(v);
        v("_buttonSubmit", _buttonSubmit)("_buttonBack", _buttonBack)("_buttonSkip", _buttonSkip)("_topicsViews",
                                                                                                   _topicsViews);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnViewChanged(UI::SelectableItemView<std::string>* view, bool isOn);
    void UpdateSubmitButton();

    std::set<std::string> _selectedTopics;
};

} // namespace Velmora::Login
