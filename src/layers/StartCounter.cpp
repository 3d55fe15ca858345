/*
 * Shows a growing number with its sound for each tick of a countdown. The tick's count indexes
 * both arrays, so it must stay within 0 to 3, or `at` throws.
 */
#include "layers/StartCounter.hpp"

#include "core/Environment.hpp"
#include "engine/Actions.hpp"
#include "layers/SpriteLayer.hpp"
#include "platform/Audio.hpp"

namespace zorvanta {

StartCounter::StartCounter(StartCounterData data) : Counter({.timeCount = 4, .tickStep = 1}), data_(std::move(data)) {
    tickCallback = [this] { showNumber(curTimeCount()); };
}

void StartCounter::showNumber(int index) {
    // A number made in an earlier run is found by its tag and used again.
    Node* number = findChild(index + 1);
    if (number == nullptr) number = &addChild(make<SpriteLayer>(data_.numbersImage.at(index)), 100, index + 1);
    number->setPosition(env().canvasCenter);
    number->setVisible(true);
    audio().playEffect(data_.numbersSound.at(index));
    // The instant return to scale 1 lets a reused number grow from its normal size.
    number->runAction(
        sequence(scaleTo(0.4, iOSValue2(1.2, 1.5)), scaleTo(0.4, iOSValue2(2, 3)), scaleTo(0, 1), hideNode()));
}

Ptr<PlainScene> createCounterTestScene() {
    auto counter = make<StartCounter>();
    counter->openCounter();
    counter->after(5, [&counter = *counter] { counter.openCounter(); });
    return make<PlainScene>(counter);
}

}  // namespace zorvanta
