/*
 * Builds the object tree of the profiles tab in code and wires its components together. Build puts
 * the TabProfiles controller on the tab; each screen builder then creates one screen, gives it the
 * controller and stores the screen in the controller's matching reference. The screens start
 * inactive, and TabProfiles activates the list when the tab is enabled. Repeated items, such as a
 * child, a topic, a game or an avatar, are built once as inactive templates and handed to their
 * screen along with the container they belong in. The creation and editing screens share one form
 * builder.
 */
#include "shell/parents/profiles/ProfilesTabLayout.h"

#include "shell/login/ReturnKeys.h"
#include "shell/parents/ParentsLayout.h"
#include "shell/parents/profiles/TabProfiles.h"
#include "shell/parents/profiles/TabProfilesCreate.h"
#include "shell/parents/profiles/TabProfilesEdit.h"
#include "shell/parents/profiles/TabProfilesMain.h"
#include "shell/parents/profiles/TabProfilesSelectAvatar.h"
#include "shell/parents/profiles/UIListProfiles.h"
#include "shell/parents/profiles/UIViewUser.h"

#include "apptoolkit/uikit/UiNodes.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Velmora::Parents {

namespace {

using engine::SceneObject;
using L = ParentsLayout;

// Makes a full-size screen under the tab and returns its CanvasGroup, because TabProfiles
// addresses screens by that group. The screen is already inactive when the caller adds and wires
// its components.
engine::CanvasGroup* ProfileScreen(const char* name, SceneObject* tab)
{
    auto* screen = L::Stretched(name, tab);
    auto* group = screen->AddComponent<engine::CanvasGroup>();
    screen->SetActive(false);
    return group;
}

template <class Group>
Group* ProfilesRow(SceneObject* obj, float spacing)
{
    // Group is a horizontal or a vertical layout group. With size control and forced expansion
    // off, the children keep the sizes they were created with, and the group only places them.
    auto* group = obj->AddComponent<Group>();
    group->SetSpacing(spacing);
    group->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    return group;
}

// The switch of the active child: the drop-down under a cover that asks the parental gate
// first; the whole switch shows only with more than one child.
void BuildProfileSwitch(SceneObject* screen)
{
    auto* switcher = L::Node("ProfileSwitch", screen, {320, 70}, {470, 430});
    auto* opener = switcher->AddComponent<DropDownProfileController>();
    auto* box = L::Stretched("ProfileDropdown", switcher);
    L::Fill(box, engine::Color(0.94f, 0.96f, 0.99f, 1), true);
    auto* dropdown = box->AddComponent<engine::Dropdown>();
    dropdown->SetCaptionText(L::Label(box, "Caption", "", 28, {300, 70}, {0, 0}));
    auto* list = box->AddComponent<UIListProfiles>();
    // The list component and the controller behind the cover must share this one drop-down, so
    // that what one fills is what the other opens.
    list->_dropdownUsers = dropdown;
    opener->_dropdownUsers = dropdown;
    // Made after the box and just as large, so the transparent cover lies over the drop-down and
    // takes the press in its place.
    auto* cover = L::Stretched("ProfileDropdownOpener", switcher);
    L::Fill(cover, engine::Color(1, 1, 1, 0), true);
    // The listener holds a Ref and looks it up at each press, so a press after the controller has
    // gone does nothing.
    engine::Ref<DropDownProfileController> ref(opener);
    cover->AddComponent<engine::Button>()->OnClick().AddListener([ref] {
        if (auto* o = ref.Get()) o->OnClickDropdownUser();
    });
}

void BuildMainScreen(SceneObject* tab, TabProfiles* profiles)
{
    auto* group = ProfileScreen("ProfilesMain", tab);
    auto* screen = group->GetSceneObject();
    auto* main = screen->AddComponent<TabProfilesMain>();
    main->canvasGroup = group;
    main->_tabProfiles = profiles;
    profiles->_main = main;

    BuildProfileSwitch(screen);

    // Node takes the size, then the centre: 230 high around y 255, the row spans y 140 to 370.
    auto* users = L::Node("Users", screen, {1300, 230}, {0, 255});
    ProfilesRow<engine::HorizontalLayoutGroup>(users, 40);
    main->usersConteiner = users->GetTransform();
    // The template's toggle joins this group, which lets at most one of its toggles be on at a
    // time.
    main->avatarToggleGroup = users->AddComponent<engine::ToggleGroup>();

    // A child's item: avatar (its toggle's target), name, and the edit control at the avatar's
    // top right, beside it.
    auto* item = L::Node("User", users, {300, 230}, {0, 0});
    auto* view = item->AddComponent<UIViewUser>();
    auto* avatarObj = L::Node("Avatar", item, {170, 170}, {-25, 25});
    view->avatar = L::Fill(avatarObj, engine::Color::White(), true);
    // The avatars are upright pictures: drawn whole inside the square box, never squashed.
    view->avatar->SetPreserveAspect(true);
    auto* toggle = avatarObj->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(view->avatar.Get());
    // Placed from the avatar's centre: the bar spans y -100 to -90, just under the picture's
    // bottom edge at -85. As the toggle's graphic it shows only while the toggle is on.
    auto* ring = L::Node("Selected", avatarObj, {190, 10}, {0, -95});
    toggle->SetGraphic(L::Fill(ring, L::Accent));
    toggle->SetGroup(main->avatarToggleGroup.Get());
    view->toggle = toggle;
    // The name under the selection mark, inside the item.
    view->name = L::Label(item, "Name", "", 30, {260, 40}, {0, -97});
    // The avatar ends at x 60 with its top at y 110. This button spans x 70 to 150 with the same
    // top, so it clears the picture by 10 and ends at the item's right edge.
    L::Button("EditButton", item, "Edit", {80, 50}, {110, 85}, L::Quiet);
    // The template itself stays hidden in the row; the list screen gets its view as the blueprint.
    item->SetActive(false);
    main->userBlueprint = view;

    // A round plus picture; a plain "+" key where the picture is missing.
    auto* add = L::Button("AddProfile", users, "+", {170, 170}, {0, 0}, engine::Color(0.3f, 0.7f, 0.45f, 1));
    if (PelloMi::UiNodes::SetPicture(add->GetSceneObject()->GetComponent<engine::Image>(), "for_parents/add_profile"))
        add->GetSceneObject()->GetComponentInChildren<engine::Text>()->SetText("");
    add->GetSceneObject()->SetActive(false);
    // The list screen gets the whole object, not the Button, so showing or hiding it covers the
    // picture and label together.
    main->buttonAddUser = add->GetSceneObject();

    // The topics scroll: a catalogue has more topics than the screen holds.
    // Below the children's row (its bottom at 140).
    auto* scroll = L::Node("TopicsScroll", screen, {1300, 460}, {0, -110});
    auto* viewport = L::Stretched("Viewport", scroll);
    // The mask cuts off rows outside the viewport. The almost transparent fill gives the gaps
    // between rows a surface to drag on.
    viewport->AddComponent<engine::RectMask2D>();
    L::Fill(viewport, engine::Color(1, 1, 1, 0.01f), true);
    auto* topics = SceneObject::CreateWith<engine::RectTransform>("Topics", viewport->GetTransform());
    // Anchored along the viewport's top edge with the pivot at the top, so the content grows
    // downwards and its first row starts at the top.
    L::Rect(topics)->SetAll({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    // Replaces the middle alignment set by the helper, so that the rows are stacked from the top.
    ProfilesRow<engine::VerticalLayoutGroup>(topics, 4)->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Makes the content as high as its rows, which is what the scroll range comes from. Rows are
    // 36 high with 4 between them: 11 topics take 436 and fit the 460 of the viewport, 12 take 476
    // and scroll.
    topics->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
    scrollRect->SetViewport(L::Rect(viewport));
    scrollRect->SetContent(L::Rect(topics));
    scrollRect->SetHorizontal(false);
    scrollRect->SetVertical(true);
    main->topicsConteiner = topics->GetTransform();
    auto* row = L::Node("Topic", topics, {1200, 36}, {0, 0});
    auto* topic = row->AddComponent<UIViewProgressTopic>();
    topic->nameLable = L::Label(row, "Name", "...", 26, {380, 36}, {-400, 0});
    topic->nameLable.Get()->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto* track = L::Node("Track", row, {500, 20}, {80, 0});
    L::Fill(track, engine::Color(0.86f, 0.89f, 0.94f, 1));
    // The fill grows from the track's left edge.
    auto* fill = L::Node("Fill", track, {500, 20}, {0, 0});
    // The pivot on the left edge together with x -250 lays the fill exactly over the track, from
    // -250 to 250. Scaled to 0.4 in x, it would cover -250 to -50; with a centred pivot it would
    // shrink towards the middle.
    L::Rect(fill)->SetPivot({0, 0.5f});
    L::Rect(fill)->SetAnchoredPosition({-250, 0});
    L::Fill(fill, L::Accent);
    topic->progress = fill->GetTransform();
    topic->percentLable = L::Label(row, "Percent", "...%", 26, {130, 36}, {420, 0});
    topic->countLable = L::Label(row, "Count", ".../...", 26, {140, 36}, {540, 0});
    row->SetActive(false);
    main->topicBlueprint = topic;

    auto* favorites = L::Node("GameFavorite", screen, {1300, 150}, {0, -440});
    main->panelGameFavorite = favorites;
    L::Label(favorites, "Caption", "Favourite games", 30, {300, 60}, {-480, 0});
    auto* games = L::Node("Games", favorites, {900, 130}, {150, 0});
    ProfilesRow<engine::HorizontalLayoutGroup>(games, 24);
    main->gameFavoriteConteiner = games->GetTransform();
    auto* game = L::Node("Game", games, {120, 120}, {0, 0});
    main->gameFavoriteBlueprint = L::Fill(game, engine::Color(1, 1, 1, 0));
    game->SetActive(false);
    // The panel starts hidden as a whole, so its caption does not stand beside an empty row.
    favorites->SetActive(false);

    // Added after everything else on this screen, so that it covers all of it while shown.
    auto* cover = L::Stretched("BlockerLoading", screen);
    L::Fill(cover, engine::Color(1, 1, 1, 0.6f), true);
    L::Label(cover, "Text", "Loading...", 40, {600, 80}, {0, 0});
    cover->SetActive(false);
    main->_blockerLoading = cover;
}

// The fields and controls the creation and editing screens share.
template <class Screen>
void BuildProfileForm(Screen* screen, TabProfiles* profiles, const char* title)
{
    // Works for a component that has these members under these names: the tab, the avatar image,
    // the buttons, the two inputs and OnDatePicker. They are matched at compile time, so renaming
    // one in only one of the two screens stops the build.
    auto* obj = screen->GetSceneObject();
    screen->_tabProfiles = profiles;
    L::Label(obj, "Caption", title, 44, {900, 70}, {0, 330});
    auto* avatarObj = L::Node("Avatar", obj, {220, 220}, {-420, 100});
    screen->avatarImage = L::Fill(avatarObj, engine::Color::White());
    screen->avatarImage->SetPreserveAspect(true);
    screen->_buttonChangeAvatar = L::Button("ChangeAvatarButton", obj, "Change", {220, 70}, {-420, -60});
    screen->_nameInput = L::Field("NameField", obj, "Child's name", {180, 160});
    screen->_dateInput = L::Field("DateField", obj, "MM/dd/yyyy", {180, 40});
    // A transparent button centred on the date field and made after it, so a press there opens the
    // date picker instead of starting to type.
    auto* pick = L::Button("DateButton", obj, "", {700, 80}, {180, 40}, engine::Color(1, 1, 1, 0));
    engine::Ref<Screen> ref(screen);
    pick->OnClick().AddListener([ref] {
        if (auto* s = ref.Get()) s->OnDatePicker();
    });
    screen->_buttonBack = L::Button("BackButton", obj, "Back", {260, 90}, {-180, -280}, L::Quiet);
    screen->_buttonSave = L::Button("SaveButton", obj, "Save", {260, 90}, {180, -280});
    // Needs both the name field and the save button, so it has to follow their creation.
    Login::ReturnKeys::Press(screen->_nameInput.Get(), screen->_buttonSave.Get());
}

void BuildCreateScreen(SceneObject* tab, TabProfiles* profiles)
{
    auto* group = ProfileScreen("ProfilesCreate", tab);
    auto* create = group->GetSceneObject()->AddComponent<TabProfilesCreate>();
    // TabProfiles puts this group on its stack and compares it with the current one to tell which
    // screen is open, so it must be the group of this same object.
    create->canvasGroup = group;
    BuildProfileForm(create, profiles, "New profile");
    profiles->_createProfile = create;
}

void BuildEditScreen(SceneObject* tab, TabProfiles* profiles)
{
    auto* group = ProfileScreen("ProfilesEdit", tab);
    auto* edit = group->GetSceneObject()->AddComponent<TabProfilesEdit>();
    edit->canvasGroup = group;
    BuildProfileForm(edit, profiles, "Edit profile");
    // Only editing has this button, so it is added after the shared form. It stands in the row of
    // Back and Save: Save ends at x 310, and this one starts at 320.
    edit->_buttonDelete = L::Button("DeleteButton", group->GetSceneObject(), "Delete profile", {320, 80}, {480, -280},
                                    L::Warning);
    profiles->_editProfile = edit;
}

void BuildAvatarScreen(SceneObject* tab, TabProfiles* profiles)
{
    auto* group = ProfileScreen("ProfilesSelectAvatar", tab);
    auto* obj = group->GetSceneObject();
    auto* select = obj->AddComponent<TabProfilesSelectAvatar>();
    select->canvasGroup = group;
    select->_tabProfiles = profiles;
    L::Label(obj, "Caption", "Choose an avatar", 44, {900, 70}, {0, 330});
    auto* grid = L::Node("Avatars", obj, {1200, 440}, {0, 40});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    // Five cells fit a row: 5 × 180 + 4 × 30 = 1020 of the 1200 available, while six would need
    // 1230. Two rows take 390 of the 440, so ten avatars fit the grid.
    layout->SetCellSize({180, 180});
    layout->SetSpacing({30, 30});
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    select->avatarsConteiner = grid->GetTransform();
    select->avatarToggleGroup = grid->AddComponent<engine::ToggleGroup>();
    auto* item = L::Node("Avatar", grid, {180, 180}, {0, 0});
    // Image, toggle and view sit on one object here, since an avatar has no name or edit button
    // beside it as a child's item has.
    auto* view = item->AddComponent<UIViewAvatar>();
    view->avatar = L::Fill(item, engine::Color::White(), true);
    view->avatar->SetPreserveAspect(true);
    auto* toggle = item->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(view->avatar.Get());
    // The bar spans y -105 to -95, just below the cell's bottom edge at -90 and inside the gap of
    // 30 between rows.
    auto* ring = L::Node("Selected", item, {190, 10}, {0, -100});
    toggle->SetGraphic(L::Fill(ring, L::Accent));
    toggle->SetGroup(select->avatarToggleGroup.Get());
    view->toggle = toggle;
    item->SetActive(false);
    select->avatarBlueprint = view;
    select->_buttonBack = L::Button("BackButton", obj, "Back", {260, 90}, {-180, -280}, L::Quiet);
    select->_buttonSave = L::Button("SaveButton", obj, "Choose", {260, 90}, {180, -280});
    profiles->_selectAvatar = select;
}

} // namespace

void ProfilesTabLayout::Build(SceneObject* tab)
{
    // The controller comes first, because each builder stores its screen in it and gives the
    // screen a reference back for its navigation.
    auto* profiles = tab->AddComponent<TabProfiles>();
    BuildMainScreen(tab, profiles);
    BuildCreateScreen(tab, profiles);
    BuildEditScreen(tab, profiles);
    BuildAvatarScreen(tab, profiles);
}

} // namespace Velmora::Parents
