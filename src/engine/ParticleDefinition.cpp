/*
 * Reads a particle file into the values an emitter draws from. load() first fetches the pictures
 * through the shared texture cache and gives up with an empty definition if none is found, then
 * reads colours and numbers. Varied::draw() later picks one value per particle.
 */
#include "engine/ParticleDefinition.hpp"

#include <cstdlib>

#include "engine/Stage.hpp"
#include "platform/Files.hpp"
#include "platform/PropertyList.hpp"

namespace zorvanta {
namespace {

ParticleDefinition::Varied varied(const Property& value) {
    if (value.items.size() == 2) return {value.items[0].number(), value.items[1].number()};
    return {value.number()};
}

std::vector<std::shared_ptr<Texture>> readPictures(const Property& paths) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const Property& path : paths.items) {
        if (auto texture = textures().addImage(path.text)) pictures.push_back(std::move(texture));
    }
    return pictures;
}

std::vector<Color> readColors(const Property& codes) {
    std::vector<Color> colors;
    for (const Property& code : codes.items) {
        // Six hex digits, red first: ff8000 gives 255, 128, 0. Text that isn't hexadecimal reads
        // as 0, which is black.
        const auto rgb = std::strtoul(code.text.c_str(), nullptr, 16);
        const auto channel = [=](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
        colors.push_back({channel(16), channel(8), channel(0)});
    }
    // Random::pick() needs a list that isn't empty, so a default colour stands in.
    if (colors.empty()) colors.emplace_back();
    return colors;
}

}  // namespace

float ParticleDefinition::Varied::draw(Random& random) const { return middle + random.spread(reach); }

ParticleDefinition ParticleDefinition::load(const std::string& path) {
    constexpr float highestRate = 10000;
    const auto loaded = Property::load(path);
    const Property& file = loaded ? *loaded : Property{};
    auto pictures = readPictures(file["pictures"]);
    // The empty definition has rate and duration 0, so an emitter made from it stops after its
    // first update.
    if (pictures.empty()) {
        files().reportMissing(path);
        return {};
    }
    // Without a duration the emitter is endless, and without a growth particles keep their size.
    // The limit on rate bounds the births one step has to work through.
    return {.pictures = std::move(pictures),
            .colors = readColors(file["colors"]),
            .rate = std::clamp(file["rate"].number(), 0.F, highestRate),
            .duration = file["duration"].number(-1),
            .life = varied(file["life"]),
            .x = varied(file["x"]),
            .y = varied(file["y"]),
            .angle = varied(file["angle"]),
            .speed = varied(file["speed"]),
            .size = varied(file["size"]),
            .turn = varied(file["turn"]),
            .spin = varied(file["spin"]),
            .growth = file["growth"].number(1),
            .gravity = file["gravity"].number(),
            .drag = file["drag"].number(),
            .additive = file["additive"].number() != 0};
}

}  // namespace zorvanta
