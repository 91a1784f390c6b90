// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlSound.h"

#include <QCoreApplication>

#include <QMetaObject>
#include <QtEndian>
#include <QtGlobal>

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/DataPaths.h"
#include "interfaces/ErrorBox.h"
#include "interfaces/SoundCues.h"

namespace quintavo {
namespace {

// The sound board's messages, in the game's language.
QString SoundWords(const char* text) { return QCoreApplication::translate("Sound", text); }


constexpr int kEffectChannel = 0;

constexpr int CountMedia() {
    int n = 0;
    for (const auto& info : kCues)
        if (info.player == Player::Media) ++n;
    return n;
}
constexpr int kMediaCount = CountMedia();
constexpr int kChannels = 1 + kMediaCount;

// The mixer's end callback is a plain function on the audio thread: it reaches
// the live instance and each channel's play counter through these atomics only.
std::atomic<SdlSound*> gLive{nullptr};
std::array<std::atomic<unsigned>, kChannels> gPlayOf{};

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The format decoded sound is held in: the device's once open, else the one asked for.
struct MixerFormat {
    long long rate = MIX_DEFAULT_FREQUENCY;
    int channels = 2;
    int bytesPerSample = 2;
};

MixerFormat OpenMixerFormat() {
    MixerFormat out;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0 && rate > 0 && channels > 0) {
        out.rate = rate;
        out.channels = channels;
        out.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    }
    return out;
}

QString Duration(double seconds) {
    const auto whole = static_cast<long long>(seconds + 0.5);
    if (whole >= 3600) return SoundWords(QT_TRANSLATE_NOOP("Sound",
        "%1 hours %2 minutes")).arg(whole / 3600).arg(whole / 60 % 60);
    if (whole >= 60) return SoundWords(QT_TRANSLATE_NOOP("Sound",
        "%1 minutes %2 seconds")).arg(whole / 60).arg(whole % 60);
    return SoundWords(QT_TRANSLATE_NOOP("Sound", "%1 seconds")).arg(whole);
}

// Checks, from the WAV header alone, that the file is a sound the game can
// play and that decoding it stays within the limits; the reason if not.
QString CheckWavHeader(int fd, long long fileBytes, const MixerFormat& mixer) {
    const QString notWav =
        SoundWords(QT_TRANSLATE_NOOP("Sound", "It is not a WAV sound; the game's sounds are WAV files, whatever their extension."));
    if (fileBytes == 0) return SoundWords(QT_TRANSLATE_NOOP("Sound", "The file is empty: it holds no sound."));
    auto readAt = [&](long long at, char* into, std::size_t n) {
        return at >= 0 && at + static_cast<long long>(n) <= fileBytes &&
               ::pread(fd, into, n, static_cast<off_t>(at)) == static_cast<ssize_t>(n);
    };
    char riff[12];
    if (!readAt(0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return notWav;

    const QString damaged = SoundWords(QT_TRANSLATE_NOOP("Sound", "Its WAV header is damaged, so it cannot be played."));
    std::array<char, 40> fmt{};
    bool haveFormat = false;
    unsigned long long dataBytes = 0;
    bool haveData = false;
    long long at = 12;
    for (int chunks = 0; chunks < 1000 && !haveData; ++chunks) {
        char head[8];
        if (!readAt(at, head, sizeof head)) break;
        const quint32 size = qFromLittleEndian<quint32>(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            if (size < 16 || !readAt(at + 8, fmt.data(), std::min<std::size_t>(size, fmt.size()))) return damaged;
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            dataBytes = size;
            haveData = true;
        }
        at += 8 + static_cast<long long>(size) + (size & 1);
    }
    if (!haveFormat || !haveData)
        return SoundWords(QT_TRANSLATE_NOOP("Sound",
            "It holds no sound: the WAV file ends before its format or its data."));

    int tag = qFromLittleEndian<quint16>(fmt.data());
    const int channels = qFromLittleEndian<quint16>(fmt.data() + 2);
    const long long rate = qFromLittleEndian<quint32>(fmt.data() + 4);
    const int blockAlign = qFromLittleEndian<quint16>(fmt.data() + 12);
    const int bits = qFromLittleEndian<quint16>(fmt.data() + 14);
    const int extra = qFromLittleEndian<quint16>(fmt.data() + 16);  // zero where the chunk has none
    if (tag == 0xFFFE) tag = qFromLittleEndian<quint16>(fmt.data() + 24);  // extensible: the real encoding
    if (channels == 0 || rate == 0 || blockAlign == 0) return damaged;

    // What the decoder takes: PCM, IEEE float, A-law, µ-law, MS and IMA ADPCM.
    unsigned long long frames = 0;
    int decodedBytesPerSample = bits > 16 ? 4 : 2;
    switch (tag) {
        case 0x0001: case 0x0003: case 0x0006: case 0x0007:
            frames = dataBytes / static_cast<unsigned>(blockAlign);
            if (tag == 0x0003) decodedBytesPerSample = 4;
            break;
        case 0x0002: case 0x0011: {
            // Each block holds samplesPerBlock frames; without that field, no more than two a byte.
            int perBlock = extra >= 2 ? qFromLittleEndian<quint16>(fmt.data() + 18) : 0;
            if (perBlock == 0) perBlock = blockAlign * 2 / channels + 2;
            frames = (dataBytes + static_cast<unsigned>(blockAlign) - 1) / static_cast<unsigned>(blockAlign) *
                     static_cast<unsigned>(perBlock);
            decodedBytesPerSample = 2;
            break;
        }
        default:
            return SoundWords(QT_TRANSLATE_NOOP("Sound",
                "Its sound is stored in a form the game cannot play (WAV encoding %1).")).arg(tag);
    }
    const double seconds = static_cast<double>(frames) / static_cast<double>(rate);
    const double held = seconds * static_cast<double>(mixer.rate * mixer.channels * mixer.bytesPerSample);
    if (held > static_cast<double>(kMaxDecodedSoundBytes))
        return SoundWords(QT_TRANSLATE_NOOP("Sound", "Its header says it lasts %1, longer than the %2 minutes a sound of the game may last."))
            .arg(Duration(seconds))
            .arg(kMaxSoundSeconds / 60);
    if (static_cast<double>(frames) * channels * decodedBytesPerSample > static_cast<double>(kMaxSoundFileBytes))
        return SoundWords(QT_TRANSLATE_NOOP("Sound",
            "It holds more samples than a sound of the game may have (%1 channels at %2 Hz)."))
            .arg(channels)
            .arg(rate);
    return {};
}

struct SoundFile {
    QByteArray bytes;
    QString error;  // empty when read
};

// Opens the sound file and checks it; with whole, reads it. The reason if it
// cannot be had.
SoundFile ReadSoundFile(const std::filesystem::path& path, const MixerFormat& mixer, bool whole) {
    SoundFile out;
    // Without O_NONBLOCK the open of a FIFO waits for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        out.error = error == ENOENT ? SoundWords(QT_TRANSLATE_NOOP("Sound",
            "The file does not exist (%1).")).arg(SystemError(error))
                                    : SoundWords(QT_TRANSLATE_NOOP("Sound",
                                        "The file cannot be read: %1.")).arg(SystemError(error));
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.error = SoundWords(QT_TRANSLATE_NOOP("Sound", "The file cannot be read: %1.")).arg(SystemError(errno));
    } else if (!S_ISREG(st.st_mode)) {
        out.error = SoundWords(QT_TRANSLATE_NOOP("Sound", "It is not a regular file, so it cannot be a sound."));
    } else if (st.st_size > kMaxSoundFileBytes) {
        out.error = SoundWords(QT_TRANSLATE_NOOP("Sound", "The file is %1 bytes long, more than the %2 MB a sound of the game may have."))
                        .arg(static_cast<qint64>(st.st_size))
                        .arg(kMaxSoundFileBytes / (1024 * 1024));
    } else {
        out.error = CheckWavHeader(fd, st.st_size, mixer);
    }
    if (out.error.isEmpty() && whole) {
        out.bytes.resize(static_cast<qsizetype>(st.st_size));
        qsizetype done = 0;
        while (done < out.bytes.size()) {
            const ssize_t n = ::read(fd, out.bytes.data() + done, static_cast<size_t>(out.bytes.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.error = SoundWords(QT_TRANSLATE_NOOP("Sound",
                    "The file cannot be read: %1.")).arg(SystemError(errno));
                break;
            }
            if (n == 0) break;  // shorter than it was: take what is there
            done += n;
        }
        out.bytes.resize(done);
    }
    ::close(fd);
    if (!out.error.isEmpty()) out.bytes.clear();
    return out;
}

// Decodes a sound read by ReadSoundFile; why not, in the player's words.
Mix_Chunk* Decode(const QByteArray& bytes, QString* reason) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        const QString detail = QString::fromUtf8(SDL_GetError()).trimmed();
        *reason = detail.isEmpty() ? SoundWords(QT_TRANSLATE_NOOP("Sound",
            "Its sound is damaged and cannot be decoded."))
                                   : SoundWords(QT_TRANSLATE_NOOP("Sound",
                                       "Its sound is damaged and cannot be decoded (%1).")).arg(detail);
    }
    return chunk;
}

