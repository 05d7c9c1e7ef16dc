// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace drawing {

class DrawingBounds;
class MoveSink;
class PictureWriter;

// Where a picture's moves come from: the walk of a tree, a protocol read from a file
// descriptor, or the drawing window's model of its text. A picture starts with its bounds,
// so a source is gone through twice: measure() first, then replay().
class PictureSource
{
public:
    virtual ~PictureSource() = default;

    // The first pass: the bounds of the whole way, and every error, before anything is
    // written; for `writer`, which says what it needs kept and how long a protocol it takes.
    // Raises runtime::Exception.
    virtual const DrawingBounds &measure(const PictureWriter &writer) = 0;
    // The second pass: every move to `sink`, in order, the walks back too when the writer
    // shows them.
    virtual void replay(MoveSink &sink) = 0;

    // After measure(): whether the way ends where it began.
    virtual bool isBackAtStart() const = 0;
};

} // namespace drawing
