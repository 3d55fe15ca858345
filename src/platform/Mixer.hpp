#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/Audio.hpp"
#include "platform/Sdl.hpp"

namespace zorvanta {

/// An open sound device, with the sounds that have been decoded for it. A file that cannot be played is reported as
/// missing.
class Mixer {
public:
    /// Null without a sound device.
    static std::unique_ptr<Mixer> open(bool headless);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void playMusic(const std::string& path);
    void stopMusic();

    void preload(const std::string& path) { effect(path); }
    /// When every channel is busy, the oldest effect that is not a loop gives way.
    void play(const std::string& path, SoundHandle handle, bool looped);
    void stop(SoundHandle handle);
    void stopAll();
    void releaseIdle();

    void setVolumes(float music, float effects);
    void setPaused(bool paused);

private:
    static constexpr int channelCount = 32;

    struct Channel {
        SoundHandle handle = SoundHandle::none;
        bool looped = false;
    };

    Mixer() = default;
    Mix_Chunk* effect(const std::string& path);
    int freeChannel() const;

    std::string musicData_;  ///< decoded bit by bit while it plays
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::array<Channel, channelCount> channels_;
};

}  // namespace zorvanta
