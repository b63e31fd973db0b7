// Clips made by the writer, checked when made, refused when they break the limits, and played
// on the frame loop's clock: pictures, seeks, the end and the sound.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoWriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::test {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 96;
constexpr int kFps = 25;
// Picture 49, the last, has its block at 147 to 156, just inside the 160 pixels. Picture 54 would
// start at 162 and BlockEdge would find nothing, so a longer clip needs a wider picture or a
// smaller step.
constexpr int kFrames = 50; // 2 s

// Picture i: black with a white block whose left edge stands at 3 i pixels.
void BlockFrame(int index, std::vector<uint8_t>& rgba)
{
    // Nothing here resizes the buffer: it must come in with kWidth x kHeight x 4 bytes.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = rgba.data() + (size_t(y) * kWidth + size_t(x)) * 4;
            const bool block = x >= index * 3 && x < index * 3 + 10;
            p[0] = p[1] = p[2] = block ? 255 : 0;
            p[3] = 255;
        }
}

std::vector<float> Tone(double seconds, double frequency = 440, int rate = 44100)
{
    // Two seconds give 88200 samples. At an amplitude of 0.5 the sine's RMS is about 0.35, which
    // leaves room above the 0.2 that the mixer test asks for.
    std::vector<float> samples(size_t(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = float(0.5 * std::sin(2 * M_PI * frequency * double(i) / rate));
    return samples;
}

std::vector<uint8_t> MakeClip(const std::string& container = "mp4", bool sound = true, int frames = kFrames)
{
    VideoWriter::Settings settings;
    settings.container = container;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.framesPerSecond = kFps;
    std::vector<uint8_t> bytes;
    std::string error;
    // The cast keeps the division from rounding down to whole seconds; the tone lasts as long as
    // the pictures, 50 / 25 = 2 s.
    const auto tone = sound ? Tone(double(frames) / kFps) : std::vector<float>{};
    // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
    // function that returns one. After a failure the caller still gets whatever was written.
    EXPECT_TRUE(VideoWriter::Write(settings, frames, BlockFrame, tone, bytes, error)) << error;
    return bytes;
}

const std::vector<uint8_t>& Mp4()
{
    // Encoded on first use and then shared by the tests of this process, which saves an encode for
    // each player.
    static const std::vector<uint8_t> bytes = MakeClip();
    return bytes;
}

// The left edge of the white block on the texture's middle row, or -1.
int BlockEdge(const Texture2D& texture)
{
    // MPEG-4 coding is lossy and smears the block's edges, so a pixel counts as white from half
    // brightness up, and the callers allow the edge 2 pixels of error.
    const int y = texture.Height() / 2;
    for (int x = 0; x < texture.Width(); ++x)
        if (texture.Texel(x, y).r > 128) return x;
    return -1;
}

// Gathers what a player reports: its handlers add to `frames` and `ends`, which keep growing
// through a test unless the test clears them.
class VideoTest : public EngineTest {
protected:
    void TearDown() override
    {
        // The limits are static and outlive a test; left tight, they would make the clips of later
        // tests fail to open.
        VideoClip::SetLimits({});
        EngineTest::TearDown();
    }

    // The handlers are attached and play-on-awake is set before any Step, so no event of the first
    // step is missed. The handlers hold `this`, so the fixture has to outlive the player's last
    // event.
    VideoPlayer* MakePlayer(bool playOnAwake = true)
    {
        std::string error;
        clip = VideoClip::FromMemory("blocks", Mp4(), error);
        EXPECT_TRUE(clip) << error;
        auto* object = SceneObject::Create("Video");
        auto* player = object->AddComponent<VideoPlayer>();
        player->SetClip(clip);
        player->SetSendFrameReadyEvents(true);
        player->OnFrameReady().Add([this](VideoPlayer*, long frame) { frames.push_back(frame); });
        player->OnLoopPointReached().Add([this](VideoPlayer*) { ++ends; });
        player->SetPlayOnAwake(playOnAwake);
        return player;
    }

    VideoClipPtr clip;
    std::vector<long> frames;
    int ends = 0;
};

TEST_F(VideoTest, AClipIsMeasuredWhenMadeInEitherContainer)
{
    for (const char* container : {"mp4", "matroska"}) {
        std::string error;
        auto made = VideoClip::FromMemory("blocks", MakeClip(container), error);
        ASSERT_TRUE(made) << container << ": " << error;
        EXPECT_EQ(made->Width(), kWidth);
        EXPECT_EQ(made->Height(), kHeight);
        EXPECT_NEAR(made->Length(), 2.0, 0.05) << container;
        EXPECT_NEAR(made->FrameRate(), 25.0, 1e-6) << container;
        // MP4 counts its samples; Matroska's count comes from its length.
        EXPECT_NEAR(made->FrameCount(), kFrames, std::string(container) == "mp4" ? 0 : 1) << container;
        EXPECT_TRUE(made->HasAudio()) << container;
    }
    std::string error;
    EXPECT_EQ(VideoClip::FromMemory("mp4", Mp4(), error)->Container(), "mp4");
    EXPECT_EQ(VideoClip::FromMemory("mkv", MakeClip("matroska"), error)->Container(), "matroska");
}

// A fresh encode is compared with the shared one, so a creation time or a random id in the file
// would show as a difference.
TEST_F(VideoTest, TheWriterGivesTheSameBytesEachTime) { EXPECT_EQ(MakeClip(), Mp4()); }

TEST_F(VideoTest, ClipsOutsideTheWhitelistOrTheCapsAreRefusedWithALogLine)
{
    const auto& good = Mp4();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        VideoLimits limits;
        const char* reason;
    };
    VideoLimits tight;
    std::vector<Case> cases;
    cases.push_back({"empty", {}, {}, "no bytes"});
    cases.push_back({"cut in half", std::vector<uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)), {}, ""});
    cases.push_back({"cut to its header", std::vector<uint8_t>(good.begin(), good.begin() + 64), {}, ""});
    // The writer makes this clip without an error, so it is the container that gets it refused and
    // not damaged bytes.
    cases.push_back({"an AVI", MakeClip("avi"), {}, "not an MP4 or Matroska clip"});
    cases.push_back({"noise", std::vector<uint8_t>(4096, 0x5A), {}, "not an MP4 or Matroska clip"});
    // Reset before each case, so that a case breaks one limit only: one byte too many, 2 s against
    // 1.5 s, 160 pixels against 158.
    tight = {};
    tight.maxBytes = good.size() - 1;
    cases.push_back({"too many bytes", good, tight, "more than the"});
    tight = {};
    tight.maxSeconds = 1.5;
    cases.push_back({"too long", good, tight, "length of"});
    tight = {};
    tight.maxWidth = kWidth - 2;
    cases.push_back({"too wide", good, tight, "picture of 160 x 96"});
    for (const auto& c : cases) {
        // The cases share the name "bad", so without this a warning from an earlier case would
        // satisfy the check for a later one.
        log->Clear();
        VideoClip::SetLimits(c.limits);
        std::string error;
        EXPECT_FALSE(VideoClip::FromMemory("bad", c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(log->Contains(LogLevel::Warning, "[Video] \"bad\" is refused")) << c.what;
    }
}

// A cut clip whose header survives opens and plays to where its bytes end, never past them.
TEST_F(VideoTest, AClipCutAfterItsHeaderPlaysWhatItHas)
{
    // Matroska writes its header first: cut at three quarters, the rest of the clip is missing.
    const auto whole = MakeClip("matroska");
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() * 3 / 4));
    std::string error;
    auto made = VideoClip::FromMemory("cut", cut, error);
    if (!made)
        GTEST_SKIP() << "cannot run here: this FFmpeg refuses the Matroska clip cut after its header as a whole (" << error
                     << "), so there is no cut clip to play";
    auto* player = SceneObject::Create("Video")->AddComponent<VideoPlayer>();
    player->SetClip(made);
    // At 60 steps a second this is 3.3 s, longer than the whole 2 s clip, so playback has to have
    // ended by itself wherever the cut fell.
    Step(200);
    EXPECT_EQ(player->Time(), player->Length());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_GE(player->Frame(), 0);
}

