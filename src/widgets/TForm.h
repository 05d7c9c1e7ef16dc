// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

// A form as its description defines it: the designed position and outer size of the
// window, its font, and the screen it was designed for. After the description is read,
// loaded() applies the font, adapts the layout to this screen and places the window on it
// (at the designed position wherever it fits). The background is the
// button face, and each edit-like control gets a sunken one-pixel frame.
class TForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPoint designedPosition READ designedPosition WRITE setDesignedPosition)
    Q_PROPERTY(QString fontName READ fontName WRITE setFontName)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(int pixelsPerInch READ pixelsPerInch WRITE setPixelsPerInch)
    Q_PROPERTY(int textHeight READ textHeight WRITE setTextHeight)

public:
    explicit TForm(QWidget *parent = nullptr);

    QPoint designedPosition() const { return designedPosition_; }
    void setDesignedPosition(QPoint position) { designedPosition_ = position; }
    QString fontName() const { return fontName_; }
    void setFontName(const QString &name);
    // As in the description: negative for the height of the characters without leading.
    int fontHeight() const { return fontHeight_; }
    void setFontHeight(int height);
    int pixelsPerInch() const { return pixelsPerInch_; }
    void setPixelsPerInch(int pixelsPerInch);
    // The height of the text "0" in the form's font on the screen it was designed for.
    int textHeight() const { return textHeight_; }
    void setTextHeight(int height) { textHeight_ = height; }

protected:
    void loaded();

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyFont();
    void applyDescribedFont();
    void scaleControls(int measuredTextHeight);
    void placeOnScreen();
    void fitOuterSize();
    void focusFirstControl();

    QPoint designedPosition_;
    QSize designedOuterSize_;
    QString fontName_;
    int fontHeight_ = 0;
    int pixelsPerInch_ = 96;
    int textHeight_ = 16;
    bool outerSizeFitted_ = false;
    bool shownBefore_ = false;
};
