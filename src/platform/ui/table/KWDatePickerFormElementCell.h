#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

#include <QPointer>

class QDateTimeEdit;
class KWDatePickerFormElement;

// The row of a date-picker element: its label at the left and the picker at the right.
class KWDatePickerFormElementCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWDatePickerFormElementCell)

public:
    explicit KWDatePickerFormElementCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~KWDatePickerFormElementCell() override;

    QDateTimeEdit *datePicker() const { return m_datePicker; }
    KWDatePickerFormElement *element() const;

    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    void layoutSubviews() override;

private:
    void pickerChanged();

    QDateTimeEdit *m_datePicker = nullptr;
    QPointer<KWDatePickerFormElement> m_element;
    bool m_filling = false;
};
