// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QProcess>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <fstream>

#include <SDL.h>
#include <SDL_mixer.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestWav.h"
#include "platform/DataPaths.h"
#include "platform/SdlSound.h"
#include "interfaces/SoundCues.h"
#include "tests/support/FakeErrorBox.h"

// These checks run a real mixer on SDL's dummy device, which consumes sound in
// real time. Where a check needs sound to have been mixed, it waits for the
// mixer to report it (bounded), never for a fixed time; the test sounds are short.

namespace quintavo {
namespace {

using ::testing::ElementsAre;
using testing::FakeErrorBox;
using testing::MakeWav;
using testing::WaitFor;
using testing::WriteFile;

// Counts what the mixer takes from one channel, through a mixer effect.
class ChannelMeter {
public:
    explicit ChannelMeter(int channel) : channel_(channel) {
        Mix_RegisterEffect(channel_, &ChannelMeter::Take, nullptr, this);
    }
    ~ChannelMeter() {
        // The mixer drops a channel's effects when the channel ends; this may find none.
        Mix_UnregisterEffect(channel_, &ChannelMeter::Take);
    }
    long Bytes() const { return bytes_.load(); }
    bool Heard() const { return heard_.load(); }

private:
    static void Take(int, void* stream, int len, void* self) {
        auto* me = static_cast<ChannelMeter*>(self);
        me->bytes_ += len;
        const auto* s = static_cast<const Sint16*>(stream);
        for (int i = 0; i < len / 2; ++i)
            if (s[i] != 0) { me->heard_ = true; break; }
    }
    int channel_;
    std::atomic<long> bytes_{0};
    std::atomic<bool> heard_{false};
};

long DeviceBytes(int millis) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    return static_cast<long>(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8) * millis / 1000;
}

constexpr int kLong = 3000;   // outlasts any check made on it
constexpr int kShort = 30;
constexpr int kPausable = 300;

class SdlSoundTest : public ::testing::Test {
protected:
    SdlSoundTest() {
        Write(Cue::betSound, kLong);
        Write(Cue::ChangeSound, kLong);
        Write(Cue::CreditSound, kShort);  // looped
        Write(Cue::Vinciradd, kShort);
        Write(Cue::play1, kLong);
        Write(Cue::play3, kLong);
        Write(Cue::play2, kShort);
        Write(Cue::play4, kShort);
        Write(Cue::play5, kPausable);
        WriteFile(folder.path(), "Settings\\max.pcx", "this is no sound");  // Tryagain
        WriteFile(folder.path(), "Sounds\\06.wav", "RIFF....WAVEbroken");  // Magicsound
        sound = std::make_unique<SdlSound>(errors, paths);
        endings = sound->MediaEnded.Connect([this](Cue cue) {
            ended.push_back(cue);
            endThreads.push_back(QThread::currentThread());
        });
    }
    void Write(Cue cue, int millis) {
        WriteFile(folder.path(), QString::fromUtf8(InfoOf(cue).file.data(), InfoOf(cue).file.size()), MakeWav(millis));
    }
    void SetUp() override {
        sound->StartAudio();
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(sound->AudioAvailable()) << SDL_GetError();
    }
    // The device open and every file asked for decoded, as the worker hands them over.
    bool Settled() { return WaitFor([&] { return !sound->Loading(); }); }
    // Opens a media cue and waits until it is decoded, as a piece that has been open a while.
    bool OpenNow(Cue cue) { return sound->Open(cue) && Settled() && sound->IsOpen(cue); }
    // Plays an effect and waits for its file, read and decoded the first time only.
    void PlayEffectNow(Cue cue) {
        sound->PlayEffect(cue);
        ASSERT_TRUE(Settled());
    }

