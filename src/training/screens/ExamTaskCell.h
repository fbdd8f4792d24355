#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"
#include "training/screens/TaskRowParts.h"

#include <functional>

class Button;
class ImageView;
class IndexPath;
class KWCellObject;
class Label;
class TableView;

// A task row of an exam or a training class: picture, title, type, guide line, start and
// end, and an action button whose picture tells what it does. The screen showing the row
// sets what the button opens.
class ExamTaskCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExamTaskCell)

public:
    static constexpr double rowHeight = 146;

    explicit ExamTaskCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~ExamTaskCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    void prepareForReuse() override;
    // The button's picture and name for an action type; other types leave them as they were.
    void handleTaskTypeIcon(qint64 actionType);
    void actionTap();

    std::function<void()> actionBlock;

    ImageView *vTaskIcon() const { return m_parts.icon; }
    Label *lblTitle() const { return m_parts.title; }
    Label *lblTypeName() const { return m_parts.typeName; }
    Label *lblGuid() const { return m_parts.guid; }
    Label *lblStartTime() const { return m_lblStartTime; }
    Label *lblEndTime() const { return m_lblEndTime; }
    Button *btnTaskType() const { return m_btnTaskType; }

private:
    TaskRowParts::Card m_parts;
    Label *m_lblStartTime = nullptr;
    Label *m_lblEndTime = nullptr;
    Button *m_btnTaskType = nullptr;
};
