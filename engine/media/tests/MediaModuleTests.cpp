/*
 * Checks what the two register functions leave in a registry. The first test goes round the whole
 * loop for each listed name: from name to factory, from factory to component, and from component
 * back to the name. The second runs a component's field visitor with AssetTypeRecorder and
 * compares the recorded type of one asset field with the renderer class expected there.
 */
#include "engine/media/AnimModule.h"
#include "engine/media/UiModule.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include <map>
#include <typeindex>

namespace engine {
namespace {

using MediaModuleTest = test::EngineTest;

// Records the type each asset field is keyed by; every other field is passed over.
class AssetTypeRecorder : public FieldVisitor {
public:
    // Keyed by field name alone, so of two asset fields with the same name, one of them inside a
    // struct, the later visited wins.
    std::map<std::string, std::type_index> assets;

    void Visit(const char*, bool&) override {}
    void Visit(const char*, int64_t&) override {}
    void Visit(const char*, double&) override {}
    void Visit(const char*, std::string&) override {}
    void Visit(const char*, Vector2&) override {}
    void Visit(const char*, Vector3&) override {}
    void Visit(const char*, Vector4&) override {}
    void Visit(const char*, Quaternion&) override {}
    void Visit(const char*, Color&) override {}
    void Visit(const char*, Rect&) override {}
    void VisitReference(const char*, ReferenceField&) override {}
    // std::type_index has no default constructor, so operator[] would not compile here;
    // insert_or_assign needs none.
    void VisitAsset(const char* name, AssetField& field) override { assets.insert_or_assign(name, field.type); }
    // Goes into the struct with this same recorder, so asset fields nested in it are recorded as
    // well, under their own names without the struct's.
    void VisitStruct(const char*, StructField& field) override { field.visit(field.slot, *this); }
    // Arrays are not entered, nor are maps below, so assets held in them do not show up in the
    // result.
    void VisitArray(const char*, ArrayField&) override {}
    void VisitEnum(const char*, EnumField&) override {}
    void VisitMap(const char*, MapField&) override {}
};

struct NamedComponents {
    const char* group;
    void (*registerGroup)(Registry&);
    // The animation components also answer their own type name and all carry fields.
    bool selfNamed;
    // Written out by hand rather than read from the registry: a name added to a register function
    // is checked only once it is listed here too.
    std::vector<const char*> names;
};

TEST_F(MediaModuleTest, ComponentsAreNamedForSceneDocuments)
{
    const NamedComponents groups[] = {
        {"anim", &RegisterAnim, true,
         {"Animator", "Animation", "SkeletonAnimation", "SkeletonGraphic", "ParticleSystem", "UIParticle"}},
        {"ui", &RegisterUi, false,
         {"Canvas", "CanvasScaler", "CanvasGroup", "GraphicRaycaster", "Image", "RawImage", "Text", "RectangleShape",
          "ArcShape", "Mask", "RectMask2D", "Button", "Toggle", "ToggleGroup", "Slider", "ScrollRect", "ScrollSnap",
          "RecycledScrollList", "InputField", "Dropdown", "HorizontalLayoutGroup", "VerticalLayoutGroup",
          "GridLayoutGroup", "LayoutElement", "ContentSizeFitter", "AspectRatioFitter", "SafeAreaFitter",
          "EventSystem", "StandaloneInputModule", "EventTrigger", "Shadow"}},
    };
    for (const auto& group : groups) {
        // A fresh registry for each group, so a name that is found can only come from that group's
        // own function.
        Registry r;
        group.registerGroup(r);
        for (const char* name : group.names) {
            SCOPED_TRACE(std::string(group.group) + ": " + name);
            const auto* factory = r.FindComponent(name);
            // The asserts stop the test before the null pointer would be used on the next lines;
            // the expects let the remaining names run.
            ASSERT_NE(factory, nullptr);
            SceneObject* obj = SceneObject::Create(name);
            Component* c = (*factory)(*obj);
            ASSERT_NE(c, nullptr);
            // The way back, from a live component to its document name.
            const std::string* written = r.ComponentTypeName(*c);
            ASSERT_NE(written, nullptr);
            EXPECT_EQ(*written, name);
            if (group.selfNamed) {
                EXPECT_STREQ(c->TypeName(), name);
                EXPECT_NE(r.FindComponentFields(name), nullptr);
            }
        }
    }
}

// A document's picture or material finds its field by the renderer's own type.
TEST_F(MediaModuleTest, AssetFieldsAreKeyedByTheRenderersTypes)
{
    // One registry takes both groups here, as the cases mix interface and particle components.
    Registry r;
    RegisterUi(r);
    RegisterAnim(r);
    const struct {
        const char* component;
        const char* field;
        std::type_index type;
    } cases[] = {
        {"Image", "_sprite", typeid(Sprite)},
        {"RawImage", "_texture", typeid(Texture)},
        {"ParticleSystem", "material", typeid(Material)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.component) + "." + c.field);
        SceneObject* obj = SceneObject::Create(c.component);
        Component* component = r.CreateComponent(c.component, *obj);
        ASSERT_NE(component, nullptr);
        auto fields = r.FindComponentFields(c.component);
        ASSERT_NE(fields, nullptr);
        AssetTypeRecorder recorder;
        fields(*component, recorder);
        auto found = recorder.assets.find(c.field);
        // Fails when the field was renamed or is no longer an asset field, before the end iterator
        // would be read.
        ASSERT_NE(found, recorder.assets.end());
        EXPECT_EQ(found->second, c.type);
    }
}

} // namespace
} // namespace engine