TEST_F(VideoTest, PicturesFollowTheFrameClock)
{
    auto* player = MakePlayer();
    auto* image = SceneObject::Create("Screen")->AddComponent<RawImage>();
    player->SetTargetImage(image);
    // Playback begins within this step, which already counts on the clock: with the 60 steps below
    // the time comes to 61 / 60 s.
    Step(1);
    ASSERT_TRUE(player->IsPlaying());
    ASSERT_TRUE(player->Texture());
    EXPECT_EQ(image->GetTexture(), player->Texture());
    // Frame by frame at 60 per second: the picture shown is the last one due.
    for (int i = 0; i < 60; ++i) {
        Step(1);
        // The small addition catches times that fall just short of a picture's start: after 12
        // steps 0.2 x 25 may come out as 4.9999999, and floor would give 4 in place of 5.
        const long due = long(std::floor(player->Time() * kFps + 1e-6));
        ASSERT_EQ(player->Frame(), due) << "at " << player->Time();
        ASSERT_NEAR(BlockEdge(*player->Texture()), due * 3, 2) << "at " << player->Time();
    }
    EXPECT_NEAR(player->Time(), 61.0 / 60, 1e-4);
    // Each picture is reported once, in order.
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);
    EXPECT_EQ(frames.back(), player->Frame());

    player->Pause();
    const double paused = player->Time();
    const size_t reported = frames.size();
    Step(30);
    EXPECT_EQ(player->Time(), paused);
    EXPECT_EQ(frames.size(), reported) << "no pictures while paused";
    player->Play();
    // Six steps are 0.1 s. Had the clock run on during the 30 paused steps, the time would be half
    // a second further.
    Step(6);
    EXPECT_NEAR(player->Time(), paused + 0.1, 1e-4);
}

