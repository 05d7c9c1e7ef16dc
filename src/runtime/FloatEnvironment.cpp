// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/FloatEnvironment.h"

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace runtime {

namespace {

// The x87 unit computes long double with the precision its control word sets; the
// conversions are defined for the full 64-bit significand.
void useExtendedPrecision()
{
#if defined(__x86_64__) || defined(__i386__)
    fpu_control_t word;
    _FPU_GETCW(word);
    word = (word & ~_FPU_EXTENDED) | _FPU_EXTENDED;
    _FPU_SETCW(word);
#endif
}

} // namespace

FloatEnvironment::FloatEnvironment(Mode mode)
{
    if (mode == Mode::Conversion) {
        std::feholdexcept(&saved_);
        std::fesetround(FE_TONEAREST);
        useExtendedPrecision();
    } else {
        std::fegetenv(&saved_);
        std::feclearexcept(FE_ALL_EXCEPT);
    }
}

FloatEnvironment::~FloatEnvironment()
{
    std::fesetenv(&saved_);
}

} // namespace runtime
