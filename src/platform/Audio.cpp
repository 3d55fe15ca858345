/*
 * Remembers which music, loops, volumes and suspension the game has asked for, and passes them to
 * a mixer if there is one. The record is kept even when nothing can be heard, so the queries
 * answer the same with or without a device. Sounds reach the mixer through `mixerFor`, which opens
 * it on first need, and `applySettings` brings it in line with the stored volumes and suspension.
 */
#include "platform/Audio.hpp"

#include <utility>

#include "platform/Files.hpp"
#include "platform/Mixer.hpp"

namespace zorvanta {
namespace {

constexpr std::size_t rememberedEffects = 1000;

bool isPresent(const std::string& path) {
    const bool present = files().exists(path);
    if (!present) files().reportMissing(path);
    return present;
}

}  // namespace

Audio::Audio(bool headless) : headless_(headless) {}

// Defined here because the header only declares `Mixer`, and `unique_ptr` needs the whole type to
// delete it.
Audio::~Audio() = default;

void Audio::playMusic(const std::string& path) {
    stopMusic();
    music_ = path;
    if (Mixer* mixer = mixerFor(path)) mixer->playMusic(path);
    // Repeated after the start, so that the suspension is also applied to music begun while it is
    // on.
    applySettings();
}

void Audio::stopMusic() {
    music_.reset();
    if (mixer_) mixer_->stopMusic();
}

// Music is decoded as it plays, so there is nothing to prepare.
void Audio::preloadMusic(const std::string& path) { isPresent(path); }

SoundHandle Audio::playEffect(const std::string& path) { return start(path, false); }

SoundHandle Audio::loopEffect(const std::string& path) { return start(path, true); }

SoundHandle Audio::start(const std::string& path, bool looped) {
    // Counting up before use makes the first handle 1, so no effect gets 0, which is `none`.
    const SoundHandle handle{++effectCount_};
    // At the limit the oldest path makes room: the 1001st start drops the first.
    if (started_.size() == rememberedEffects) started_.erase(started_.begin());
    started_.push_back(path);
    if (looped) loops_[handle] = path;
    if (Mixer* mixer = mixerFor(path)) mixer->play(path, handle, looped);
    if (suspended_) applySettings();
    return handle;
}

void Audio::stopEffect(SoundHandle handle) {
    loops_.erase(handle);
    if (mixer_) mixer_->stop(handle);
}

void Audio::stopAllEffects() {
    loops_.clear();
    if (mixer_) mixer_->stopAll();
}

void Audio::preloadEffect(const std::string& path) {
    if (Mixer* mixer = mixerFor(path)) mixer->preload(path);
}

void Audio::releaseIdleEffects() {
    if (mixer_) mixer_->releaseIdle();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.F, 1.F);
    applySettings();
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.F, 1.F);
    applySettings();
}

void Audio::setSuspended(bool suspended) {
    suspended_ = suspended;
    applySettings();
}

// In the order the loops were started, since handles only grow. A path looped twice is listed
// twice.
std::vector<std::string> Audio::loops() const {
    std::vector<std::string> paths;
    paths.reserve(loops_.size());
    for (const auto& [handle, path] : loops_) paths.push_back(path);
    return paths;
}

std::vector<std::string> Audio::takeStartedEffects() { return std::exchange(started_, {}); }

Mixer* Audio::mixerFor(const std::string& path) {
    if (!isPresent(path)) return nullptr;
    // The flag is set before the device is tried, so a failed opening is not repeated for every
    // sound. A missing file returns earlier and does not use up the attempt.
    if (!std::exchange(hasTriedDevice_, true)) {
        mixer_ = Mixer::open(headless_);
        applySettings();
    }
    return mixer_.get();
}

void Audio::applySettings() {
    if (!mixer_) return;
    mixer_->setVolumes(musicVolume_, effectsVolume_);
    mixer_->setPaused(suspended_);
}

}  // namespace zorvanta
