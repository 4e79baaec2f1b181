// How far apart two colours on the screen are, as the web's accessibility guidelines measure it.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace fake {

inline double Luminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// From 1, the same, to 21, black on white.
inline double Contrast(QRgb one, QRgb other) {
    const double first = Luminance(one);
    const double second = Luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace fake
