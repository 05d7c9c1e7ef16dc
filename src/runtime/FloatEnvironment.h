// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cfenv>

namespace runtime {

// Saves the caller's floating-point environment (rounding, masks, sticky flags) and puts it
// back when it goes out of scope, on every path, errors included.
class FloatEnvironment
{
public:
    enum class Mode
    {
        // Keep the caller's rounding and masks; only start with clear flags.
        ClearFlags,
        // Round to nearest with a 64-bit significand and every exception masked, as the
        // number conversions need whatever the caller has set.
        Conversion,
    };

    explicit FloatEnvironment(Mode mode);
    ~FloatEnvironment();
    FloatEnvironment(const FloatEnvironment &) = delete;
    FloatEnvironment &operator=(const FloatEnvironment &) = delete;

    bool raised(int exceptions) const { return std::fetestexcept(exceptions) != 0; }

private:
    std::fenv_t saved_;
};

// Forces an 80-bit result to be computed and stored before the next flag test: the compiler
// may otherwise move a pure floating-point operation past a call of fetestexcept.
inline long double settled(long double value)
{
    volatile long double stored = value;
    return stored;
}

} // namespace runtime