// A file to read and decode, and what came of it.
struct Job {
    std::uint64_t id = 0;
    std::filesystem::path path;
};
struct Result {
    std::uint64_t id = 0;
    Mix_Chunk* chunk = nullptr;
    QString error;  // empty with no chunk: read, but no device to decode for
};

}  // namespace

std::string NoAudioDeviceMessage(std::string_view reason) {
    std::string line = "Quintavo: no audio device could be opened";
    if (!reason.empty()) line.append(" (").append(reason).append(")");
    return line + "; playing without sound";
}

struct SdlSound::Impl {
    enum class State { Closed, Loading, Ready, Playing };  // Ready: the next play starts at the beginning
    struct Media {
        Cue cue{};
        int channel = 0;
        QString path;  // as shown
        Mix_Chunk* chunk = nullptr;
        State state = State::Closed;
        std::uint64_t job = 0;      // while Loading
        bool wanted = false;        // while Loading: a play waits for the chunk
        bool wantedPaused = false;  // ... and was paused before it came
        bool notify = false;
    };
    struct Effect {
        State state = State::Loading;  // Ready: chunk; Closed: cannot be played, for the run
        Mix_Chunk* chunk = nullptr;
    };

    Impl(ErrorBox& e, const DataPaths& p) : errors(e), paths(p) {}

