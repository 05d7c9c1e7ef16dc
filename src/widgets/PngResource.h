// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

// A PNG image among the program's resources. Its format is known, so Qt neither probes its
// image plugins nor asks the MIME database for it.
QPixmap pngResource(const QString &path);
