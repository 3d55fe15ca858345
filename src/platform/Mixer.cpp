/*
 * Plays one piece of music and up to 32 effects at a time through SDL_mixer. Music is streamed
 * from file data held in memory, while effects are decoded whole and cached by path. `play`
 * fetches the chunk, picks a channel and notes the handle in `channels_`, where `stop` later looks
 * for it. The cache is trimmed by `releaseIdle`, either on request or when a new effect finds it
 * over its limit.
 */
#include "platform/Mixer.hpp"

#include <set>
#include <utility>

#include "platform/Files.hpp"
#include "platform/Log.hpp"

namespace zorvanta {
namespace {

/// The rate of the baked sounds. Keeping to it, whatever the device prefers, spares resampling each one as it loads.
constexpr int sampleRate = 44100;
/// About 46 ms. Most of what quiet play costs is the waking to fill each buffer.
constexpr int bufferSamples = 2048;
/// Decoded, a second of speech takes a sixth of a megabyte.
constexpr std::size_t roomForEffects = 2 << 20;
constexpr int everyChannel = -1;
constexpr int forever = -1;

// A file that could not be loaded leaves a null chunk in the map, which counts as 0 bytes.
std::size_t bytesOf(const auto& effects) {
    std::size_t bytes = 0;
    for (const auto& [path, chunk] : effects) bytes += chunk ? chunk->alen : 0;
    return bytes;
}

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64.
int level(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<Mixer> Mixer::open(bool headless) {
    if (headless) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Closing waits for a few buffers to drain.
    const int samples = headless ? bufferSamples / 8 : bufferSamples;
    // The final 0 allows no change of format: SDL converts for the device, and the mixer keeps the
    // rate and sample type asked for.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, samples, nullptr, 0) != 0) {
        cclog("no sound: %s", SDL_GetError());
        Mix_Quit();
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);
    return std::unique_ptr<Mixer>(new Mixer);
}

// Music and chunks have to be freed while the device is still open. Left to the members' own
// destructors, that would happen after `Mix_CloseAudio`.
Mixer::~Mixer() {
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::playMusic(const std::string& path) {
    // The old music still reads from `musicData_`, so it has to go before that string is replaced.
    stopMusic();
    musicData_ = files().read(path).value_or("");
    if (!musicData_.empty()) music_.reset(Mix_LoadMUS_RW(streamOf(musicData_), 1));
    if (!music_ || Mix_PlayMusic(music_.get(), forever) != 0) files().reportMissing(path);
}

void Mixer::stopMusic() { music_.reset(); }

void Mixer::play(const std::string& path, SoundHandle handle, bool looped) {
    Mix_Chunk* chunk = effect(path);
    if (chunk == nullptr) return;
    const int channel = freeChannel();
    // The entry stays after the effect has ended, until the channel is used again. Halting an idle
    // channel does no harm.
    channels_[channel] = {handle, looped};
    Mix_PlayChannel(channel, chunk, looped ? forever : 0);
}

void Mixer::stop(SoundHandle handle) {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (channels_[channel].handle == handle) Mix_HaltChannel(channel);
    }
}

void Mixer::stopAll() { Mix_HaltChannel(everyChannel); }

void Mixer::releaseIdle() {
    std::set<const Mix_Chunk*> playing;
    for (int channel = 0; channel < channelCount; ++channel) {
        // An idle channel may still point to its last chunk, so only those that play are asked.
        // Paused ones count as playing and keep their chunks.
        if (Mix_Playing(channel) != 0) playing.insert(Mix_GetChunk(channel));
    }
    std::erase_if(effects_, [&](const auto& entry) { return !playing.contains(entry.second.get()); });
}

void Mixer::setVolumes(float music, float effects) {
    Mix_VolumeMusic(level(music));
    Mix_Volume(everyChannel, level(effects));
}

void Mixer::setPaused(bool paused) {
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(everyChannel);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(everyChannel);
    }
}

Mix_Chunk* Mixer::effect(const std::string& path) {
    // The check comes before loading, so the cache can pass the limit by the effect that is loaded
    // next. Trimming first also keeps the new entry out of reach of `releaseIdle`.
    if (!effects_.contains(path) && bytesOf(effects_) > roomForEffects) releaseIdle();
    auto& chunk = effects_[path];
    if (!chunk) {
        const std::string data = files().read(path).value_or("");
        // The chunk is decoded in full here, so `data` may go at the end of the block, unlike
        // `musicData_`.
        if (!data.empty()) chunk.reset(Mix_LoadWAV_RW(streamOf(data), 1));
        if (!chunk) files().reportMissing(path);
    }
    return chunk.get();
}

int Mixer::freeChannel() const {
    if (const int idle = Mix_GroupAvailable(everyChannel); idle >= 0) return idle;
    // False sorts before true, so loops come last, and the lowest handle wins among equals. Of a
    // loop with handle 7 and effects 8 and 9, 8 gives way; if all are loops, the lowest handle
    // does.
    const auto oldest = std::ranges::min_element(
        channels_, {}, [](Channel channel) { return std::pair(channel.looped, channel.handle); });
    return static_cast<int>(oldest - channels_.begin());
}

}  // namespace zorvanta
