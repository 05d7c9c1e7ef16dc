// SPDX-FileCopyrightText: 2026 Die Entwickler von baumprotokoll
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TSpinEditAccessible.h"

#include "widgets/SpinStepAccessible.h"
#include "widgets/TSpinButton.h"
#include "widgets/TSpinEdit.h"

#include <QFontMetrics>

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Presents a spin field to screen readers as a widget, a value, a text and an editable text at
// once. create() makes the object for a field, and its constructor registers one child interface
// for each half of the field's button, whose ids are held until the destructor drops them. Neither
// text nor value is stored here: calls read and write the field itself, so they meet its present
// state. Offsets from callers pass through bounded() before they touch the text, and replaceText()
// does the work of inserting and deleting too.
TSpinButton &buttonOf(const TSpinEdit &spinEdit)
{
    // Relies on the TSpinButton that the TSpinEdit constructor creates: the result is
    // dereferenced, so the field must have one as a direct child.
    return *spinEdit.findChild<TSpinButton *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

TSpinEditAccessible::TSpinEditAccessible(TSpinEdit *spinEdit)
    : QAccessibleWidget(spinEdit, QAccessible::SpinBox),
      buttons_{QAccessible::registerAccessibleInterface(
                   new SpinStepAccessible(buttonOf(*spinEdit), TSpinButton::Half::Up)),
               QAccessible::registerAccessibleInterface(
                   new SpinStepAccessible(buttonOf(*spinEdit), TSpinButton::Half::Down))}
{}

// The two child interfaces were registered by this object, so they must leave QAccessible's
// registry with it.
TSpinEditAccessible::~TSpinEditAccessible()
{
    for (const QAccessible::Id id : buttons_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

int TSpinEditAccessible::childCount() const
{
    return 2;
}

QAccessibleInterface *TSpinEditAccessible::child(int index) const
{
    // The index check comes first because it guards the array: -1 or 2 gives null instead of
    // reading past buttons_.
    return index == 0 || index == 1 ? QAccessible::accessibleInterface(buttons_[index]) : nullptr;
}

int TSpinEditAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (int index = 0; index < 2; ++index) {
        if (QAccessible::accessibleInterface(buttons_[index]) == child) {
            return index;
        }
    }
    // No child of this field, which is also the answer for a null pointer while both buttons are
    // registered.
    return -1;
}

QAccessibleInterface *TSpinEditAccessible::childAt(int x, int y) const
{
    for (int index = 0; index < 2; ++index) {
        QAccessibleInterface *button = child(index);
        if (button->rect().contains(x, y)) {
            return button;
        }
    }
    // Over the text part there is no child; the point belongs to the field itself.
    return nullptr;
}

QAccessibleInterface *TSpinEditAccessible::create(const QString &className, QObject *object)
{
    auto *spinEdit = qobject_cast<TSpinEdit *>(object);
    // QAccessible asks again with the name of each base class, so a class derived from TSpinEdit
    // gets here in the end. Null leaves the object to other factories.
    if (className == u"TSpinEdit"_s && spinEdit != nullptr) {
        return new TSpinEditAccessible(spinEdit);
    }
    return nullptr;
}

TSpinEdit *TSpinEditAccessible::spinEdit() const
{
    return static_cast<TSpinEdit *>(widget());
}

void *TSpinEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result is a void pointer, so the caller can't adjust it: each cast has to pick the
    // matching base subobject here, since the bases lie at different addresses.
    switch (type) {
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface *>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface *>(this);
    default:
        return QAccessibleWidget::interface_cast(type);
    }
}

QAccessible::State TSpinEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !spinEdit()->isReadOnly();
    state.readOnly = spinEdit()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString TSpinEditAccessible::text(QAccessible::Text type) const
{
    // The value as text is what stands in the field, even "007" or nothing at all, while
    // currentValue() gives the number read from it.
    return type == QAccessible::Value ? spinEdit()->text() : QAccessibleWidget::text(type);
}

QVariant TSpinEditAccessible::currentValue() const
{
    return spinEdit()->Value();
}

void TSpinEditAccessible::setCurrentValue(const QVariant &value)
{
    // A value that can't be converted counts as 0. setValue() then clamps: with bounds 1 and 100,
    // 150 writes "100" and 0 writes "1".
    spinEdit()->setValue(value.toInt());
}

// Equal bounds clamp nothing: then the field takes the whole 32-bit range.
QVariant TSpinEditAccessible::maximumValue() const
{
    const TSpinEdit *field = spinEdit();
    return field->MinValue() == field->MaxValue() ? std::numeric_limits<std::int32_t>::max()
                                                  : field->MaxValue();
}

QVariant TSpinEditAccessible::minimumValue() const
{
    const TSpinEdit *field = spinEdit();
    return field->MinValue() == field->MaxValue() ? std::numeric_limits<std::int32_t>::min()
                                                  : field->MinValue();
}

QVariant TSpinEditAccessible::minimumStepSize() const
{
    return spinEdit()->Increment();
}

int TSpinEditAccessible::bounded(int offset) const
{
    // The length itself is allowed, as the place behind the last character: in "42", -1 becomes 0,
    // 2 stays and 9 becomes 2.
    return std::clamp(offset, 0, characterCount());
}

void TSpinEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const TSpinEdit *field = spinEdit();
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && field->hasSelectedText()) {
        *startOffset = field->selectionStart();
        *endOffset = field->selectionEnd();
    }
}

