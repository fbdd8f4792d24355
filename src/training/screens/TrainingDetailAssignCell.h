/*
 * Declares the status row, which a table fills through updateCellWithObject and whose two buttons
 * report through callbacks the owner sets.
 */
#pragma once

#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

// Forward declarations are enough, as the header uses these types only through pointers and
// references.
class Button;
class Label;
class TrainingDetailModel;

// The status row: the class's state and training period, and after an ended class the
// evaluation and grade buttons.
class TrainingDetailAssignCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingDetailAssignCell)

public:
    explicit TrainingDetailAssignCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~TrainingDetailAssignCell() override;

    void updateCellWithObject(KWCellObject *object) override;
    // Can be called directly with a record; statuses outside 4 to 7 are ignored.
    void setTrainingStatus(const TrainingDetailModel &model);

    // Either block may stay empty, in which case its button does nothing when tapped.
    std::function<void()> commentBlock;
    std::function<void()> selRankBlock;

    Label *lblTrainingStatus() const { return m_lblTrainingStatus; }
    Label *lblTrainingTimeTab() const { return m_lblTrainingTimeTab; }
    Label *lblTrainingTimeValue() const { return m_lblTrainingTimeValue; }
    Button *btnComment() const { return m_btnComment; }
    Button *btnSelRank() const { return m_btnSelRank; }
    View *vBg() const { return m_vBg; }

    // Shared by the constructor and setTrainingStatus, so the open evaluation button has the same
    // title in both.
    static inline const QString commentTitle = QStringLiteral("评价培训");

protected:
    double calculatedContentHeightFromSubviewFrames() override;

private:
    Label *m_lblTrainingStatus = nullptr;
    Label *m_lblTrainingTimeTab = nullptr;
    Label *m_lblTrainingTimeValue = nullptr;
    Button *m_btnComment = nullptr;
    Button *m_btnSelRank = nullptr;
    View *m_vBg = nullptr;
};
