// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QTextLayout;

// A plain text that wraps within a given width, at a word boundary where it can and inside
// a word where it must, and grows in height instead; line feeds in the text start new lines.
// Screen readers read it as a label's text.
class WrappedText : public QLabel
{
    Q_OBJECT

public:
    WrappedText(const QString &text, QWidget *parent);

    // The widest the text may be; a shorter text is as wide as its longest line.
    void setWrapWidth(int width);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Lays the text out in lines of at most `width` pixels; returns the height it takes.
    int layOut(QTextLayout &layout, int width) const;
    int naturalWidth() const;
    void forgetSizes() const;

    int wrapWidth_ = QWIDGETSIZE_MAX;
    // A layout asks for the same sizes many times over: each is laid out once, for the text
    // and the font it was laid out in.
    mutable QString measuredText_;
    mutable int naturalWidth_ = -1;
    mutable int heightWidth_ = -1; // the width of the last height asked for
    mutable int height_ = 0;
};
