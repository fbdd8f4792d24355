#pragma once

#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

class Button;
class ImageView;
class Label;

// The participants row: the sign-up count, a strip of four participant badges across and a
// button to all participants. The strip shows exactly when there are participants, the
// no-participants tip exactly when there are none; badges past the strip are cut off.
class TrainingDetailStudentCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingDetailStudentCell)

public:
    explicit TrainingDetailStudentCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~TrainingDetailStudentCell() override;

    void updateCellWithObject(KWCellObject *object) override;

    std::function<void()> moreStudentBlock;

    Label *lblApplyCount() const { return m_lblApplyCount; }
    Button *btnMoreStudent() const { return m_btnMoreStudent; }
    ImageView *ivPoint() const { return m_ivPoint; }
    View *vStudent() const { return m_vStudent; }
    Label *lblNoStudentTips() const { return m_lblNoStudentTips; }
    View *vLine() const { return m_vLine; }

protected:
    double calculatedContentHeightFromSubviewFrames() override;

private:
    Label *m_lblApplyCount = nullptr;
    Button *m_btnMoreStudent = nullptr;
    ImageView *m_ivPoint = nullptr;
    View *m_vStudent = nullptr;
    Label *m_lblNoStudentTips = nullptr;
    View *m_vLine = nullptr;
};
