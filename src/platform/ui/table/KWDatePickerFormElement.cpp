/*
 * Carries the label, date and mode of a date-picker row and passes the cell's changes on to an
 * action. The constructor without a cell class hands over to the other one with the standard cell.
 */
#include "platform/ui/table/KWDatePickerFormElement.h"

#include "platform/ui/table/KWDatePickerFormElementCell.h"

KWDatePickerFormElement::KWDatePickerFormElement(int elementID, const QString &labelText, const QDateTime &date,
                                                 DatePickerMode mode)
    : KWDatePickerFormElement(KWCellClass::of<KWDatePickerFormElementCell>(), elementID, labelText, date, mode)
{
}

KWDatePickerFormElement::KWDatePickerFormElement(const KWCellClass &cellClass, int elementID,
                                                 const QString &labelText, const QDateTime &date,
                                                 DatePickerMode mode)
    : KWCellObject(cellClass)
    , m_elementID(elementID)
    , m_labelText(labelText)
    , m_date(date)
    , m_mode(mode)
{
}

KWDatePickerFormElement::~KWDatePickerFormElement() = default;

void KWDatePickerFormElement::setDidChangeTarget(QObject *target, Action action)
{
    m_target = target;
    m_action = std::move(action);
}

void KWDatePickerFormElement::didChange(KWDatePickerFormElementCell *cell)
{
    // The target is not passed to the action; it only guards it. Once the target is destroyed, an
    // action that captured it no longer runs.
    if (m_target && m_action)
        m_action(cell);
}
