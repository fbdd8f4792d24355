/*
 * Mixes colours from random channels, with one generator shared by all calls.
 */
#include "toolkit/view/ColorRandom.h"

#include <QColor>

#include <chrono>
#include <random>

namespace ColorRandom {

QColor randomColor()
{
    // Seeded once from the time of the first use.
    static std::minstd_rand generator(
        unsigned(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<long> number(0, 2147483647L);
    // Dividing by the upper bound maps the range onto 0.0 to 1.0.
    auto channel = [&] { return float(double(number(generator)) / 2147483647.0); };
    // Separate statements fix the order of the draws, which function arguments would not.
    const float red = channel();
    const float green = channel();
    const float blue = channel();
    return QColor::fromRgbF(red, green, blue, 0.8f);
}

} // namespace ColorRandom
