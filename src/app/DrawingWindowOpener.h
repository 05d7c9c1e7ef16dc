// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ProtocolFiles.h"

#include <QObject>
#include <QRect>

#include <memory>

class QAction;
class TMemo;

namespace app {

class DrawingWindow;

// Opens the drawing window of a form's text area: F5 anywhere in the form, and "Zeichnung
// zeigen" in the text area's context menu, which also offers "Protokoll speichern…". The
// form itself gets no control of its own. The window keeps the text area and what stands
// above and left of it (the form's button) in sight where the screen has room. The window is made
// the first time it is asked for and lives as long as the text area. Both save through the same
// ProtocolFiles, so the file dialog opens where the user saved last, from either.
class DrawingWindowOpener : public QObject
{
    Q_OBJECT

public:
    DrawingWindowOpener(QWidget &form, TMemo &memo, char32_t separator);
    ~DrawingWindowOpener() override;

    // Shows the window beside the form, or raises it.
    void open();
    // The window, once it was opened; null before.
    DrawingWindow *window() const { return window_.get(); }

private:
    QAction *addMemoAction(const QString &text, void (DrawingWindowOpener::*handler)());
    QRect keptInSight() const;
    void saveProtocol();

    QWidget &form_;
    TMemo &memo_;
    char32_t separator_;
    ProtocolFiles files_;
    std::unique_ptr<DrawingWindow> window_;
};

} // namespace app
