#include "app/platform/SdlSound.h"

#include <QMetaObject>
#include <QtGlobal>

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>

#include "app/platform/DataPaths.h"
#include "app/platform/ErrorBox.h"
#include "app/platform/SoundCues.h"

namespace quintavo {
namespace {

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

struct SoundFile {
    QByteArray bytes;
    QString error;  // empty when read
};

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The whole file, or why it cannot be had.
SoundFile ReadSoundFile(const std::filesystem::path& path) {
    SoundFile out;
    // Without O_NONBLOCK the open of a FIFO waits for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        out.error = error == ENOENT ? QStringLiteral("The file does not exist (%1).").arg(SystemError(error))
                                    : QStringLiteral("The file cannot be read: %1.").arg(SystemError(error));
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.error = QStringLiteral("The file cannot be read: %1.").arg(SystemError(errno));
    } else if (!S_ISREG(st.st_mode)) {
        out.error = QStringLiteral("It is not a regular file, so it cannot be a sound.");
    } else if (st.st_size > kMaxSoundFileBytes) {
        out.error = QStringLiteral("The file is %1 bytes long, more than the %2 MB a sound of the game may have.")
                        .arg(static_cast<qint64>(st.st_size))
                        .arg(kMaxSoundFileBytes / (1024 * 1024));
    } else {
        out.bytes.resize(static_cast<qsizetype>(st.st_size));
        qsizetype done = 0;
        while (done < out.bytes.size()) {
            const ssize_t n = ::read(fd, out.bytes.data() + done, static_cast<size_t>(out.bytes.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.error = QStringLiteral("The file cannot be read: %1.").arg(SystemError(errno));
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

// Decodes a sound read by ReadSoundFile; the mixer's reason on failure.
Mix_Chunk* Decode(const QByteArray& bytes, QString* reason) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size())), 1);
    if (!chunk && reason) *reason = QString::fromUtf8(Mix_GetError());
    return chunk;
}

}  // namespace

struct SdlSound::Impl {
    enum class State { Closed, Ready, Playing };  // Ready: the next play starts at the beginning
    struct Media {
        Cue cue{};
        int channel = 0;
        QString path;  // as shown
        Mix_Chunk* chunk = nullptr;
        State state = State::Closed;
        bool notify = false;
        bool openWithoutDevice = false;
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

    ErrorBox& errors;
    const DataPaths& paths;
    bool audio = false;
    bool sdlStarted = false;
    std::map<Cue, Mix_Chunk*> effects;
    std::optional<Cue> effectCue;
    std::array<Media, kMediaCount> media{};
    EndHandler onEnd;
};

SdlSound::SdlSound(ErrorBox& errors, const DataPaths& paths) : impl_(std::make_unique<Impl>(errors, paths)) {
    SdlSound* expected = nullptr;
    const bool alone = gLive.compare_exchange_strong(expected, this);
    Q_ASSERT_X(alone, "SdlSound", "one sound board at a time");

    int i = 0;
    for (const auto& info : kCues) {
        if (info.player != Player::Media) continue;
        auto& m = impl_->media[static_cast<std::size_t>(i)];
        m.cue = info.cue;
        m.channel = 1 + i;
        ++i;
    }

    if (!alone) return;  // a second board stays silent rather than steal the device
    // Ctrl+C and the window system's quit belong to Qt, not to SDL's event queue.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    impl_->sdlStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (impl_->sdlStarted && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        impl_->audio = true;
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
        // No sound device is no reason to stop the game: it goes on in silence.
        qWarning("Quintavo: no audio device (%s); playing without sound", SDL_GetError());
    }
}

SdlSound::~SdlSound() {
    if (impl_->audio) {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        for (auto& m : impl_->media)
            if (m.chunk) Mix_FreeChunk(m.chunk);
        for (auto& [cue, chunk] : impl_->effects) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (impl_->sdlStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SdlSound* self = this;
    gLive.compare_exchange_strong(self, nullptr);
}

bool SdlSound::AudioAvailable() const { return impl_->audio; }

void SdlSound::PlayEffect(Cue cue) {
    const CueInfo& info = InfoOf(cue);
    Q_ASSERT(info.player == Player::Effect);
    if (!impl_->audio) return;
    // The new cue takes the one channel even when its own file is missing.
    Mix_HaltChannel(kEffectChannel);
    impl_->effectCue.reset();
    auto found = impl_->effects.find(cue);
    if (found == impl_->effects.end()) {
        const SoundFile file = ReadSoundFile(impl_->paths.ResolveNative(info.file));
        Mix_Chunk* chunk = file.error.isEmpty() ? Decode(file.bytes, nullptr) : nullptr;
        if (!chunk) return;  // missing or unreadable: silent, and tried again next time
        found = impl_->effects.emplace(cue, chunk).first;
    }
    if (Mix_PlayChannel(kEffectChannel, found->second, info.looped ? -1 : 0) == kEffectChannel)
        impl_->effectCue = cue;
}

void SdlSound::StopEffect() {
    if (impl_->audio) Mix_HaltChannel(kEffectChannel);
    impl_->effectCue.reset();
}

std::optional<Cue> SdlSound::CurrentEffect() const {
    if (!impl_->audio || !Mix_Playing(kEffectChannel)) return std::nullopt;
    return impl_->effectCue;
}

bool SdlSound::Open(Cue media) {
    Impl::Media* m = impl_->MediaOf(media);
    Q_ASSERT(m);
    if (!m) return false;
    Close(media);
    const std::filesystem::path path = impl_->paths.ResolveNative(InfoOf(media).file);
    m->path = DataPaths::Shown(path);
    // Without a device the game is silent anyway, but a file that cannot be
    // read is still the fault worth telling.
    const SoundFile file = ReadSoundFile(path);
    QString reason = file.error;
    if (reason.isEmpty() && impl_->audio) m->chunk = Decode(file.bytes, &reason);
    if (!reason.isEmpty()) {
        impl_->errors.ShowError("Quintavo", QStringLiteral("The sound file %1 cannot be opened.\n%2")
                                                .arg(m->path, reason)
                                                .toStdString());
        return false;
    }
    m->state = Impl::State::Ready;
    m->notify = false;
    return true;
}

void SdlSound::Play(Cue media, bool notify) {
    Impl::Media* m = impl_->MediaOf(media);
    if (!m || m->state == Impl::State::Closed) return;
    m->notify = notify;
    if (!impl_->audio) return;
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
    if (!m || !impl_->audio || m->state != Impl::State::Playing || !Mix_Playing(m->channel)) return;
    if (Mix_Paused(m->channel))
        Mix_Resume(m->channel);
    else
        Mix_Pause(m->channel);
}

void SdlSound::Stop(Cue media) {
    Impl::Media* m = impl_->MediaOf(media);
    if (!m || m->state == Impl::State::Closed) return;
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
    m->notify = false;
}

void SdlSound::SetEndHandler(EndHandler handler) { impl_->onEnd = std::move(handler); }

void SdlSound::Finished(int channel, unsigned play) {
    if (channel < 1 || channel > kMediaCount) return;
    Impl::Media& m = impl_->media[static_cast<std::size_t>(channel - 1)];
    if (play != gPlayOf[static_cast<std::size_t>(channel)].load() || m.state != Impl::State::Playing) return;
    m.state = Impl::State::Ready;
    if (m.notify && impl_->onEnd) impl_->onEnd(m.cue);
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
