#pragma once

#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

#include <functional>

class Button;
class ImageView;
class IndexPath;
class KWCellObject;
class Label;
class TableView;

// A task row of an exam or a training class: picture, title, type, guide line, start and
// end, and an action button whose picture tells what it does.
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
    // The button's picture and name for an action type; other types leave them as they were.
    void handleTaskTypeIcon(qint64 actionType);
    void actionTap();

    std::function<void()> actionBlock;

    ImageView *vTaskIcon() const { return m_vTaskIcon; }
    Label *lblTitle() const { return m_lblTitle; }
    Label *lblTypeName() const { return m_lblTypeName; }
    Label *lblGuid() const { return m_lblGuid; }
    Label *lblStartTime() const { return m_lblStartTime; }
    Label *lblEndTime() const { return m_lblEndTime; }
    Button *btnTaskType() const { return m_btnTaskType; }

private:
    ImageView *m_vTaskIcon = nullptr;
    Label *m_lblTitle = nullptr;
    Label *m_lblTypeName = nullptr;
    Label *m_lblGuid = nullptr;
    Label *m_lblStartTime = nullptr;
    Label *m_lblEndTime = nullptr;
    Button *m_btnTaskType = nullptr;
};
