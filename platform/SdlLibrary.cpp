// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL and SDL_mixer functions the game calls, each passing the call on to
// the library, which is opened on first use. The program is linked against
// these instead of the libraries themselves. A function the game starts to
// use must be added here: the link fails until it is.
#include "platform/SdlLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <sys/mman.h>

#include <atomic>
#include <string>

namespace quintavo {
namespace {

struct Library {
    void* handle = nullptr;
    std::string error;
};

std::atomic<bool> gLoaded{false};

// The mixer brings codec libraries whose constructors (GLib's) end the whole
// process when they cannot allocate, so under a tight limit on memory the
// game stays silent rather than load them: it asks for this much address
// space first (the libraries take about 30 MB, a thread's first heap 64 MB).
constexpr std::size_t kRoomToLoad = std::size_t{128} << 20;

bool RoomToLoad() {
    void* room = mmap(nullptr, kRoomToLoad, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return false;
    munmap(room, kRoomToLoad);
    return true;
}

const Library& Loaded() {
    static const Library library = [] {
        Library l;
        if (!RoomToLoad()) {
            l.error = "the sound library could not be loaded: not enough memory";
            return l;
        }
        l.handle = dlopen(QUINTAVO_SDL_MIXER_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!l.handle) {
            const char* why = dlerror();
            l.error = std::string("the sound library could not be loaded: ") + (why ? why : QUINTAVO_SDL_MIXER_SONAME);
        }
        gLoaded = l.handle != nullptr;
        return l;
    }();
    return library;
}

// The library's own function (SDL's too: they are found through the mixer's
// dependencies), or null when the library is missing.
void* Symbol(const char* name) {
    const Library& library = Loaded();
    return library.handle ? dlsym(library.handle, name) : nullptr;
}

}  // namespace

bool SdlMixerLoaded() { return gLoaded.load(); }

}  // namespace quintavo

using quintavo::Symbol;

#define QUINTAVO_PASS_ON(ret, name, params, args, failed)                                  \
    extern "C" ret SDLCALL name params {                                                   \
        static const auto real = reinterpret_cast<ret(SDLCALL*) params>(Symbol(#name)); \
        if (!real) return failed;                                                          \
        return real args;                                                                  \
    }
#define QUINTAVO_PASS_ON_VOID(name, params, args)                                           \
    extern "C" void SDLCALL name params {                                                   \
        static const auto real = reinterpret_cast<void(SDLCALL*) params>(Symbol(#name)); \
        if (real) real args;                                                                \
    }

extern "C" const char* SDLCALL SDL_GetError(void) {
    static const auto real = reinterpret_cast<const char*(SDLCALL*)(void)>(Symbol("SDL_GetError"));
    return real ? real() : quintavo::Loaded().error.c_str();
}

QUINTAVO_PASS_ON(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value), SDL_FALSE)
QUINTAVO_PASS_ON(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
QUINTAVO_PASS_ON_VOID(SDL_QuitSubSystem, (Uint32 flags), (flags))

QUINTAVO_PASS_ON(int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize),
                 (frequency, format, channels, chunksize), -1)
QUINTAVO_PASS_ON_VOID(Mix_CloseAudio, (void), ())
QUINTAVO_PASS_ON(int, Mix_QuerySpec, (int* frequency, Uint16* format, int* channels), (frequency, format, channels), 0)
QUINTAVO_PASS_ON(int, Mix_AllocateChannels, (int numchans), (numchans), 0)
QUINTAVO_PASS_ON(int, Mix_ReserveChannels, (int num), (num), 0)
QUINTAVO_PASS_ON_VOID(Mix_ChannelFinished, (void (SDLCALL* channel_finished)(int channel)), (channel_finished))
QUINTAVO_PASS_ON(SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size), nullptr)
QUINTAVO_PASS_ON(Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)
QUINTAVO_PASS_ON_VOID(Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))
QUINTAVO_PASS_ON(int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops), -1)
QUINTAVO_PASS_ON(int, Mix_HaltChannel, (int channel), (channel), 0)
QUINTAVO_PASS_ON(int, Mix_Playing, (int channel), (channel), 0)
QUINTAVO_PASS_ON(int, Mix_Paused, (int channel), (channel), 0)
QUINTAVO_PASS_ON_VOID(Mix_Pause, (int channel), (channel))
QUINTAVO_PASS_ON_VOID(Mix_Resume, (int channel), (channel))
QUINTAVO_PASS_ON(int, Mix_RegisterEffect, (int chan, Mix_EffectFunc_t f, Mix_EffectDone_t d, void* arg),
                 (chan, f, d, arg), 0)
QUINTAVO_PASS_ON(int, Mix_UnregisterEffect, (int channel, Mix_EffectFunc_t f), (channel, f), 0)
