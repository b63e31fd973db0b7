// The main road with a named child: every line the whole app writes to the log, from the intro
// through the onboarding, a game played to its end and a parent's sign-in, holds neither the
// child's name nor the child's birth date nor the parent's e-mail address.
#include "tests/MainRoadTest.h"

#include "shell/accounts/Profile.h"
#include "shell/login/SelectChildAvatarScreen.h"
#include "shell/login/SelectableAvatarView.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"

#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Velmora::MainRoad {
namespace {

// A name no word of the app's own lines holds.
constexpr const char* kChildName = "Yolandie";
constexpr const char* kNameField = "LoginCanvas/Column/Screens/EnterChildNameScreen/Name";

constexpr const char* kAvatarScreen = "LoginCanvas/Column/Screens/SelectChildAvatarScreen";

// The guest's onboarding script with the child's name in place of the sample's, in three parts:
// up to the typed name, from its Return up to the avatar screen's Continue, and the rest. Its
// shots are left out.
struct OnboardingParts {
    std::string toTheName, toTheAvatars, rest;
};
OnboardingParts OnboardingWithTheName()
{
    const auto text = engine::Files::Read(engine::testing::SourceDir() / "scripts/inputs/login-guest.input");
    EXPECT_TRUE(text);
    std::istringstream in(text.value_or(""));
    OnboardingParts parts;
    std::string line;
    int part = 0;
    while (std::getline(in, line)) {
        if (line.starts_with("shot ")) continue;
        if (line.starts_with("type " + std::string(kNameField) + " ")) line = "type " + std::string(kNameField) + " " + kChildName;
        if (part == 0 && line == "key Return") part = 1;
        if (part == 1 && line == "tap " + std::string(kAvatarScreen) + "/Continue") part = 2;
        (part == 0 ? parts.toTheName : part == 1 ? parts.toTheAvatars : parts.rest) += line + "\n";
    }
    EXPECT_EQ(part, 2) << "the script types the name, continues with Return and leaves the avatars by Continue";
    return parts;
}

std::optional<engine::RectInt> Intersection(engine::RectInt a, engine::RectInt b)
{
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::RectInt{x0, y0, x1 - x0, y1 - y0};
}

// "MM/dd/yyyy" also as the server's "yyyy-MM-dd".
std::vector<std::string> DateForms(const std::string& date)
{
    std::vector<std::string> forms{date};
    if (date.size() == 10 && date[2] == '/' && date[5] == '/')
        forms.push_back(date.substr(6, 4) + "-" + date.substr(0, 2) + "-" + date.substr(3, 2));
    return forms;
}

TEST_F(MainRoadTest, NoLogLineOfTheMainRoadHoldsTheChildsNameBirthDateOrTheParentsEmail)
{
    Launch();
    ASSERT_FALSE(HasFatalFailure());
    const OnboardingParts script = OnboardingWithTheName();
    Play(script.toTheName);
    ASSERT_FALSE(HasFatalFailure());

    // The name's field, focused, shows the caret after the typed name, inside the field.
    auto* nameObject = engine::SceneObject::Find(kNameField);
    ASSERT_TRUE(nameObject);
    auto* field = nameObject->GetComponentInChildren<engine::InputField>();
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->GetText(), kChildName);
    ASSERT_TRUE(field->CaretShown()) << "a change shows the caret at once";
    Shot("01-child-name-with-caret", nameObject);
    auto caret = engine::testing::ScreenRectOf(field->Caret()->GetSceneObject());
    auto fieldRect = engine::testing::ScreenRectOf(nameObject, false);
    ASSERT_TRUE(caret && fieldRect);
    EXPECT_TRUE(engine::testing::ShowsNow(*caret, "the caret"));
    EXPECT_TRUE(engine::testing::Inside(*caret, *fieldRect, "the caret"));
    if (auto* label = field->TextComponent()) {
        auto text = engine::testing::ScreenRectOf(label->GetSceneObject(), false);
        ASSERT_TRUE(text);
        EXPECT_GE(caret->x, text->x) << "after the name's start";
    }

    // The avatar row shows that it scrolls: the chosen avatar whole in the row, the next one
    // cut by the row's edge.
    Play(script.toTheAvatars);
    ASSERT_FALSE(HasFatalFailure());
    auto* avatars = engine::SceneObject::Find(kAvatarScreen)->GetComponent<Login::SelectChildAvatarScreen>();
    ASSERT_TRUE(avatars);
    ASSERT_GE(avatars->Views().size(), 2u);
    auto* row = engine::SceneObject::Find(std::string(kAvatarScreen) + "/Avatars/Window");
    ASSERT_TRUE(row);
    auto iconOf = [](const engine::Ref<UI::SelectableAvatarView>& view) {
        return view ? engine::testing::ScreenRectOf(view->_icon->GetSceneObject(), false) : std::nullopt;
    };
    Shot("02-avatar-row", row);
    auto rowRect = engine::testing::ScreenRectOf(row, false);
    auto chosen = iconOf(avatars->Views()[0]);
    auto next = iconOf(avatars->Views()[1]);
    ASSERT_TRUE(rowRect && chosen && next);
    EXPECT_TRUE(engine::testing::Inside(*chosen, *rowRect, "the chosen avatar"));
    EXPECT_TRUE(engine::testing::ShowsNow(*chosen, "the chosen avatar"));
    EXPECT_FALSE(engine::testing::Inside(*next, *rowRect, "the next avatar")) << "cut by the row's edge";
    auto peek = Intersection(*next, *rowRect);
    ASSERT_TRUE(peek) << "the next avatar shows in the row";
    EXPECT_GE(peek->width, next->width / 4) << "enough of it to see an avatar there";
    EXPECT_TRUE(engine::testing::ShowsNow(*peek, "the next avatar's cut part"));
    EXPECT_FALSE(engine::testing::Overlap(*chosen, *next));

    Play(script.rest);
    ASSERT_FALSE(HasFatalFailure());
    auto profile = Service<IUserProfilesService>()->Current();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->name.value_or(""), kChildName);
    const std::string birthdate = profile->birthdate.value_or("");
    ASSERT_FALSE(birthdate.empty()) << "the age gives a birth date";
    EXPECT_TRUE(log->Contains("[OnboardingService] apply profile -Stripped-"));

    // The road: the menu, the game to its end, back, and a parent's sign-in that syncs the
    // child's profile with the server.
    WaitForMenu();
    ASSERT_FALSE(HasFatalFailure());
    UIGameItem* tile = OpenThePackAndFindTheGame();
    ASSERT_TRUE(tile);
    TapTileAndOpenTheGame(tile);
    PlayTheGameToItsEnd();
    ASSERT_FALSE(HasFatalFailure());
    BackToTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    SignInAsParent();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Service<IUserAccountService>()->IsLoggedIn());
    TapOn(engine::SceneObject::Find("ButtonExitApp"));
    WaitForMenu();
    ASSERT_FALSE(HasFatalFailure());

    std::vector<std::string> secrets{kChildName, kEmail};
    for (const auto& form : DateForms(birthdate)) secrets.push_back(form);
    const auto lines = log->Lines();
    EXPECT_GT(lines.size(), 200u) << "the whole road was logged";
    for (const auto& line : lines)
        for (const auto& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << "\"" << secret << "\" in the log: " << line;
}

} // namespace
} // namespace Velmora::MainRoad
