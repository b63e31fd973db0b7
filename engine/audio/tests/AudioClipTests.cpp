/*
 * Checks how clips come into being: decoded from files or memory, created empty and filled, or
 * resolved by resource path. The tests write their own tones into the test's data folder, so
 * expected lengths and sample counts follow from the arguments given to the writer. Failed loads
 * must give null, and for files and resource paths a log line too.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineTest.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

class AudioClipTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        dir = dataDir / "sounds";
        // Cleared before and after each test, so a clip loaded by one is not handed to the next.
        AudioResources::Clear(true);
    }
    void TearDown() override
    {
        AudioResources::Clear(true);
        EngineTest::TearDown();
    }
    std::filesystem::path dir;
};

TEST_F(AudioClipTest, DecodesWavAndOggWithTheirProperties)
{
    struct Case {
        const char* file;
        int format;
        double seconds;
        int frequency;
        int channels;
    } cases[] = {
        {"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2.0, 8000, 1},
        {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0.5, 22050, 2},
        {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1.0, 44100, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        test::WriteTone(dir / c.file, c.seconds, c.frequency, c.channels, c.format);
        auto clip = AudioClip::LoadFromFile(dir / c.file);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), std::filesystem::path(c.file).stem().string());
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), c.frequency);
        // Samples are counted per channel: 0.5 s at 22050 Hz is 11025 samples, and the two
        // channels make 22050 values in the data.
        EXPECT_EQ(clip->Samples(), int(c.seconds * c.frequency));
        EXPECT_NEAR(clip->Length(), c.seconds, 1e-4);
        EXPECT_EQ(clip->Data().size(), size_t(clip->Samples() * c.channels));
    }
}

TEST_F(AudioClipTest, BadFilesGiveNullWithALogLine)
{
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "junk.wav") << "this is not a sound file";
    EXPECT_FALSE(AudioClip::LoadFromFile(dir / "junk.wav"));
    EXPECT_FALSE(AudioClip::LoadFromFile(dir / "missing.wav"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "junk.wav"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "missing.wav"));
}

TEST_F(AudioClipTest, TruncatedWavKeepsWhatDecodes)
{
    test::WriteTone(dir / "long.wav", 1.0, 8000);
    auto size = std::filesystem::file_size(dir / "long.wav");
    // The header was written for 8000 samples, but half the bytes are now gone, so the clip must
    // end up between empty and full.
    std::filesystem::resize_file(dir / "long.wav", size / 2);
    auto clip = AudioClip::LoadFromFile(dir / "long.wav");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->Samples(), 0);
    EXPECT_LT(clip->Samples(), 8000);
}

TEST_F(AudioClipTest, CreateAndDataRoundTrip)
{
    auto clip = AudioClip::Create("beep", 4, 2, 100);
    ASSERT_TRUE(clip);
    // Four samples per channel at 100 Hz last 0.04 s, whatever the channel count.
    EXPECT_FLOAT_EQ(clip->Length(), 0.04f);
    std::vector<float> in{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_TRUE(clip->SetData(in, 2));
    std::vector<float> out(4);
    EXPECT_TRUE(clip->GetData(out, 2));
    EXPECT_EQ(out, in);
    // Offset 5 lies beyond the clip's 4 samples per channel, so the read must fail.
    EXPECT_FALSE(clip->GetData(out, 5));
    EXPECT_FALSE(AudioClip::Create("bad", 10, 0, 100));
}

TEST_F(AudioClipTest, LoadsFromMemory)
{
    test::WriteTone(dir / "mem.wav", 0.25, 8000);
    std::ifstream in(dir / "mem.wav", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = AudioClip::LoadFromMemory("mem", bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), 2000);
    // Twenty bytes end before any samples, so there is nothing to decode.
    std::vector<unsigned char> half(bytes.begin(), bytes.begin() + 20);
    EXPECT_FALSE(AudioClip::LoadFromMemory("half", half));
}

TEST_F(AudioClipTest, ResourcesResolveByPathUnderTheRoot)
{
    auto root = dataDir / "resources";
    test::WriteTone(root / "sounds" / "menu-melody.wav", 0.5);
    test::WriteTone(root / "sfx" / "click.ogg", 0.1, 44100, 1, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    const auto packed = Resources::RootPath();
    Resources::SetRootPath(root); // the packed resources' folder, wherever it is

    auto melody = AudioResources::Load("sounds/menu-melody");
    ASSERT_TRUE(melody);
    EXPECT_EQ(melody->Name(), "menu-melody");
    EXPECT_EQ(AudioResources::Load("sounds/menu-melody"), melody); // loaded once
    EXPECT_TRUE(AudioResources::Load("sfx/click"));

    EXPECT_FALSE(AudioResources::Load("sounds/nothing"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "sounds/nothing"));
    // The first path would lead back to the melody written above if it were followed, so a null
    // result shows a refusal and not just a missing file.
    for (const char* bad : {"../resources/sounds/menu-melody", "/etc/passwd", "", "sounds/../../x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AudioResources::Load(bad));
    }
    EXPECT_TRUE(log->Contains(LogLevel::Error, "refused"));

    auto other = dataDir / "other";
    test::WriteTone(other / "sounds" / "menu-melody.wav", 1.0);
    AudioResources::SetRoot(other);
    // The one-second length proves the new root is used: the clip loaded earlier under the same
    // path lasts 0.5 s.
    auto fromOther = AudioResources::Load("sounds/menu-melody");
    ASSERT_TRUE(fromOther);
    EXPECT_NEAR(fromOther->Length(), 1.0, 1e-4);
    // The resource root outlives this test, so the earlier one is put back.
    Resources::SetRootPath(packed);
}

} // namespace
} // namespace engine
