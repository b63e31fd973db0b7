#include "apptoolkit/Base64.h"
#include "apptoolkit/sound/SavableValue.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"

using namespace KernUtils::SoundManager::Audio;

namespace {

class SavableValueTest : public engine::test::EngineTest {};

constexpr const char* kTrue = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
constexpr const char* kOne = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw==";

TEST_F(SavableValueTest, StoredTextsAreTheBoxedRecordsInBase64)
{
    EXPECT_EQ(PelloMi::Base64Encode(WriteBoxed(true)), kTrue);
    EXPECT_EQ(PelloMi::Base64Encode(WriteBoxed(1.0f)), kOne);
    EXPECT_EQ(WriteBoxed(true).size(), 53u);
    EXPECT_EQ(WriteBoxed(0.25f).size(), 55u);
    EXPECT_EQ(std::string(kTrue).size(), 72u);
    EXPECT_EQ(std::string(kOne).size(), 76u);
}

TEST_F(SavableValueTest, FirstRunWritesTheDefaultAndLaterRunsReadIt)
{
    {
        SavableValue<bool> enabled("k.enabled", true);
        SavableValue<float> volume("k.volume", 1.0f);
        EXPECT_EQ(engine::Preferences::GetString("k.enabled"), kTrue);
        EXPECT_EQ(engine::Preferences::GetString("k.volume"), kOne);
        volume.SetValue(0.5f);
        enabled.SetValue(false);
    }
    RestartEngine();
    SavableValue<float> volume("k.volume", 1.0f);
    SavableValue<bool> enabled("k.enabled", true);
    EXPECT_FLOAT_EQ(volume.Value(), 0.5f);
    EXPECT_FALSE(enabled.Value());
    EXPECT_FLOAT_EQ(volume.PrevValue(), 1.0f) << "loading does not touch the previous value";
}

TEST_F(SavableValueTest, EveryAssignmentSavesAndNotifies)
{
    SavableValue<float> volume("k.volume", 1.0f);
    int changes = 0;
    auto count = [&] { ++changes; };
    volume.OnChanged().Add(engine::Delegate<>(count));
    volume.SetValue(0.5f);
    volume.SetValue(0.5f);
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(volume.PrevValue(), 0.5f);
}

TEST_F(SavableValueTest, DamagedEntriesFallBackToTheDefault)
{
    struct Case { const char* stored; };
    for (const char* stored : {"not base64!", "AAAA", kOne /* a float where a bool is kept */}) {
        SCOPED_TRACE(stored);
        engine::Preferences::SetString("k.bool", stored);
        SavableValue<bool> value("k.bool", true);
        EXPECT_TRUE(value.Value());
        EXPECT_EQ(engine::Preferences::GetString("k.bool"), kTrue) << "rewritten with the default";
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "k.bool"));
}

TEST_F(SavableValueTest, AnEmptyKeyIsRefused)
{
    try {
        SavableValue<bool> value("", true);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "empty playerPrefsPath in savebleValue");
    }
}

} // namespace
