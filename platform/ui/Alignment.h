#pragma once

namespace tg {

// Where content sits in a box: upper, middle or lower, by left, center or right.
enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Fraction across the box: left 0, center 0.5, right 1.
constexpr float HorizontalFraction(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// Fraction down from the top: upper 0, middle 0.5, lower 1.
constexpr float VerticalFraction(Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

} // namespace tg
