// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/Extended.h"

#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// On x86-64 and i386, long double is the x87 unit's own 80-bit format: there the hardware is
// the reference that the run-time layer's arithmetic is held against, bit for bit. Elsewhere
// the tables of cases alone check it, and the comparisons skip.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
inline constexpr bool kX87IsReference = true;
#else
inline constexpr bool kX87IsReference = false;
#endif

// The same ten bytes: the significand, then sign and exponent. Only where kX87IsReference.
inline long double toX87(const runtime::Extended &number)
{
    if constexpr (!kX87IsReference) {
        std::abort();
    }
    unsigned char bytes[16] = {}; // holds every long double
    const auto signAndExponent =
        static_cast<std::uint16_t>(number.exponent() | (number.negative() ? 0x8000 : 0));
    const std::uint64_t significand = number.significand();
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline runtime::Extended fromX87(long double value)
{
    if constexpr (!kX87IsReference) {
        std::abort();
    }
    unsigned char bytes[16] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    return {(signAndExponent & 0x8000) != 0, static_cast<std::uint16_t>(signAndExponent & 0x7FFF),
            significand};
}
