/*
 * Declares a table cell that is also a KWCell, so a table model can hand it row objects.
 */
#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class Label;

// One result of the grade history: when the exam ended, the time taken and the grade.
class ExmHistoryGradeCell final : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExmHistoryGradeCell)

public:
    static constexpr double kRowHeight = 50;

    explicit ExmHistoryGradeCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~ExmHistoryGradeCell() override;

    // The height is the same for every object, so the arguments go unused; the constructor gives
    // the frame this same height.
    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return kRowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *object) override;

    Label *lblExmDate() const { return m_lblExmDate; }
    Label *lblExmDuration() const { return m_lblExmDuration; }
    Label *lblExmGrade() const { return m_lblExmGrade; }

private:
    // The constructor fills these pointers, so the accessors return null at no time after it.
    Label *m_lblExmDate = nullptr;
    Label *m_lblExmDuration = nullptr;
    Label *m_lblExmGrade = nullptr;
};
