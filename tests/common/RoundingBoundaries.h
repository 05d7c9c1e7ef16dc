// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <iterator>

// Start lengths and factors whose trunks lie a few last places of an 80-bit number around
// a rounding boundary of the length text: k + 0.5, where a whole number is shown, and
// d.dd5 × 10^q, where three digits are; or around the boundary of the 18-digit expansion
// that comes first. In pairs on both sides, and on the boundary as written, where the
// 80-bit number lies on one side of it and a wider one would lie on the boundary itself.
// Depth 1 shows the start length, depth 2 also one product of start length and factor.
struct RoundingBoundary
{
    const char *name;
    int depth;
    const char *length;
    const char *factor;
    const char *trunk;  // the length text of the start length
    const char *branch; // and of the product, at depth 2
};

inline constexpr RoundingBoundary kRoundingBoundaries[] = {
    {"2.5", 1, "2.5", "1", "3", ""},
    {"above 2.5's expansion boundary", 1, "2.4999999999999999951", "1", "3", ""},
    {"below 2.5's expansion boundary", 1, "2.4999999999999999949", "1", "2", ""},
    {"on 2.5's expansion boundary", 1, "2.499999999999999995", "1", "3", ""},
    {"on 7.5's expansion boundary", 1, "7.499999999999999995", "1", "7", ""},
    {"-2.5's expansion boundary", 1, "-2.499999999999999995", "1", "-3", ""},
    {"0.5 an 80-bit place below", 1, "0.49999999999999999995", "1", "1", ""},
    {"on 0.5's expansion boundary", 1, "0.4999999999999999995", "1", "1", ""},
    {"below 0.5's expansion boundary", 1, "0.4999999999999999949", "1", "0", ""},
    {"above 999.5's expansion boundary", 1, "999.49999999999999951", "1", "1E3", ""},
    {"below 999.5's expansion boundary", 1, "999.49999999999999949", "1", "999", ""},
    {"on 999.5's expansion boundary", 1, "999.4999999999999995", "1", "1E3", ""},
    {"above 1.235E3", 1, "1234.9999999999999951", "1", "1.24E3", ""},
    {"below 1.235E3", 1, "1234.9999999999999949", "1", "1.23E3", ""},
    {"on 1.235E3", 1, "1234.999999999999995", "1", "1.24E3", ""},
    {"on -1.235E3", 1, "-1234.999999999999995", "1", "-1.24E3", ""},
    {"above 1.005E3", 1, "1004.9999999999999951", "1", "1.01E3", ""},
    {"below 1.005E3", 1, "1004.9999999999999949", "1", "1E3", ""},
    {"above 9.995E3", 1, "9994.9999999999999951", "1", "1E4", ""},
    {"below 9.995E3", 1, "9994.9999999999999949", "1", "9.99E3", ""},
    {"above 1.235E20", 1, "1.2349999999999999951e20", "1", "1.24E20", ""},
    {"below 1.235E20", 1, "1.2349999999999999949e20", "1", "1.23E20", ""},
    {"on 1.235E20", 1, "1.234999999999999995e20", "1", "1.24E20", ""},
    {"product above 2.5's boundary", 2, "5", "0.49999999999999999902", "5", "3"},
    {"product below 2.5's boundary", 2, "5", "0.49999999999999999898", "5", "2"},
    {"product on 2.5's boundary", 2, "5", "0.499999999999999999", "5", "3"},
    {"product on 2.5's boundary, from 2", 2, "2", "1.2499999999999999975", "2", "3"},
    {"product above 1.235E20", 2, "1e20", "1.2349999999999999951", "1E20", "1.24E20"},
    {"product below 1.235E20", 2, "1e20", "1.2349999999999999949", "1E20", "1.23E20"},
    {"product on 1.235E3", 2, "1e3", "1.234999999999999995", "1E3", "1.24E3"},
    {"product of tiny and huge above 2.5", 2, "1e-30", "2.4999999999999999951e30", "0", "3"},
    {"product of tiny and huge below 2.5", 2, "1e-30", "2.4999999999999999949e30", "0", "2"},
    {"product near 7.5", 2, "7", "1.0714285714285714286", "7", "8"},
    {"product of 10^4000 and 10^-3997", 2, "1e4000", "1.2345e-3997", "1E4000", "1.23E3"},
};

// The protocol of a row, one line after the other.
inline QStringList roundingBoundaryProtocol(const RoundingBoundary &row)
{
    using namespace Qt::Literals::StringLiterals;
    const QString trunk = QString::fromLatin1(row.trunk);
    const QString branch = QString::fromLatin1(row.branch);
    if (row.depth == 1) {
        return {u"VW "_s + trunk, u"RW "_s + trunk};
    }
    return {u"VW "_s + trunk,  u"DL 45"_s,        u"VW "_s + branch, u"RW "_s + branch, u"DR 90"_s,
            u"VW "_s + branch, u"RW "_s + branch, u"DL 45"_s,        u"RW "_s + trunk};
}