    QTemporaryDir folder;
    DataPaths paths{{folder.path()}, folder.path()};
    FakeErrorBox errors;
    std::unique_ptr<SdlSound> sound;
    std::vector<Cue> ended;
    std::vector<QThread*> endThreads;
    Connection endings;
};

TEST_F(SdlSoundTest, AnEffectCutsTheOneBeforeAndStopSilencesIt) {
    PlayEffectNow(Cue::betSound);
    EXPECT_EQ(sound->CurrentEffect(), Cue::betSound);
    PlayEffectNow(Cue::ChangeSound);
    EXPECT_EQ(sound->CurrentEffect(), Cue::ChangeSound);
    EXPECT_EQ(Mix_Playing(-1), 1);  // one channel sounds, not two
    sound->StopEffect();
    EXPECT_EQ(sound->CurrentEffect(), std::nullopt);
    EXPECT_EQ(Mix_Playing(0), 0);

    // An effect whose file is missing still takes the channel, and sounds nothing.
    sound->PlayEffect(Cue::betSound);
    PlayEffectNow(Cue::DrawSound);
    EXPECT_EQ(Mix_Playing(0), 0);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(SdlSoundTest, StopEffectLeavesTheMediaPlaying) {
    ASSERT_TRUE(OpenNow(Cue::play1));
    sound->Play(Cue::play1, false);
    PlayEffectNow(Cue::betSound);
    sound->StopEffect();
    EXPECT_TRUE(sound->IsPlaying(Cue::play1));
}

TEST_F(SdlSoundTest, ALoopedEffectGoesOnPastItsLengthAPlainOneEnds) {
    PlayEffectNow(Cue::CreditSound);
    ChannelMeter meter(0);
    ASSERT_TRUE(WaitFor([&] { return meter.Bytes() > 4 * DeviceBytes(kShort); }));
    EXPECT_EQ(sound->CurrentEffect(), Cue::CreditSound);
    EXPECT_EQ(Mix_Playing(0), 1);

    PlayEffectNow(Cue::Vinciradd);  // as short, not looped
    EXPECT_EQ(sound->CurrentEffect(), Cue::Vinciradd);
    EXPECT_TRUE(WaitFor([&] { return !sound->CurrentEffect(); }));
}

TEST_F(SdlSoundTest, MediaMixWithEachOtherAndTheEffect) {
    ASSERT_TRUE(OpenNow(Cue::play1));
    ASSERT_TRUE(OpenNow(Cue::play3));
    sound->Play(Cue::play1, true);
    sound->Play(Cue::play3, true);
    PlayEffectNow(Cue::betSound);
    ChannelMeter effect(0), music(sound->ChannelOf(Cue::play1)), jingle(sound->ChannelOf(Cue::play3));
    EXPECT_NE(sound->ChannelOf(Cue::play1), sound->ChannelOf(Cue::play3));
    ASSERT_TRUE(WaitFor([&] { return effect.Heard() && music.Heard() && jingle.Heard(); }));
    EXPECT_TRUE(sound->IsPlaying(Cue::play1));
    EXPECT_TRUE(sound->IsPlaying(Cue::play3));
    EXPECT_EQ(sound->CurrentEffect(), Cue::betSound);
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_TRUE(ended.empty());
}

TEST_F(SdlSoundTest, TheEndOfAPlayIsNotifiedOnTheGuiThread) {
    ASSERT_TRUE(OpenNow(Cue::play2));
    sound->Play(Cue::play2, true);
    ASSERT_TRUE(WaitFor([&] { return !ended.empty(); }));
    EXPECT_THAT(ended, ElementsAre(Cue::play2));
    EXPECT_THAT(endThreads, ElementsAre(QCoreApplication::instance()->thread()));
    EXPECT_FALSE(sound->IsPlaying(Cue::play2));
    EXPECT_TRUE(sound->IsOpen(Cue::play2));

    // At its end a piece plays again from the beginning, as the music's replay needs.
    sound->Play(Cue::play2, true);
    EXPECT_TRUE(sound->IsPlaying(Cue::play2));
    ASSERT_TRUE(WaitFor([&] { return ended.size() == 2; }));
}

TEST_F(SdlSoundTest, APlayThatAskedForNoNotificationEndsQuietly) {
    ASSERT_TRUE(OpenNow(Cue::play4));
    sound->Play(Cue::play4, false);
    ASSERT_TRUE(WaitFor([&] { return !sound->IsPlaying(Cue::play4); }));
    QCoreApplication::processEvents();  // the mixer has posted whatever it had to post
    EXPECT_TRUE(ended.empty());
}

TEST_F(SdlSoundTest, StopCloseAndReopenAreNeverNotified) {
    for (Cue cue : {Cue::play1, Cue::play3, Cue::play5}) {
        ASSERT_TRUE(OpenNow(cue));
        sound->Play(cue, true);
    }
    sound->Stop(Cue::play1);
    sound->Close(Cue::play3);
    ASSERT_TRUE(sound->Open(Cue::play5));  // over a playing piece
    EXPECT_FALSE(sound->IsPlaying(Cue::play1));
    EXPECT_TRUE(sound->IsOpen(Cue::play1));
    EXPECT_FALSE(sound->IsOpen(Cue::play3));
    EXPECT_FALSE(sound->IsPlaying(Cue::play5));

    // A stopped piece played again at once: the stop's end must not pass for the new play's.
    sound->Play(Cue::play1, true);
    sound->Stop(Cue::play1);
    sound->Play(Cue::play1, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sound->IsPlaying(Cue::play1));

    // Notifications come in order: one that ends later shows the others never came.
    ASSERT_TRUE(OpenNow(Cue::play2));
    sound->Play(Cue::play2, true);
    ASSERT_TRUE(WaitFor([&] { return !ended.empty(); }));
    EXPECT_THAT(ended, ElementsAre(Cue::play2));
}

TEST_F(SdlSoundTest, PauseHoldsThePieceInPlaceAndKeepsItsNotification) {
    ASSERT_TRUE(OpenNow(Cue::play1));
    ASSERT_TRUE(OpenNow(Cue::play5));
    sound->Play(Cue::play5, true);
    ChannelMeter piece(sound->ChannelOf(Cue::play5));
    sound->Pause(Cue::play5);
    ASSERT_TRUE(sound->IsPaused(Cue::play5));
    const long atPause = piece.Bytes();

    // Let more than the whole piece's length go by on another channel.
    sound->Play(Cue::play1, false);
    ChannelMeter clock(sound->ChannelOf(Cue::play1));
    ASSERT_TRUE(WaitFor([&] { return clock.Bytes() > 2 * DeviceBytes(kPausable); }));
    EXPECT_EQ(piece.Bytes(), atPause);
    EXPECT_TRUE(sound->IsPaused(Cue::play5));
    EXPECT_TRUE(ended.empty());

    sound->Pause(Cue::play5);  // resumes
    EXPECT_TRUE(sound->IsPlaying(Cue::play5));
    ASSERT_TRUE(WaitFor([&] { return !ended.empty(); }));
    EXPECT_THAT(ended, ElementsAre(Cue::play5));
    // Resumed, not restarted: the piece was mixed once, give or take the last buffer.
    EXPECT_LE(piece.Bytes(), DeviceBytes(kPausable) + DeviceBytes(100));
}

TEST_F(SdlSoundTest, PlayResumesAPausedPiece) {
    ASSERT_TRUE(OpenNow(Cue::play5));
    sound->Play(Cue::play5, false);
    ChannelMeter piece(sound->ChannelOf(Cue::play5));
    sound->Pause(Cue::play5);
    sound->Play(Cue::play5, true);
    EXPECT_TRUE(sound->IsPlaying(Cue::play5));
    ASSERT_TRUE(WaitFor([&] { return !ended.empty(); }));
    EXPECT_LE(piece.Bytes(), DeviceBytes(kPausable) + DeviceBytes(100));
}

TEST_F(SdlSoundTest, AnEffectThatCannotBePlayedIsSilent) {
    for (Cue cue : {Cue::DrawSound /* missing */, Cue::Tryagain /* not a sound */}) {
        PlayEffectNow(cue);
        EXPECT_EQ(sound->CurrentEffect(), std::nullopt);
    }
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(SdlSoundTest, AMediaFileThatCannotBeOpenedIsReportedByItsPath) {
    for (Cue cue : {Cue::play6 /* missing */, Cue::Magicsound /* broken */}) {
        SCOPED_TRACE(std::string(CueName(cue)));
        errors.shown.clear();
        EXPECT_FALSE(sound->Open(cue));
        ASSERT_EQ(errors.shown.size(), 1u);
        const std::string path = paths.Resolve(InfoOf(cue).file).toStdString();
        EXPECT_NE(errors.shown[0].message.find(path), std::string::npos) << errors.shown[0].message;
        // The mixer's reason follows the path.
        EXPECT_GT(errors.shown[0].message.size(), path.size() + 30) << errors.shown[0].message;
        EXPECT_FALSE(sound->IsOpen(cue));
        sound->Play(cue, true);  // a closed player plays nothing and says nothing more
        EXPECT_FALSE(sound->IsPlaying(cue));
        EXPECT_EQ(errors.shown.size(), 1u);
    }
}

// What stands in place of a sound file is refused before the mixer reads a
// byte, with the reason: a FIFO would block the game in open(), a device or a
// huge file would be read until memory runs out.
TEST_F(SdlSoundTest, OnlyARegularFileOfSaneSizeIsReadAsASound) {
    const std::string sounds = QFile::encodeName(QDir(folder.path()).filePath("Sounds")).toStdString();
    std::filesystem::remove(sounds + "/02.wav");
    ASSERT_EQ(::mkfifo((sounds + "/02.wav").c_str(), 0644), 0) << std::strerror(errno);       // play2
    {
        const std::filesystem::path huge = sounds + "/04.wav";                                  // play5
        std::filesystem::remove(huge);
        std::ofstream(huge.native()).put('R');
        std::filesystem::resize_file(huge, kMaxSoundFileBytes + 1);  // sparse: nothing on disk
    }
    std::filesystem::remove(sounds + "/03.wav");
    std::filesystem::create_symlink("/dev/zero", sounds + "/03.wav");                           // play4
    std::filesystem::create_directories(sounds + "/05.wav");                                   // play6, a folder
    struct Case {
        Cue cue;
        const char* reason;
    };
    const Case cases[] = {
        {Cue::play2, "not a regular file"},
        {Cue::play5, "more than the 64 MB"},
        {Cue::play4, "not a regular file"},
        {Cue::play6, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(CueName(c.cue)));
        errors.shown.clear();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(sound->Open(c.cue));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "refused, not read";
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_NE(errors.shown[0].message.find(c.reason), std::string::npos) << errors.shown[0].message;
        EXPECT_FALSE(sound->IsOpen(c.cue));
    }
    // As effects they are silent, and never block either: a board that reads
    // its effects with a FIFO among them still settles.
    std::filesystem::create_symlink(sounds + "/02.wav", QFile::encodeName(folder.filePath("Settings/luck.dll")).toStdString());
    sound.reset();
    sound = std::make_unique<SdlSound>(errors, paths);
    sound->PlayEffect(Cue::doublesound);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(sound->CurrentEffect(), std::nullopt);
}

TEST_F(SdlSoundTest, AMissingOrUnreadableMediaFileSaysSoWithTheSystemsReason) {
    errors.shown.clear();
    EXPECT_FALSE(sound->Open(Cue::play6));  // missing
    ASSERT_EQ(errors.shown.size(), 1u);
    const std::string& message = errors.shown[0].message;
    EXPECT_NE(message.find("does not exist"), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(ENOENT)), std::string::npos) << message;
    EXPECT_EQ(message.find("Mix_"), std::string::npos) << message;
    EXPECT_EQ(message.find("NULL"), std::string::npos) << message;
}

TEST(SdlSoundCues, EveryCueFileIsAWavBesideTheProgram) {
    const DataPaths paths;
    const QString beside = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    for (const auto& info : kCues) {
        SCOPED_TRACE(std::string(info.name));
        const QString path = paths.Resolve(info.file);
        EXPECT_TRUE(path.startsWith(beside)) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray head = file.read(12);
        EXPECT_TRUE(head.startsWith("RIFF"));
        EXPECT_EQ(head.mid(8, 4), "WAVE");
    }
}

TEST(SdlSoundCues, EveryCuePlaysFromItsFile) {
    const DataPaths paths;
    FakeErrorBox errors;
    SdlSound sound(errors, paths);
    sound.StartAudio();
    const auto settled = [&] { return WaitFor([&] { return !sound.Loading(); }); };
    ASSERT_TRUE(settled());
    ASSERT_TRUE(sound.AudioAvailable());
    for (const auto& info : kCues) {
        SCOPED_TRACE(std::string(info.name));
        if (info.player == Player::Effect) {
            sound.PlayEffect(info.cue);
            ASSERT_TRUE(settled());
            EXPECT_EQ(sound.CurrentEffect(), info.cue);
        } else {
            ASSERT_TRUE(sound.Open(info.cue));
            ASSERT_TRUE(settled());
            sound.Play(info.cue, false);
            EXPECT_TRUE(sound.IsPlaying(info.cue));
            sound.Close(info.cue);
        }
    }
    EXPECT_TRUE(errors.shown.empty());
}

// The warnings Qt is given while work runs.
std::vector<std::string> gWarnings;
std::vector<std::string> WarningsWhile(const std::function<void()>& work) {
    gWarnings.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) gWarnings.push_back(text.toStdString());
    });
    work();
    qInstallMessageHandler(before);
    return gWarnings;
}