int TSpinEditAccessible::selectionCount() const
{
    return spinEdit()->hasSelectedText() ? 1 : 0;
}

// An edit field has one selection at most: a new one takes its place.
void TSpinEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TSpinEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        spinEdit()->deselect();
    }
}

void TSpinEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        const int start = bounded(startOffset);
        // The field wants a start and a length, not an end: offsets 1 and 3 in "12345" give length
        // 2 and select "23".
        spinEdit()->setSelection(start, bounded(endOffset) - start);
    }
}

int TSpinEditAccessible::cursorPosition() const
{
    return spinEdit()->cursorPosition();
}

void TSpinEditAccessible::setCursorPosition(int position)
{
    spinEdit()->setCursorPosition(bounded(position));
}

QString TSpinEditAccessible::text(int startOffset, int endOffset) const
{
    const int start = bounded(startOffset);
    return spinEdit()->text().mid(start, bounded(endOffset) - start);
}

int TSpinEditAccessible::characterCount() const
{
    return static_cast<int>(spinEdit()->text().size());
}

// Where a character stands while the text starts at the field's left edge, as it does while
// it fits into the field.
QRect TSpinEditAccessible::characterRect(int offset) const
{
    const TSpinEdit *field = spinEdit();
    const QFontMetrics metrics(field->font());
    const QString text = field->text();
    const int start = bounded(offset);
    const int left = field->contentsRect().left() + field->textMargins().left() +
                     metrics.horizontalAdvance(text.left(start));
    // Behind the last character there is nothing to measure, so the rectangle has no width but
    // still marks the place.
    const int width = start < text.size() ? metrics.horizontalAdvance(text.at(start)) : 0;
    const QRect local(left, (field->height() - metrics.height()) / 2, width, metrics.height());
    // Accessibility interfaces speak in screen coordinates, the calculation above in the field's
    // own.
    return QRect(field->mapToGlobal(local.topLeft()), local.size());
}

int TSpinEditAccessible::offsetAtPoint(const QPoint &point) const
{
    TSpinEdit *field = spinEdit();
    const QPoint local = field->mapFromGlobal(point);
    return field->rect().contains(local) ? field->cursorPositionAt(local) : -1;
}

void TSpinEditAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    setCursorPosition(startIndex);
}

// The field's text has no attributes of its own.
QString TSpinEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = bounded(offset);
    *endOffset = *startOffset;
    return {};
}

// Text that a screen reader puts into the field is taken as it is, like pasted text.
void TSpinEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TSpinEditAccessible::insertText(int offset, const QString &text)
{
    // An empty range removes nothing: "5" put at offset 1 of "12" gives "152".
    replaceText(offset, offset, text);
}

void TSpinEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    const int start = bounded(startOffset);
    // An end before the start is raised to it, so the length never goes negative and the call
    // merely inserts at the start.
    const int end = std::max(start, bounded(endOffset));
    // Offsets 1 and 3 in "12345" with "9" give "1945".
    spinEdit()->setText(spinEdit()->text().replace(start, end - start, text));
}
