/*
 * Declares the table row that shows a chapter's name, with a height that can be asked for before a
 * row exists.
 */
#pragma once

#include "platform/ui/table/IndexPath.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

class Label;

// The header row of a chapter: its name under a thin line.
class CourseChapterHeader : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseChapterHeader)

public:
    static constexpr double rowHeight = 40;

    explicit CourseChapterHeader(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CourseChapterHeader() override;

    // Ignores its arguments: each chapter row has the height that the constructor also gives the
    // frame and the label.
    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }

    bool shouldUpdateCellWithObject(KWCellObject *object) override;

    Label *lblHeader() const { return m_lblHeader; }
    View *vTopLine() const { return m_vTopLine; }

private:
    Label *m_lblHeader = nullptr;
    View *m_vTopLine = nullptr;
};
