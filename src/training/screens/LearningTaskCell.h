#pragma once

#include "exam/data/MyTaskModel.h"
#include "training/screens/TaskRowParts.h"
#include "platform/ui/table/KWCell.h"
#include "platform/ui/table/TableViewCell.h"

#include <QColor>

#include <functional>

class Button;
class ImageView;
class IndexPath;
class KWCellObject;
class Label;
class QZProgressView;
class TableView;

// A learning task's row: picture, title, type and guide line, the stage it is in, a progress
// bar with its caption, a mark when passed, and an action button whose picture and caption
// follow the task. The screen showing the row sets what the button does; a failed task's
// button first runs the bar back to 0 and then asks for the challenge to be taken again.
class LearningTaskCell : public TableViewCell, public KWCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LearningTaskCell)

public:
    static constexpr double rowHeight = 146;
    // The bar's colour, and its colour for a failed task.
    static inline const QColor progressColour{40, 155, 98};
    static inline const QColor failedColour{235, 59, 59};

    explicit LearningTaskCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~LearningTaskCell() override;

    static double heightForObject(KWCellObject *, const IndexPath &, TableView *) { return rowHeight; }
    bool shouldUpdateCellWithObject(KWCellObject *object) override;
    void prepareForReuse() override;

    // The button's picture and caption for the task.
    void setButtonType(const MyTaskModel &task);
    // The button's press.
    void actionTap();
    // Progress text hidden, progress 0, its animation off, the passed mark shown.
    void resetProgressView();

    // Run by the button with the cell and whether the challenge is taken again.
    std::function<void(LearningTaskCell *cell, bool retry)> actionBlock;

    MyTaskModel::Ptr task() const { return m_task; }
    ImageView *vTaskIcon() const { return m_parts.icon; }
    Label *lblTitle() const { return m_parts.title; }
    Label *lblTypeName() const { return m_parts.typeName; }
    Label *lblGuid() const { return m_parts.guid; }
    QZProgressView *vProgress() const { return m_vProgress; }
    Label *lblTaskName() const { return m_lblTaskName; }
    Label *lblProgressLabel() const { return m_lblProgressLabel; }
    ImageView *vComplete() const { return m_vComplete; }
    Button *btnTaskType() const { return m_btnTaskType; }
    Label *btnActionName() const { return m_btnActionName; }
    // Whether a failed task's bar is running back before its action.
    bool isRetrying() const { return m_retrying; }

private:
    void setCaption(const QString &caption);

    TaskRowParts::Card m_parts;
    QZProgressView *m_vProgress = nullptr;
    Label *m_lblTaskName = nullptr;
    Label *m_lblProgressLabel = nullptr;
    ImageView *m_vComplete = nullptr;
    Button *m_btnTaskType = nullptr;
    Label *m_btnActionName = nullptr;
    MyTaskModel::Ptr m_task;
    bool m_retrying = false;
};