    Media* MediaOf(Cue cue) {
        for (auto& m : media)
            if (m.cue == cue) return &m;
        return nullptr;
    }
    const Media* MediaOf(Cue cue) const { return const_cast<Impl*>(this)->MediaOf(cue); }

    // Halts a media channel so that its end is not notified: the callback
    // posts the old play's number, which no longer matches.
    void Halt(Media& m) {
        if (audio) Mix_HaltChannel(m.channel);
        ++gPlayOf[static_cast<std::size_t>(m.channel)];
    }

    std::uint64_t Ask(Cue cue) {
        const std::uint64_t id = ++lastJob;
        {
            std::lock_guard lock(mutex);
            jobs.push_back({id, paths.ResolveNative(InfoOf(cue).file)});
        }
        wake.notify_one();
        ++outstanding;
        return id;
    }

    // The worker: the library and the device first, then the files in turn.
    void Work(SdlSound* board) {
        // Ctrl+C and the window system's quit belong to Qt, not to SDL's event queue.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        bool open = false;
        QString reason;
        const bool sdl = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (sdl && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
            open = true;
            Mix_AllocateChannels(kChannels);
            Mix_ReserveChannels(kChannels);  // no channel is ever handed out by the mixer itself
            Mix_ChannelFinished([](int channel) {
                SdlSound* live = gLive.load();
                if (!live || channel <= kEffectChannel || channel >= kChannels) return;
                const unsigned play = gPlayOf[static_cast<std::size_t>(channel)].load();
                // Audio thread (or inside a halt): hand over to the GUI thread, touch nothing else.
                QMetaObject::invokeMethod(live, [live, channel, play] { live->Finished(channel, play); },
                                          Qt::QueuedConnection);
            });
        } else {
            reason = QString::fromUtf8(SDL_GetError()).trimmed();
        }
        const MixerFormat format = open ? OpenMixerFormat() : MixerFormat{};
        {
            std::lock_guard lock(mutex);
            sdlStarted = sdl;
            deviceOpen = open;
            deviceReason = reason;
            deviceKnown = true;
        }
        QMetaObject::invokeMethod(board, [board] { board->Collect(); }, Qt::QueuedConnection);
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return quit || !jobs.empty(); });
                if (quit) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            Result result{job.id, nullptr, {}};
            const SoundFile file = ReadSoundFile(job.path, format, true);
            result.error = file.error;
            if (result.error.isEmpty() && open) result.chunk = Decode(file.bytes, &result.error);
            {
                std::lock_guard lock(mutex);
                results.push_back(result);
            }
            QMetaObject::invokeMethod(board, [board] { board->Collect(); }, Qt::QueuedConnection);
        }
    }

    ErrorBox& errors;
    const DataPaths& paths;
    std::array<Media, kMediaCount> media{};
    std::map<Cue, Effect> effects;
    std::map<std::uint64_t, Cue> effectJobs;
    std::optional<Cue> effectCue;     // sounding on the effect channel
    std::optional<Cue> wantedEffect;  // to sound as soon as its file is decoded
    bool alone = true;    // the one board with the device
    bool started = false;
    bool audio = false;   // GUI thread's view: the device is open
    bool known = false;   // ... and the worker has said whether it is
    std::uint64_t lastJob = 0;
    int outstanding = 0;  // jobs asked for and not collected

    std::thread worker;
    std::mutex mutex;  // guards what follows, shared with the worker
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::vector<Result> results;
    bool quit = false;
    bool sdlStarted = false;
    bool deviceOpen = false;
    bool deviceKnown = false;
    QString deviceReason;
};

