/*
 * Connects a shared mix buffer to an SDL playback device: opening hands SDL a callback, and SDL's
 * audio thread then calls it to copy frames out. The device is created paused and starts only once
 * the buffer has been cleared and marked as having a consumer. Closing takes the device down
 * before the buffer, so the callback cannot meet a missing one. Without a device, opening returns
 * false and the caller can go on.
 */
#include "platform/sdl/AudioOutput.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

namespace {
// About 10 ms a callback at 48 kHz: short enough to add little delay.
constexpr Uint16 DEVICE_FRAMES = 512;
} // namespace

AudioOutput::~AudioOutput() {
    Close();
}

bool AudioOutput::Open() {
    if (!Engine::Exists()) {
        LogError("AudioOutput: no engine to play");
        return false;
    }
    return Open(Engine::Current().System<AudioSystem>().Output());
}

bool AudioOutput::Open(std::shared_ptr<AudioMixBuffer> mix) {
    // Already open: the first mix stays in use and `mix` is dropped.
    if (IsOpen())
        return true;
    if (!mix || mix->channels() != AudioSystem::OUTPUT_CHANNELS) {
        LogError("AudioOutput: the mix must be a stereo buffer");
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            LogWarning(Str("AudioOutput: no audio (", SDL_GetError(), "); the game runs silent"));
            return false;
        }
        // Remembered so that Close shuts down the subsystem only if it was started here.
        startedSubsystem = true;
    }
    SDL_AudioSpec want{};
    want.freq = AudioSystem::OUTPUT_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = AudioSystem::OUTPUT_CHANNELS;
    want.samples = DEVICE_FRAMES;
    want.callback = Pull;
    want.userdata = this;
    // Set before the device exists, because the callback reads through this pointer.
    buffer = std::move(mix);
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our format to the device's.
    SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (opened == 0) {
        LogWarning(Str("AudioOutput: cannot open an audio device (", SDL_GetError(), "); the game runs silent"));
        buffer.reset();
        if (startedSubsystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem = false;
        return false;
    }
    device = opened;
    buffer->Clear();
    buffer->SetConsumerAttached(true);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioOutput::Close() {
    if (device != 0) {
        // Returns once the callback has finished; after it nothing reads.
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    if (buffer) {
        buffer->SetConsumerAttached(false);
        buffer.reset();
    }
    if (startedSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem = false;
    }
}

void AudioOutput::Pull(void* self, std::uint8_t* stream, int bytes) {
    auto* output = static_cast<AudioOutput*>(self);
    // SDL counts bytes while Read takes frames: 512 stereo float frames are 4096 bytes, and 4096 /
    // 8 gives 512 back.
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioSystem::OUTPUT_CHANNELS);
    output->buffer->Read(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine
