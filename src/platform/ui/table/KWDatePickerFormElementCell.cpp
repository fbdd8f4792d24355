/*
 * Shows a date-picker element in a row and carries the user's picks back to it. The update step
 * loads the element into the picker; after that, each change signal writes the date into the
 * element and calls its didChange. A flag tells loading from picking, as both raise the same
 * signal.
 */
#include "platform/ui/table/KWDatePickerFormElementCell.h"

#include "platform/ui/Label.h"
#include "platform/ui/table/KWDatePickerFormElement.h"

#include <QDateTimeEdit>

#include <cmath>

KWDatePickerFormElementCell::KWDatePickerFormElementCell(CellStyle style, const QString &reuseIdentifier)
    : TableViewCell(style, reuseIdentifier)
    , m_datePicker(new QDateTimeEdit(contentView()))
{
    m_datePicker->setCalendarPopup(true);
    m_datePicker->setTimeSpec(Qt::LocalTime);
    m_datePicker->show();
    connect(m_datePicker, &QDateTimeEdit::dateTimeChanged, this, [this] { pickerChanged(); });
}

KWDatePickerFormElementCell::~KWDatePickerFormElementCell() = default;

KWDatePickerFormElement *KWDatePickerFormElementCell::element() const
{
    return m_element;
}

bool KWDatePickerFormElementCell::shouldUpdateCellWithObject(KWCellObject *object)
{
    // Tested before anything is touched, so null or an object of another kind leaves the cell as
    // it was.
    auto *element = qobject_cast<KWDatePickerFormElement *>(object);
    if (!element)
        return false;
    m_element = element;
    textLabel()->setText(element->labelText());
    m_datePicker->setAccessibleName(element->labelText());
    // The signal arrives during the setter call, when m_element is already the new element.
    // Without the flag, merely filling the cell would run that element's change action.
    m_filling = true;
    switch (element->datePickerMode()) {
    case KWDatePickerFormElement::DatePickerMode::Time:
        m_datePicker->setDisplayFormat(QStringLiteral("HH:mm"));
        break;
    case KWDatePickerFormElement::DatePickerMode::Date:
        m_datePicker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        break;
    case KWDatePickerFormElement::DatePickerMode::DateAndTime:
        m_datePicker->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
        break;
    }
    m_datePicker->setDateTime(element->date().toLocalTime());
    m_filling = false;
    setNeedsLayout();
    return true;
}

void KWDatePickerFormElementCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    const double width = std::min(190.0, area.width() * 0.6);
    const double height = std::min(32.0, area.height());
    // Right-aligned with a margin of 10 and centred vertically. A content area of 320 by 44 gives
    // a width of 190, a height of 32, x 120 and y 6; one 200 wide narrows the picker to 120 at x
    // 70.
    m_datePicker->setGeometry(QRect(int(std::lround(area.right() - width - 10)),
                                    int(std::lround((area.height() - height) / 2)), int(std::lround(width)),
                                    int(std::lround(height))));
}

void KWDatePickerFormElementCell::pickerChanged()
{
    if (m_filling || !m_element)
        return;
    m_element->setDate(m_datePicker->dateTime());
    m_element->didChange(this);
}