SdlSound::SdlSound(ErrorBox& errors, const DataPaths& paths) : impl_(std::make_unique<Impl>(errors, paths)) {
    SdlSound* expected = nullptr;
    const bool alone = gLive.compare_exchange_strong(expected, this);
    Q_ASSERT_X(alone, "SdlSound", "one sound board at a time");
    impl_->alone = alone;
    if (!alone) impl_->started = impl_->known = true;  // a second board stays silent rather than steal the device

    int i = 0;
    for (const auto& info : kCues) {
        if (info.player != Player::Media) continue;
        auto& m = impl_->media[static_cast<std::size_t>(i)];
        m.cue = info.cue;
        m.channel = 1 + i;
        ++i;
    }
}

SdlSound::~SdlSound() {
    if (impl_->worker.joinable()) {
        {
            std::lock_guard lock(impl_->mutex);
            impl_->quit = true;
        }
        impl_->wake.notify_one();
        impl_->worker.join();
    }
    if (impl_->deviceOpen) {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        for (auto& m : impl_->media)
            if (m.chunk) Mix_FreeChunk(m.chunk);
        for (auto& [cue, effect] : impl_->effects)
            if (effect.chunk) Mix_FreeChunk(effect.chunk);
        for (const Result& r : impl_->results)
            if (r.chunk) Mix_FreeChunk(r.chunk);
        Mix_CloseAudio();
    }
    if (impl_->sdlStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SdlSound* self = this;
    gLive.compare_exchange_strong(self, nullptr);
}

void SdlSound::StartAudio() {
    Impl& d = *impl_;
    if (std::exchange(d.started, true)) return;
    try {
        d.worker = std::thread([this] { impl_->Work(this); });
    } catch (const std::system_error&) {
        // The system gives no thread (a limit on memory): silent, as a second board is.
        d.alone = false;
        d.known = true;
        qWarning("%s", NoAudioDeviceMessage("no thread for the sound").c_str());
    }
}

// On the GUI thread: takes in what the worker has done.
void SdlSound::Collect() {
    Impl& d = *impl_;
    std::vector<Result> results;
    bool deviceNews = false;
    QString reason;
    {
        std::lock_guard lock(d.mutex);
        results.swap(d.results);
        if (d.deviceKnown && !d.known) {
            deviceNews = true;
            d.known = true;
            d.audio = d.deviceOpen;
            reason = d.deviceReason;
        }
    }
    // No sound device is no reason to stop the game: it goes on in silence.
    if (deviceNews && !d.audio) qWarning("%s", NoAudioDeviceMessage(reason.toStdString()).c_str());

    for (Result& r : results) {
        --d.outstanding;
        if (auto e = d.effectJobs.find(r.id); e != d.effectJobs.end()) {
            const Cue cue = e->second;
            d.effectJobs.erase(e);
            Impl::Effect& effect = d.effects[cue];
            effect.chunk = r.chunk;
            effect.state = r.chunk ? Impl::State::Ready : Impl::State::Closed;  // silent for the run
            if (d.wantedEffect == cue) {
                d.wantedEffect.reset();
                if (r.chunk && Mix_PlayChannel(kEffectChannel, r.chunk, InfoOf(cue).looped ? -1 : 0) == kEffectChannel)
                    d.effectCue = cue;
            }
            continue;
        }
        Impl::Media* m = nullptr;
        for (auto& candidate : d.media)
            if (candidate.state == Impl::State::Loading && candidate.job == r.id) m = &candidate;
        if (!m) {  // closed or opened again meanwhile
            if (r.chunk) Mix_FreeChunk(r.chunk);
            continue;
        }
        m->job = 0;
        if (!r.error.isEmpty()) {
            m->state = Impl::State::Closed;
            m->wanted = false;
            d.errors.ShowError("Quintavo", SoundWords(QT_TRANSLATE_NOOP("Sound",
                "The sound file %1 cannot be opened.\n%2"))
                                               .arg(m->path, r.error)
                                               .toStdString());
            continue;
        }
        m->chunk = r.chunk;
        m->state = Impl::State::Ready;
        if (std::exchange(m->wanted, false) && d.audio && m->chunk) {
            if (Mix_PlayChannel(m->channel, m->chunk, 0) == m->channel) {
                m->state = Impl::State::Playing;
                if (m->wantedPaused) Mix_Pause(m->channel);
            }
        }
    }
}

bool SdlSound::Started() const { return impl_->started; }
bool SdlSound::Loading() const { return impl_->started && (!impl_->known || impl_->outstanding > 0); }
bool SdlSound::AudioAvailable() const { return impl_->audio; }

std::size_t SdlSound::HeldBytes() const {
    std::size_t held = 0;
    for (const auto& [cue, effect] : impl_->effects)
        if (effect.chunk) held += effect.chunk->alen;
    for (const auto& m : impl_->media)
        if (m.chunk) held += m.chunk->alen;
    return held;
}

void SdlSound::PlayEffect(Cue cue) {
    const CueInfo& info = InfoOf(cue);
    Q_ASSERT(info.player == Player::Effect);
    StartAudio();
    Impl& d = *impl_;
    // The new cue takes the one channel even when its own file is missing.
    StopEffect();
    if (!d.alone) return;  // a second board: silent
    const auto found = d.effects.find(cue);
    if (found == d.effects.end()) {  // its first play: read and decoded once for the run
        d.effects[cue] = {};
        d.effectJobs[d.Ask(cue)] = cue;
        d.wantedEffect = cue;
        return;
    }
    const Impl::Effect& effect = found->second;
    if (effect.state == Impl::State::Loading) {
        d.wantedEffect = cue;
        return;
    }
    if (effect.state != Impl::State::Ready || !d.audio) return;
    if (Mix_PlayChannel(kEffectChannel, effect.chunk, info.looped ? -1 : 0) == kEffectChannel) d.effectCue = cue;
}

void SdlSound::StopEffect() {
    if (impl_->audio) Mix_HaltChannel(kEffectChannel);
    impl_->effectCue.reset();
    impl_->wantedEffect.reset();
}

std::optional<Cue> SdlSound::CurrentEffect() const {
    if (!impl_->audio || !Mix_Playing(kEffectChannel)) return std::nullopt;
    return impl_->effectCue;
}

bool SdlSound::Open(Cue media) {
    Impl::Media* m = impl_->MediaOf(media);
    Q_ASSERT(m);
    if (!m) return false;
    StartAudio();
    Close(media);
    const std::filesystem::path path = impl_->paths.ResolveNative(InfoOf(media).file);
    m->path = DataPaths::Shown(path);
    // What the header tells is told now; the worker reads and decodes the rest.
    // Without a device the game is silent anyway, but a file that cannot be
    // read is still the fault worth telling.
    const MixerFormat format = impl_->audio ? OpenMixerFormat() : MixerFormat{};
    const QString reason = ReadSoundFile(path, format, false).error;
    if (!reason.isEmpty()) {
        impl_->errors.ShowError("Quintavo", SoundWords(QT_TRANSLATE_NOOP("Sound",
            "The sound file %1 cannot be opened.\n%2"))
                                                .arg(m->path, reason)
                                                .toStdString());
        return false;
    }
    m->wanted = m->wantedPaused = m->notify = false;
    if (!impl_->alone) {
        m->state = Impl::State::Ready;
        return true;
    }
    m->state = Impl::State::Loading;
    m->job = impl_->Ask(media);
    return true;
}

void SdlSound::Play(Cue media, bool notify) {
    Impl::Media* m = impl_->MediaOf(media);
    if (!m || m->state == Impl::State::Closed) return;
    m->notify = notify;
    if (m->state == Impl::State::Loading) {
        if (m->wanted) m->wantedPaused = false;  // a paused piece resumes
        m->wanted = true;
        return;
    }
    if (!impl_->audio || !m->chunk) return;
    const int ch = m->channel;
    if (m->state == Impl::State::Playing && Mix_Playing(ch)) {
        if (Mix_Paused(ch)) Mix_Resume(ch);
        return;  // already under way: goes on from where it is
    }
    impl_->Halt(*m);
    m->state = Mix_PlayChannel(ch, m->chunk, 0) == ch ? Impl::State::Playing : Impl::State::Ready;
}

// A pause keeps the play's notification request: only the natural end notifies.
void SdlSound::Pause(Cue media) {
    Impl::Media* m = impl_->MediaOf(media);
    if (!m) return;
    if (m->state == Impl::State::Loading) {
        if (m->wanted) m->wantedPaused = !m->wantedPaused;
        return;
    }
    if (!impl_->audio || m->state != Impl::State::Playing || !Mix_Playing(m->channel)) return;
    if (Mix_Paused(m->channel))
        Mix_Resume(m->channel);
    else
        Mix_Pause(m->channel);
}

void SdlSound::Stop(Cue media) {
    Impl::Media* m = impl_->MediaOf(media);
    if (!m || m->state == Impl::State::Closed) return;
    m->wanted = m->wantedPaused = false;
    if (m->state == Impl::State::Loading) return;
    impl_->Halt(*m);
    m->state = Impl::State::Ready;
}

void SdlSound::Close(Cue media) {
    Impl::Media* m = impl_->MediaOf(media);
    if (!m || m->state == Impl::State::Closed) return;
    impl_->Halt(*m);
    if (m->chunk) Mix_FreeChunk(m->chunk);
    m->chunk = nullptr;
    m->state = Impl::State::Closed;
    m->job = 0;
    m->wanted = m->wantedPaused = m->notify = false;
}

void SdlSound::Finished(int channel, unsigned play) {
    if (channel < 1 || channel > kMediaCount) return;
    Impl::Media& m = impl_->media[static_cast<std::size_t>(channel - 1)];
    if (play != gPlayOf[static_cast<std::size_t>(channel)].load() || m.state != Impl::State::Playing) return;
    m.state = Impl::State::Ready;
    if (m.notify) MediaEnded.Emit(m.cue);
}

bool SdlSound::IsOpen(Cue media) const {
    const Impl::Media* m = impl_->MediaOf(media);
    return m && m->state != Impl::State::Closed;
}

bool SdlSound::IsPlaying(Cue media) const {
    const Impl::Media* m = impl_->MediaOf(media);
    return m && impl_->audio && m->state == Impl::State::Playing && Mix_Playing(m->channel) &&
           !Mix_Paused(m->channel);
}

bool SdlSound::IsPaused(Cue media) const {
    const Impl::Media* m = impl_->MediaOf(media);
    return m && impl_->audio && m->state == Impl::State::Playing && Mix_Playing(m->channel) &&
           Mix_Paused(m->channel);
}

int SdlSound::ChannelOf(Cue media) const {
    const Impl::Media* m = impl_->MediaOf(media);
    return m ? m->channel : -1;
}

}  // namespace quintavo