TEST_F(VideoTest, FrameReadyIsSentOnlyWhenSwitchedOn)
{
    auto* player = MakePlayer();
    // The handler from MakePlayer stays attached, so an empty list shows that the switch alone
    // holds the events back.
    player->SetSendFrameReadyEvents(false);
    Step(30);
    EXPECT_TRUE(frames.empty());
    EXPECT_GT(player->Frame(), 0);
}

TEST_F(VideoTest, SeeksPresentThePictureThereEvenWhilePaused)
{
    auto* player = MakePlayer(false);
    Step(2);
    ASSERT_FALSE(player->IsPlaying());
    struct Seek {
        double to;
        long frame;
    };
    // The picture is floor(time x 25): 0.83 s gives 20.75, so picture 20. The jumps go both ways,
    // and -3 and 99 are held to the clip's ends. Neighbouring entries never share a picture, so
    // each seek has a new one to show. Pictures 10, 20, 30 and 49 are no multiples of the key
    // frame interval of 25, so reaching them normally means decoding from an earlier picture.
    for (const Seek& s : {Seek{1.2, 30}, Seek{0.4, 10}, Seek{1.96, 49}, Seek{0.0, 0}, Seek{0.83, 20}, Seek{-3, 0}, Seek{99, 49}}) {
        frames.clear();
        player->SetTime(s.to);
        // Time() moves at once, before any step; the picture and its event follow in the next
        // Step.
        EXPECT_DOUBLE_EQ(player->Time(), std::clamp(s.to, 0.0, player->Length())) << s.to;
        Step(1);
        ASSERT_EQ(frames.size(), 1u) << s.to;
        EXPECT_EQ(frames[0], s.frame) << s.to;
        EXPECT_NEAR(BlockEdge(*player->Texture()), s.frame * 3, 2) << s.to;
        Step(3);
        EXPECT_EQ(frames.size(), 1u) << "paused: nothing more after the seek";
    }
    // Played from a seek: on from there.
    player->SetTime(0.5);
    player->Play();
    // 15 steps add 0.25 s to 0.5 s, and 0.75 x 25 = 18.75 shows picture 18.
    Step(15);
    EXPECT_NEAR(player->Time(), 0.75, 1e-4);
    EXPECT_EQ(player->Frame(), 18);
}

