#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Service.hpp"

namespace zorvanta {

/// Names one playing of an effect. Stopping one that has ended, or `none`, does nothing.
enum class SoundHandle : std::uint64_t { none };

/// Music and effects. Without a sound device all of it works, silently.
class Audio : public Service<Audio> {
public:
    Audio();
    ~Audio();

    /// Plays in a loop, in place of the music before.
    void playMusic(const std::string& path);
    void stopMusic();
    void preloadMusic(const std::string& path);

    SoundHandle playEffect(const std::string& path);
    SoundHandle loopEffect(const std::string& path);
    void stopEffect(SoundHandle handle);
    void stopAllEffects();
    void preloadEffect(const std::string& path);
    /// Frees the decoded effects that are not playing.
    void releaseIdleEffects();

    /// From 0 to 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const;
    float effectsVolume() const;
    /// Holds all sound, as while the game is in the background.
    void setSuspended(bool suspended);

    std::optional<std::string> music() const;
    /// The paths of the looped effects that have not been stopped.
    std::vector<std::string> loops() const;
    /// The paths of the effects started since the last call (the newest thousand).
    std::vector<std::string> takeStartedEffects();
};

inline Audio& audio() { return Audio::current(); }

}  // namespace zorvanta
