// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The segments of the SVG paths of "Mx yLx yLx y" pieces of a drawing, each as "x y x y",
// in the order drawn.
inline QStringList svgSegments(const QString &svg)
{
    using namespace Qt::Literals::StringLiterals;
    static const QRegularExpression path(u"<path d=\"([^\"]*)\""_s);
    QStringList segments;
    for (const QRegularExpressionMatch &match : path.globalMatch(svg)) {
        for (const QString &piece : match.captured(1).split(u'M', Qt::SkipEmptyParts)) {
            const QStringList points = piece.split(u'L');
            for (qsizetype i = 1; i < points.size(); ++i) {
                segments.append(points[i - 1] + u' ' + points[i]);
            }
        }
    }
    return segments;
}