// Sets environment variables for one scope, restoring them after.
class ScopedEnv {
public:
    void Set(const char* name, const QByteArray& value) {
        saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, value);
    }
    ~ScopedEnv() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->was ? qputenv(it->name, it->value) : qunsetenv(it->name);
    }

private:
    struct Saved { const char* name; QByteArray value; bool was; };
    std::vector<Saved> saved_;
};

TEST(SdlSoundDevice, APlayedCueReachesTheDeviceAsSound) {
    QTemporaryDir folder;
    const QString out = folder.filePath("out.raw");
    {
        ScopedEnv env;
        env.Set("SDL_AUDIODRIVER", "disk");
        env.Set("SDL_DISKAUDIOFILE", QFile::encodeName(out));
        env.Set("SDL_DISKAUDIODELAY", "0");  // write as fast as it mixes: no real time to wait
        const DataPaths paths;
        FakeErrorBox errors;
        SdlSound sound(errors, paths);
        // Asked for before anything is loaded: it sounds once decoded.
        sound.PlayEffect(Cue::betSound);
        ASSERT_TRUE(WaitFor([&] { return !sound.Loading(); }));
        ASSERT_TRUE(sound.AudioAvailable()) << SDL_GetError();
        ASSERT_TRUE(WaitFor([&] { return !sound.CurrentEffect(); }));
    }
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    ASSERT_GT(raw.size(), 0);
    EXPECT_TRUE(std::any_of(raw.begin(), raw.end(), [](char c) { return c != 0; }));
}

