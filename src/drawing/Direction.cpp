// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Direction.h"

#include <array>

namespace drawing {

namespace {

// √½ rounded to 64 bits.
constexpr Real kHalfRoot2 = runtime::Extended(false, 0x3FFE, 0xB504F333F9DE6484);

constexpr std::array<Direction, 8> kOctants{{
    {0, 1},
    {kHalfRoot2, kHalfRoot2},
    {1, 0},
    {kHalfRoot2, -kHalfRoot2},
    {0, -1},
    {-kHalfRoot2, -kHalfRoot2},
    {-1, 0},
    {-kHalfRoot2, kHalfRoot2},
}};

// π / 180 in two parts: the 64 bits nearest to it, and the 64 bits nearest to the rest, so
// that degrees become radians to about the last bit.
constexpr Real kRadiansPerDegree = runtime::Extended(false, 0x3FF9, 0x8EFA351294E9C8AE);
constexpr Real kRadiansPerDegreeRest = runtime::Extended(false, 0x3FB5, 0xEC5F66E9485C4D90);

// Within 45 degrees, π/4 radians, the terms of both series fall below 2^−64 of the sum
// after x^21: ten terms each besides the first.
constexpr int kTerms = 10;

// The factors of the series: sin x = x + x (a1 x² + a2 x⁴ + …), ak = (−1)^k / (2k + 1)!,
// and cos x = 1 + b1 x² + b2 x⁴ + …, bk = (−1)^k / (2k)!.
struct Series
{
    std::array<Real, kTerms> sine;
    std::array<Real, kTerms> cosine;
};

const Series &series()
{
    static const Series factors = [] {
        Series made;
        Real reciprocal = 1; // 1 / n!
        for (int n = 2; n <= 2 * kTerms + 1; ++n) {
            reciprocal = reciprocal / Real(n);
            const Real term = (n / 2) % 2 == 0 ? reciprocal : -reciprocal;
            (n % 2 == 0 ? made.cosine : made.sine)[static_cast<std::size_t>(n / 2 - 1)] = term;
        }
        return made;
    }();
    return factors;
}

// a[0] + y (a[1] + y (a[2] + …)).
Real polynomial(const std::array<Real, kTerms> &factors, const Real &y)
{
    Real sum = factors.back();
    for (auto factor = factors.rbegin() + 1; factor != factors.rend(); ++factor) {
        sum = *factor + y * sum;
    }
    return sum;
}

} // namespace

const Direction &Direction::ofOctant(int octant)
{
    return kOctants[static_cast<std::size_t>(octant)];
}

// The heading is 90 q + rest degrees: the rest is exact, since both lie below 2^64 and the
// heading's last place is a whole power of two no larger than the rest's.
Direction Direction::of(const Real &heading)
{
    const int quarter = heading < 45    ? 0
                        : heading < 135 ? 1
                        : heading < 225 ? 2
                        : heading < 315 ? 3
                                        : 4;
    const Real rest = heading - Real(90 * quarter);
    if (rest.isZero() || rest.magnitude() == Real(45)) {
        const int side = rest.isZero() ? 0 : rest < 0 ? -1 : 1;
        return ofOctant((2 * quarter + side + 8) % 8);
    }
    const Real x = rest * kRadiansPerDegree + rest * kRadiansPerDegreeRest;
    const Real y = x * x;
    const Real sine = x + x * (y * polynomial(series().sine, y));
    const Real cosine = 1 + y * polynomial(series().cosine, y);
    switch (quarter % 4) {
    case 0:
        return {sine, cosine};
    case 1:
        return {cosine, -sine};
    case 2:
        return {-sine, -cosine};
    default:
        return {-cosine, sine};
    }
}

} // namespace drawing
