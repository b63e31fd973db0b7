#pragma once
#include "shell/screens/BaseScreen.h"

#include <string>

namespace engine {
class Text;
}

namespace Velmora::ScreenMgr {

// A message box: its second child pops in from nothing and shrinks away again.
class Popup : public BaseScreen {
public:
    std::string Message;
    engine::Ref<engine::Text> textMessage;

    void OnShow() override;
    void OnAnimationIn() override;
    void OnAnimationOut() override;

    template <class V>
    void Fields(V& v)
    {
        BaseScreen::Fields(v);
        v("Message", Message)("textMessage", textMessage);
    }

private:
    engine::Transform* Body() const;
};

} // namespace Velmora::ScreenMgr