TEST(SdlSoundDevice, WithoutADeviceTheGameGoesOnInSilence) {
    QTemporaryDir folder;
    WriteFile(folder.path(), "Sounds\\07.wav", MakeWav(kShort));
    const DataPaths paths({folder.path()}, folder.path());
    FakeErrorBox errors;
    ScopedEnv env;
    env.Set("SDL_AUDIODRIVER", "no-such-driver");
    SdlSound sound(errors, paths);
    sound.PlayEffect(Cue::betSound);
    const std::vector<std::string> warnings = WarningsWhile([&] { ASSERT_TRUE(WaitFor([&] { return !sound.Loading(); })); });
    EXPECT_FALSE(sound.AudioAvailable());
    // One line, the reason in parentheses only where there is one.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no audio device could be opened"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("()"), std::string::npos) << warnings[0];
    EXPECT_EQ(NoAudioDeviceMessage(""), "Quintavo: no audio device could be opened; playing without sound");
    EXPECT_EQ(NoAudioDeviceMessage("no such driver"),
              "Quintavo: no audio device could be opened (no such driver); playing without sound");
    sound.PlayEffect(Cue::betSound);
    sound.StopEffect();
    EXPECT_EQ(sound.CurrentEffect(), std::nullopt);
    EXPECT_TRUE(sound.Open(Cue::play1));
    ASSERT_TRUE(WaitFor([&] { return !sound.Loading(); }));
    sound.Play(Cue::play1, true);
    sound.Pause(Cue::play1);
    sound.Stop(Cue::play1);
    EXPECT_TRUE(errors.shown.empty());
    // A missing music file is still the one fault worth a message.
    EXPECT_FALSE(sound.Open(Cue::play3));
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_NE(errors.shown[0].message.find("01.wav"), std::string::npos);
}