TEST_F(VideoTest, TheEndIsReportedOnceAndPlaybackStops)
{
    auto* player = MakePlayer();
    // 3.3 s of steps for a 2 s clip leave more than a second in which a second report of the end
    // would be counted.
    Step(200);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Time(), player->Length());
    EXPECT_EQ(player->Frame(), kFrames - 1);
    EXPECT_NEAR(BlockEdge(*player->Texture()), (kFrames - 1) * 3, 2);
    // Played again from the end it starts over.
    player->Play();
    // Half a second from the start. Had Play() gone on from the end, the time could not be 0.5.
    Step(30);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Time(), 0.5, 1e-4);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoTest, ALoopingClipReportsEachRoundAndGoesOn)
{
    auto* player = MakePlayer();
    player->SetLooping(true);
    // Five seconds pass the end of a 2 s clip at 2 s and at 4 s and leave about 1 s of the third
    // round. The 1.1 below allows for a length that is up to 0.05 s short in each round.
    Step(60 * 5);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_LT(player->Time(), 1.1);
}

// The mixer hears the clip's tone while it plays, and silence once it is paused.
TEST_F(VideoTest, TheSoundReachesTheMixerInStep)
{
    auto& audio = AudioSystem::Get();
    audio.StartCapture(44100, 2);
    auto* player = MakePlayer();
    // The first 0.1 s is captured and thrown away, so the start of playback does not count in the
    // measurement.
    Step(6);
    audio.TakeCapture();
    Step(30);
    auto heard = audio.TakeCapture();
    audio.StopCapture();
    // 30 steps are 0.5 s: 22050 frames of two channels, 44100 values, with some room for a capture
    // that falls a little short.
    ASSERT_GT(heard.size(), 40000u);
    double energy = 0;
    int crossings = 0;
    // The capture interleaves two channels, so a stride of 2 stays on the first one and compares
    // each sample with the next of the same channel.
    for (size_t i = 0; i + 2 < heard.size(); i += 2) {
        energy += double(heard[i]) * heard[i];
        if ((heard[i] < 0) != (heard[i + 2] < 0)) ++crossings;
    }
    // Hides the fixture's `frames`: here it is the number of audio frames, by which both the
    // energy and the crossings are scaled.
    const double frames = double(heard.size() / 2);
    EXPECT_GT(std::sqrt(energy / frames), 0.2) << "the tone is loud";
    EXPECT_NEAR(crossings / (frames / 44100), 880, 40) << "a 440 Hz tone crosses zero 880 times a second";
    ASSERT_NE(player->AudioOutput(), nullptr);

    player->Pause();
    // Capture starts anew after the pause, so none of the tone from before can be in it.
    audio.StartCapture(44100, 2);
    Step(10);
    auto quiet = audio.TakeCapture();
    audio.StopCapture();
    float loudest = 0;
    for (float s : quiet) loudest = std::max(loudest, std::fabs(s));
    // Exactly zero: a fade-out or a buffer still draining after Pause() would fail here.
    EXPECT_EQ(loudest, 0.0f);
}

TEST_F(VideoTest, AClipWithoutSoundPlaysSilently)
{
    std::string error;
    auto silent = VideoClip::FromMemory("silent", MakeClip("mp4", false), error);
    ASSERT_TRUE(silent) << error;
    EXPECT_FALSE(silent->HasAudio());
    auto* player = SceneObject::Create("Video")->AddComponent<VideoPlayer>();
    player->SetClip(silent);
    Step(31);
    // 31 steps are 0.517 s, and 12.9 rounds down to 12: the pictures keep time with no sound to
    // follow.
    EXPECT_EQ(player->Frame(), 12);
    EXPECT_EQ(player->AudioOutput(), nullptr);
}

} // namespace
} // namespace engine::test
