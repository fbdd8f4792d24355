/*
 * Gives the history list its row, exposing the label and the line because the list has to set both
 * again whenever a cell is reused.
 */
#pragma once

#include "platform/ui/table/TableViewCell.h"

class Label;

// A keyword of the announcement search history, over a thin line.
class AnnouncementHistoryCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnouncementHistoryCell)

public:
    // The list's row height and the position of the line both come from this value, so they change
    // together.
    static constexpr double kRowHeight = 44;
    static inline const QString kReuseIdentifier = QStringLiteral("AnnouncementHistoryCell");

    explicit AnnouncementHistoryCell(CellStyle style = CellStyle::Default,
                                     const QString &reuseIdentifier = kReuseIdentifier);
    ~AnnouncementHistoryCell() override;

    Label *lblKeyword() const { return m_lblKeyword; }
    View *vBottomLine() const { return m_vBottomLine; }

private:
    Label *m_lblKeyword = nullptr;
    View *m_vBottomLine = nullptr;
};