// ---- limits, refusals and the start at the first cue

using testing::MakeWavFile;
using testing::WavHeader;

constexpr quint32 kMixerBytesPerSecond = 44100 * 2 * 2;

// Sounds that would swell the game: refused from the header, before anything
// is decoded, with one message that says why in the player's words.
TEST_F(SdlSoundTest, AFileThatCannotBeAGameSoundIsRefusedFromItsHeaderAndReportedOnce) {
    struct Case {
        const char* what;
        QByteArray file;
        const char* reason;
    };
    const Case cases[] = {
        {"an empty file", "", "The file is empty"},
        {"an Ogg file", QByteArray("OggS\0\x02", 6) + QByteArray(4000, 'x'), "not a WAV sound"},
        {"A-law at 1 Hz", MakeWavFile({6, 1, 1, 8, 50000}, QByteArray(50000, 'U')), "lasts 13 hours 53 minutes"},
        {"a header claiming more than the limit", MakeWavFile({1, 2, 44100, 16, 181 * kMixerBytesPerSecond}, QByteArray(4096, 'U')),
         "lasts 3 minutes 1 seconds, longer than the 3 minutes"},
        {"MPEG in a WAV", MakeWavFile({0x55, 2, 44100, 0, 4096}, QByteArray(4096, 'U')), "WAV encoding 85"},
        {"no data", QByteArray("RIFF\x04\0\0\0WAVE", 12), "ends before its format or its data"},
    };
    const QString path = QDir(folder.path()).filePath("Sounds/05.wav");  // play6
    const std::size_t held = sound->HeldBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(folder.path(), "Sounds\\05.wav", c.file);
        errors.shown.clear();
        EXPECT_FALSE(sound->Open(Cue::play6));
        sound->Play(Cue::play6, true);
        sound->Pause(Cue::play6);
        sound->Stop(Cue::play6);
        EXPECT_FALSE(sound->Loading());  // nothing was handed to the decoder
        ASSERT_EQ(errors.shown.size(), 1u);
        const std::string& message = errors.shown[0].message;
        EXPECT_NE(message.find(QDir::toNativeSeparators(path).toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        for (const char* internal : {"Mix_", "NULL", "()"}) EXPECT_EQ(message.find(internal), std::string::npos) << message;
        EXPECT_FALSE(sound->IsOpen(Cue::play6));
        EXPECT_EQ(sound->HeldBytes(), held);
    }
    // What only the decoder can find comes once it has tried, in the same words.
    WriteFile(folder.path(), "Sounds\\05.wav", MakeWavFile({2, 1, 22050, 4, 64}, QByteArray(64, 'U')));
    errors.shown.clear();
    EXPECT_TRUE(sound->Open(Cue::play6));
    sound->Play(Cue::play6, true);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_NE(errors.shown[0].message.find("is damaged and cannot be decoded"), std::string::npos) << errors.shown[0].message;
    EXPECT_FALSE(sound->IsOpen(Cue::play6));
    EXPECT_EQ(sound->HeldBytes(), held);

    // The limit itself is allowed.
    WriteFile(folder.path(), "Sounds\\05.wav", MakeWavFile({1, 2, 44100, 16, 180 * kMixerBytesPerSecond}, QByteArray(4096, 'U')));
    errors.shown.clear();
    EXPECT_TRUE(sound->Open(Cue::play6));
    sound->Close(Cue::play6);
    EXPECT_TRUE(errors.shown.empty());
}

// The worst files as effects: silent, nothing of them held, and an effect that
// could not be played is not read again for the rest of the run.
TEST(SdlSoundEffects, ARefusedOrBrokenEffectHoldsNothingAndIsNotReadAgain) {
    QTemporaryDir folder;
    const DataPaths paths({folder.path()}, folder.path());
    WriteFile(folder.path(), "Settings\\win.dll", MakeWavFile({6, 1, 1, 8, 50000}, QByteArray(50000, 'U')));  // betSound
    WriteFile(folder.path(), "Settings\\log.dll",                                                           // ChangeSound
              MakeWavFile({1, 1, 8000, 16, 60'000'000}, QByteArray(4096, 'U')));
    WriteFile(folder.path(), "Settings\\max.pcx", "this is no sound");                                        // Tryagain
    // PerdiRadd: MS ADPCM in blocks of one byte, which passes the header and fails in the decoder.
    WriteFile(folder.path(), "Settings\\lost.int", MakeWavFile({2, 1, 22050, 4, 64}, QByteArray(64, 'U')));
    WriteFile(folder.path(), "Settings\\info.dat", MakeWav(1000));                                            // DrawSound, one second
    FakeErrorBox errors;
    SdlSound sound(errors, paths);
    const Cue refused[] = {Cue::betSound, Cue::ChangeSound, Cue::Tryagain, Cue::PerdiRadd};
    for (Cue cue : refused) sound.PlayEffect(cue);  // each read once, at its first play
    ASSERT_TRUE(WaitFor([&] { return !sound.Loading(); }));
    ASSERT_TRUE(sound.AudioAvailable());
    EXPECT_EQ(sound.HeldBytes(), 0u);

    for (int hand = 0; hand < 3; ++hand)
        for (Cue cue : refused) {
            SCOPED_TRACE(std::string(CueName(cue)));
            sound.PlayEffect(cue);
            EXPECT_FALSE(sound.Loading());
            EXPECT_EQ(sound.CurrentEffect(), std::nullopt);
        }
    // Mended on disk, it is still not read: the board settled on it for the run.
    WriteFile(folder.path(), "Settings\\max.pcx", MakeWav(kLong));
    sound.PlayEffect(Cue::Tryagain);
    EXPECT_FALSE(sound.Loading());
    EXPECT_EQ(sound.CurrentEffect(), std::nullopt);
    EXPECT_EQ(sound.HeldBytes(), 0u);

    sound.PlayEffect(Cue::DrawSound);  // the channel itself works
    ASSERT_TRUE(WaitFor([&] { return !sound.Loading(); }));
    EXPECT_EQ(sound.CurrentEffect(), Cue::DrawSound);
    // One second of the one good effect, in the mixer's format: all the board holds.
    EXPECT_NEAR(static_cast<double>(sound.HeldBytes()), kMixerBytesPerSecond, 1024);
    EXPECT_TRUE(errors.shown.empty());
}

// The board is made at start but loads and opens nothing until a cue: calls
// that can only act on something sounding do not count. A listener of the
// ends connected before then still gets the end of the first play.
TEST(SdlSoundStart, NothingIsOpenedBeforeTheFirstCueAndTheEndListenerConnectedBeforeIsKept) {
    QTemporaryDir folder;
    WriteFile(folder.path(), "Sounds\\02.wav", MakeWav(kShort));  // play2
    const DataPaths paths({folder.path()}, folder.path());
    FakeErrorBox errors;
    SdlSound sound(errors, paths);
    std::vector<Cue> ended;
    std::vector<QThread*> threads;
    const Connection endings = sound.MediaEnded.Connect([&](Cue cue) {
        ended.push_back(cue);
        threads.push_back(QThread::currentThread());
    });
    sound.StopEffect();
    sound.Play(Cue::play1, true);
    sound.Pause(Cue::play1);
    sound.Stop(Cue::play1);
    sound.Close(Cue::play1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(sound.Started());
    EXPECT_FALSE(sound.AudioAvailable());
    EXPECT_FALSE(sound.Loading());

    // The first cue starts everything, and returns before anything is decoded.
    ASSERT_TRUE(sound.Open(Cue::play2));
    EXPECT_TRUE(sound.Started());
    EXPECT_TRUE(sound.Loading());
    EXPECT_EQ(sound.HeldBytes(), 0u);
    sound.Play(Cue::play2, true);
    ASSERT_TRUE(WaitFor([&] { return !ended.empty(); }));
    EXPECT_THAT(ended, ElementsAre(Cue::play2));
    EXPECT_THAT(threads, ElementsAre(QCoreApplication::instance()->thread()));
    EXPECT_TRUE(errors.shown.empty());
}

// The library itself stays out of a process until its first cue.
TEST(SdlSoundStart, TheLibraryIsLoadedAtTheFirstCueOnly) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--first-cue"});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(child.readAllStandardOutput(), "before the first cue: not loaded\nafter: loaded\n")
        << child.readAllStandardError().toStdString();
}

// Cues asked for while their files are decoded behave as if the files had
// been there: the last effect asked for sounds, a stop or a close cancels, a
// pause holds the piece.
TEST(SdlSoundStart, CuesAskedForWhileTheirFilesAreDecodedStartWhenReadyUnlessCancelled) {
    QTemporaryDir folder;
    for (const char* file : {"Settings\\win.dll", "Settings\\log.dll", "Sounds\\07.wav", "Sounds\\01.wav", "Sounds\\04.wav"})
        WriteFile(folder.path(), file, MakeWav(kLong));
    WriteFile(folder.path(), "Settings\\sexy.dll", MakeWav(kShort));  // CreditSound, looped
    const DataPaths paths({folder.path()}, folder.path());
    FakeErrorBox errors;
    SdlSound sound(errors, paths);
    sound.PlayEffect(Cue::CreditSound);
    sound.StopEffect();  // a looped effect that started late would never end
    ASSERT_TRUE(sound.Open(Cue::play1));
    sound.Play(Cue::play1, false);
    ASSERT_TRUE(sound.Open(Cue::play3));
    sound.Play(Cue::play3, true);
    sound.Close(Cue::play3);
    ASSERT_TRUE(sound.Open(Cue::play5));
    sound.Play(Cue::play5, true);
    sound.Pause(Cue::play5);
    ASSERT_TRUE(WaitFor([&] { return !sound.Loading(); }));
    ASSERT_TRUE(sound.AudioAvailable());
    EXPECT_EQ(sound.CurrentEffect(), std::nullopt);
    EXPECT_TRUE(sound.IsPlaying(Cue::play1));
    EXPECT_FALSE(sound.IsOpen(Cue::play3));
    EXPECT_TRUE(sound.IsPaused(Cue::play5));
}

TEST(SdlSoundStart, OfTwoEffectsAskedForBeforeTheyAreReadyTheSecondSounds) {
    QTemporaryDir folder;
    WriteFile(folder.path(), "Settings\\win.dll", MakeWav(kLong));
    WriteFile(folder.path(), "Settings\\log.dll", MakeWav(kLong));
    const DataPaths paths({folder.path()}, folder.path());
    FakeErrorBox errors;
    SdlSound sound(errors, paths);
    sound.PlayEffect(Cue::betSound);
    sound.PlayEffect(Cue::ChangeSound);
    ASSERT_TRUE(WaitFor([&] { return !sound.Loading(); }));
    EXPECT_EQ(sound.CurrentEffect(), Cue::ChangeSound);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace quintavo
