/*
 * Drives the audio layer without needing a sound card: a component or a direct call asks for a
 * sound, the current backend receives the request, and a silent backend that counts requests lets
 * the tests check what arrived. The backend, the pause and mute settings and the environment
 * variables are shared by the whole process, so a test chooses its backend before it plays
 * anything. Sound lengths are checked by stepping a small world frame by frame. The last tests ask
 * SDL for a device through drivers that fail or make no sound.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

using Kind = eng::NullAudio::Kind;

namespace {

// Points the content folder somewhere else for one test.
struct ContentDir {
    std::string old;
    bool had;
    explicit ContentDir(const std::string& dir) {
        // The text is copied into old because a later setenv may invalidate the pointer getenv
        // returned. The flag keeps a variable that was unset apart from one that was set to
        // nothing.
        const char* o = std::getenv("TOBREL_CONTENT_DIR");
        had = o != nullptr;
        if (o) old = o;
        setenv("TOBREL_CONTENT_DIR", dir.c_str(), 1);
    }
    ~ContentDir() {
        if (had) setenv("TOBREL_CONTENT_DIR", old.c_str(), 1);
        else unsetenv("TOBREL_CONTENT_DIR");
    }
};

// Writes a 16-bit mono PCM file of silence. Its length in seconds is dataBytes / byteRate, and the
// sample rate is byteRate / 2 because a sample takes two bytes. Integers go out in the host's byte
// order, which must be little-endian to match the format.
void WriteWav(const std::filesystem::path& path, uint32_t byteRate, uint32_t dataBytes) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(byteRate / 2);
    u32(byteRate);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::string silence(dataBytes, '\0');
    out.write(silence.data(), dataBytes);
}

}  // namespace

TEST(AudioTest, SourcePlaysLoopsLayersOneShotsAndStopsWhenSwitchedOff) {
    TestWorld t;
    eng::NullAudio& audio = eng::Audio::UseSilence();
    auto* g = t.world.CreateObject("Music");
    auto* src = g->AddComponent<eng::AudioSource>();
    src->clip = {"bgm", 2};
    src->loop = true;
    src->Play();
    src->PlayOneShot({"click", 0.1f});
    src->PlayOneShot({"click", 0.1f});
    EXPECT_TRUE(src->isPlaying());
    g->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    // A looping Play arrives as PlayLoop. The second click is layered over the first instead of
    // replacing it, and switching the object off sends one Stop for the source, not one per sound.
    EXPECT_EQ(audio.Count(Kind::PlayLoop, "bgm"), 1);
    EXPECT_EQ(audio.Count(Kind::OneShot, "click"), 2);
    EXPECT_EQ(audio.Count(Kind::Stop), 1);
}

// Every sound played is named in the log, whatever the length of its name.
TEST(AudioTest, PlayedSoundsAreNamedInTheLog) {
    // With the seven characters of "sound: " in front, the names of 121 and 122 make lines of 128
    // and 129 characters, so a cut at that length would show.
    for (const std::string& name : {std::string("bgm"), std::string(121, 'a'), std::string(122, 'b'),
                                    std::string(300, 'c')}) {
        TestWorld t;
        eng::Audio::UseSilence();
        auto* src = t.world.CreateObject("Speaker")->AddComponent<eng::AudioSource>();
        eng::LogCapture log;
        src->clip = {name, 2};
        src->Play();
        src->PlayOneShot({name, 0.1f});
        ASSERT_EQ(log.Lines().size(), 2u) << name.size();
        EXPECT_EQ(log.Lines()[0], "sound: " + name) << name.size();
        EXPECT_EQ(log.Lines()[1], "sound: " + name) << name.size();
    }
}

TEST(AudioTest, OnceSoundEndsAfterItsLength) {
    TestWorld t;
    eng::Audio::UseSilence();
    auto* src = t.world.CreateObject("Hit")->AddComponent<eng::AudioSource>();
    src->clip = {"hit", 0.5f};
    src->Play();
    // At 60 frames a second, 0.5 s is 30 frames: the sound still plays after 29 and has ended
    // after 31. The boundary frame itself is left open.
    t.Frames(29);
    EXPECT_TRUE(src->isPlaying());
    t.Frames(2);
    EXPECT_FALSE(src->isPlaying());
}

TEST(AudioTest, PauseAndMuteReachTheBackendAndOutliveABackendChange) {
    eng::NullAudio& first = eng::Audio::UseSilence();
    eng::Audio::SetPaused(true);
    eng::Audio::SetMuted(true);
    EXPECT_EQ(first.Count(Kind::Pause), 1);
    EXPECT_EQ(first.Count(Kind::Mute), 1);
    auto next = std::make_unique<eng::NullAudio>();
    // The reference is taken before the move, because next no longer owns the backend afterwards.
    eng::NullAudio& second = *next;
    eng::Audio::SetBackend(std::move(next));
    EXPECT_EQ(second.Count(Kind::Pause), 1);  // the new backend starts held and silent too
    EXPECT_EQ(second.Count(Kind::Mute), 1);
    // Pause and mute outlive a backend change, so they are undone by hand; otherwise later tests
    // would start held and silent.
    eng::Audio::SetPaused(false);
    eng::Audio::SetMuted(false);
    EXPECT_FALSE(eng::Audio::paused());
    eng::Audio::UseSilence();
}

TEST(AudioTest, ClipLengthsComeFromWavFilesAndUnsafeNamesFindNothing) {
    TempFolder folder;
    const auto dir = folder.path();
    std::filesystem::create_directories(dir / "sounds");
    // 44100 bytes at 88200 bytes a second last 0.5 s, the length expected below.
    WriteWav(dir / "sounds" / "swing.wav", 88200, 44100);
    ContentDir content(dir.string());
    eng::Audio::UseSilence();
    EXPECT_NEAR(eng::AudioClip::Named("swing").length, 0.5f, 1e-6f);
    EXPECT_EQ(eng::AudioClip::Named("missing").length, 0);
    // Seen from the sounds folder this name leads back to the swing.wav that exists, so it is
    // refused for its form and not because the file is absent.
    EXPECT_EQ(eng::SoundFilePath("../sounds/swing"), "");
    EXPECT_EQ(eng::SoundFilePath("/etc/passwd"), "");
    std::filesystem::remove_all(dir);
}

TEST(AudioTest, NoSoundDeviceFallsBackToSilence) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may invalidate old. After that, old is only compared with null
    // and never read through.
    const std::string keep = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    eng::LogCapture log;
    EXPECT_FALSE(eng::Audio::UseDevice());
    EXPECT_TRUE(log.Contains("playing silently"));
    eng::Audio::backend().Play(1, {"hit", 1}, false);  // still answers
    if (old) setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}

// A machine without a sound card: ALSA's own complaints stay off the terminal, where the
// player sees only the game's one warning.
TEST(AudioTest, AlsaFindingNoCardWritesNothingOfItsOwn) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "tobrel_no_such_card", 1);  // the default device names a card that is not there
    const std::filesystem::path errors =
        std::filesystem::temp_directory_path() / ("tobrel_alsa_" + std::to_string(getpid()) + ".txt");
    // Flushing first sends text already buffered to the real terminal, so it cannot land in the
    // file and be blamed on ALSA.
    std::fflush(stderr);
    const int saved = dup(2);
    const int file = open(errors.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    ASSERT_GE(file, 0);
    // Redirecting descriptor 2 itself also catches what a C library prints directly, which
    // swapping a C++ stream buffer would miss. The saved copy is put back before the expectations
    // run, so their failures reach the terminal.
    dup2(file, 2);
    eng::LogCapture log;
    const bool opened = eng::Audio::UseDevice();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(file);
    eng::Audio::UseSilence();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("ALSA_CARD");
    std::ifstream in(errors);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(errors);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.Contains("playing silently"));
    EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
}

TEST(AudioTest, DeviceBackendStaysSilentForClipsWithoutFiles) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // SDL's own silent device, present everywhere
    const bool opened = eng::Audio::UseDevice();
    EXPECT_TRUE(opened);
    if (opened) {
        eng::Audio::backend().Play(1, {"no_such_sound", 1}, true);
        eng::Audio::backend().PlayOneShot(1, {"no_such_sound", 1});
        eng::Audio::SetPaused(true);
        // Stopping while paused, for a source whose clip was never found, must do no harm.
        eng::Audio::backend().Stop(1);
        eng::Audio::SetPaused(false);
        EXPECT_EQ(eng::Audio::backend().ClipLength("no_such_sound"), 0);
    }
    eng::Audio::UseSilence();
    unsetenv("SDL_AUDIODRIVER");
}
