/*
 * Limits a field's text by judging each change before it is made. attach gives the field a set of
 * lambdas that forward to the methods here. shouldChangeCharactersInRange then lets the change
 * through, refuses it, or writes a shortened result itself and refuses the original.
 */
#include "toolkit/view/KvTextFieldInputDelegate.h"

#include <QPointer>

#include <algorithm>

// A negative maximum counts as 0, which refuses every insertion.
KvTextFieldInputDelegate::KvTextFieldInputDelegate(qint64 maxLength, QObject *parent)
    : QObject(parent)
    , m_maxLength(std::max<qint64>(0, maxLength))
{
}

KvTextFieldInputDelegate::~KvTextFieldInputDelegate() = default;

void KvTextFieldInputDelegate::attach(TextField *field)
{
    if (field)
        field->setDelegate(this, operations());
}

TextField::Delegate KvTextFieldInputDelegate::operations()
{
    TextField::Delegate delegate;
    // The lambdas capture this, so they must not run after this object is gone; attach therefore
    // names it as the owner.
    delegate.shouldBeginEditing = [this](TextField *field) { return textFieldShouldBeginEditing(field); };
    delegate.shouldEndEditing = [this](TextField *field) { return textFieldShouldEndEditing(field); };
    delegate.didBeginEditing = [this](TextField *field) { textFieldDidBeginEditing(field); };
    delegate.didEndEditing = [this](TextField *field) { textFieldDidEndEditing(field); };
    delegate.shouldChangeCharacters = [this](TextField *field, const TextRange &range, const QString &replacement) {
        return shouldChangeCharactersInRange(field, range, replacement);
    };
    return delegate;
}

bool KvTextFieldInputDelegate::textFieldShouldBeginEditing(TextField *)
{
    return true;
}

bool KvTextFieldInputDelegate::textFieldShouldEndEditing(TextField *)
{
    return true;
}

void KvTextFieldInputDelegate::textFieldDidBeginEditing(TextField *)
{
}

void KvTextFieldInputDelegate::textFieldDidEndEditing(TextField *)
{
}

bool KvTextFieldInputDelegate::shouldChangeCharactersInRange(TextField *field, const TextRange &range,
                                                             const QString &replacement)
{
    if (!field || replacement.isEmpty())
        return true;
    const QString text = field->text();
    // Clamping keeps both ends inside the text, and end never falls before start.
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, text.size());
    const qsizetype end = std::clamp<qsizetype>(range.end(), start, text.size());
    // Lengths count UTF-16 units, so an emoji may take two. With a maximum of 10, a text of 8 and
    // 3 of them selected, 5 are kept and 5 more fit.
    const qsizetype kept = text.size() - (end - start);
    if (kept + replacement.size() <= m_maxLength)
        return true;
    const qsizetype room = m_maxLength - kept;
    if (room <= 0)
        return false;
    // What still fits goes in, never half a surrogate pair.
    QString fits = replacement.left(room);
    // With room for one unit, an emoji of two is cut to its first half, which is dropped here, and
    // the change is refused.
    if (!fits.isEmpty() && fits.back().isHighSurrogate())
        fits.chop(1);
    if (fits.isEmpty())
        return false;
    // The field gets the finished text and a caret behind the inserted part; returning false keeps
    // it from also inserting the full replacement.
    field->setText(text.left(start) + fits + text.mid(end));
    field->setSelectedRange(TextRange{start + fits.size(), 0});
    return false;
}
