// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
// The 80-bit arithmetic of the run-time layer gives the x87 unit's results bit for bit, with
// the same signals, for any two operands: a sum, a product, a quotient, the first one's square
// root or its remainder by the second one's low 32 bits, by the last byte; and the same
// conversions to and from double, the first operand's ten bytes or its first eight as one.

#include "FuzzCheck.h"

#include "common/X87Reference.h"

#include "runtime/Extended.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>

static_assert(kX87IsReference, "the fuzz build compares with the x87 unit");

namespace {

using runtime::Extended;
using runtime::FloatSignals;

// Ten bytes as an 80-bit number; the explicit integer bit follows the exponent, as in
// every number the x87 unit computes (other patterns are invalid operands, not numbers).
Extended numberOf(const std::uint8_t *bytes)
{
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const auto exponent = static_cast<std::uint16_t>(signAndExponent & 0x7FFF);
    significand =
        exponent != 0 ? significand | Extended::kIntegerBit : significand & ~Extended::kIntegerBit;
    return {(signAndExponent & 0x8000) != 0, exponent, significand};
}

unsigned hardwareFlags()
{
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    return ((raised & FE_INVALID) != 0 ? FloatSignals::Invalid : 0U) |
           ((raised & FE_DIVBYZERO) != 0 ? FloatSignals::ZeroDivide : 0U) |
           ((raised & FE_OVERFLOW) != 0 ? FloatSignals::Overflow : 0U) |
           ((raised & FE_UNDERFLOW) != 0 ? FloatSignals::Underflow : 0U) |
           ((raised & FE_INEXACT) != 0 ? FloatSignals::Inexact : 0U);
}

// The number rounded to a double, or the bytes' double made an 80-bit number, as the x87
// unit stores and loads them.
void checkConversion(const Extended &number, const std::uint8_t *bytes, bool toDouble)
{
    if (toDouble) {
        volatile long double onX87 = toX87(number);
        const volatile double stored = onX87;
        const double hardware = stored;
        const double ours = number.toDouble();
        fuzzCheck(std::memcmp(&ours, &hardware, sizeof ours) == 0, "the x87 unit's double");
        return;
    }
    double value;
    std::memcpy(&value, bytes, sizeof value);
    volatile double loaded = value;
    const volatile long double widened = loaded;
    const Extended hardware = fromX87(widened);
    const Extended ours = Extended::fromDouble(value);
    fuzzCheck(ours.negative() == hardware.negative() && ours.exponent() == hardware.exponent() &&
                  ours.significand() == hardware.significand(),
              "the x87 unit's 80-bit number of a double");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 21) {
        return 0;
    }
    const Extended a = numberOf(data);
    const Extended b = numberOf(data + 10);
    const int operation = data[20] % 7;
    if (operation >= 5) {
        checkConversion(a, data, operation == 5);
        return 0;
    }
    std::uint32_t divisor;
    std::memcpy(&divisor, data + 10, sizeof divisor);
    divisor = divisor == 0 ? 1 : divisor;

    FloatSignals flags;
    const Extended ours = operation == 0   ? Extended::add(a, b, flags)
                          : operation == 1 ? Extended::multiply(a, b, flags)
                          : operation == 2 ? Extended::divide(a, b, flags)
                          : operation == 3 ? Extended::squareRoot(a, flags)
                                           : Extended::remainder(a, divisor, flags);

    volatile long double x = toX87(a);
    volatile long double y = operation == 4 ? static_cast<long double>(divisor) : toX87(b);
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double result =
        operation == 0   ? x + y
        : operation == 1 ? x * y
        : operation == 2 ? x / y
        : operation == 3 ? std::sqrt(static_cast<long double>(x))
                         : std::fmod(static_cast<long double>(x), static_cast<long double>(y));
    const unsigned raised = hardwareFlags();
    const Extended hardware = fromX87(result);

    fuzzCheck(ours.negative() == hardware.negative() && ours.exponent() == hardware.exponent() &&
                  ours.significand() == hardware.significand(),
              "the same result as the x87 unit");
    fuzzCheck(flags.all() == raised, "the same signals as the x87 unit");
    return 0;
}
