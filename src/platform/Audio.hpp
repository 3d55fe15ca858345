#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Service.hpp"

namespace zorvanta {

class Mixer;

/// Names one playing of an effect. Stopping one that has ended, or `none`, does nothing.
enum class SoundHandle : std::uint64_t { none };

/// Music and effects. Without a sound device all of it works, silently.
class Audio : public Service<Audio> {
public:
    explicit Audio(bool headless);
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
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    /// Holds all sound, as while the game is in the background.
    void setSuspended(bool suspended);

    std::optional<std::string> music() const { return music_; }
    /// The paths of the looped effects that have not been stopped.
    std::vector<std::string> loops() const;
    /// The paths of the effects started since the last call (the newest thousand).
    std::vector<std::string> takeStartedEffects();

private:
    SoundHandle start(const std::string& path, bool looped);
    /// Opens the device for the first sound. Null if there is no device, or no such file.
    Mixer* mixerFor(const std::string& path);
    void applySettings();

    bool headless_;
    bool hasTriedDevice_ = false;
    std::unique_ptr<Mixer> mixer_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool suspended_ = false;
    std::optional<std::string> music_;
    std::uint64_t effectCount_ = 0;
    std::map<SoundHandle, std::string> loops_;
    std::vector<std::string> started_;
};

inline Audio& audio() { return Audio::current(); }

}  // namespace zorvanta
