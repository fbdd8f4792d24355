#pragma once

#include "platform/ui/table/KWCellObject.h"

#include <QDateTime>
#include <QPointer>

#include <functional>

class KWDatePickerFormElementCell;

// A form row with a label and a date picker. Each change the user makes is written into the
// element and handed to the change target's action while the target lives.
class KWDatePickerFormElement : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWDatePickerFormElement)

public:
    enum class DatePickerMode { Time, Date, DateAndTime };
    using Action = std::function<void(KWDatePickerFormElementCell *cell)>;

    KWDatePickerFormElement(int elementID, const QString &labelText, const QDateTime &date, DatePickerMode mode);
    // For subclasses that show the element in a cell class of their own.
    KWDatePickerFormElement(const KWCellClass &cellClass, int elementID, const QString &labelText,
                            const QDateTime &date, DatePickerMode mode);
    ~KWDatePickerFormElement() override;

    int elementID() const { return m_elementID; }
    QString labelText() const { return m_labelText; }
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date) { m_date = date; }
    DatePickerMode datePickerMode() const { return m_mode; }

    void setDidChangeTarget(QObject *target, Action action);
    // Called by the cell after it wrote the picked date.
    void didChange(KWDatePickerFormElementCell *cell);

private:
    int m_elementID = 0;
    QString m_labelText;
    QDateTime m_date;
    DatePickerMode m_mode = DatePickerMode::DateAndTime;
    QPointer<QObject> m_target;
    Action m_action;
};
