/*
 * Checks that RegisterAnim makes the animation components creatable by name: each name must have a
 * factory and registered fields, and the component built must report that same name, or a document
 * and the type would disagree.
 */
#include "engine/anim/AnimModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Registry.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using AnimModuleTest = test::EngineTest;

TEST_F(AnimModuleTest, ComponentsAreNamedForSceneDocuments)
{
    Registry r;
    RegisterAnim(r);
    for (const char* name :
         {"Animator", "Animation", "SkeletonAnimation", "SkeletonGraphic", "ParticleSystem", "UIParticle"}) {
        SCOPED_TRACE(name);
        const auto* factory = r.FindComponent(name);
        ASSERT_NE(factory, nullptr);
        SceneObject* obj = SceneObject::Create(name);
        Component* c = (*factory)(*obj);
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->TypeName(), name);
        EXPECT_NE(r.FindComponentFields(name), nullptr);
    }
}

} // namespace
} // namespace engine
