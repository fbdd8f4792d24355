#pragma once

#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

class Button;
class ImageView;
class Label;
class TrainingDetailModel;

// The sign-up row of a class joined by signing up: the class picture, the sign-up window,
// the count against the places, and the sign-up button, which always says what a tap does.
class TrainingDetailApplyCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainingDetailApplyCell)

public:
    explicit TrainingDetailApplyCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~TrainingDetailApplyCell() override;

    void updateCellWithObject(KWCellObject *object) override;
    void setTrainingStatus(const TrainingDetailModel &model);

    std::function<void()> applyBlock;

    ImageView *ivPic() const { return m_ivPic; }
    View *vIsAboutTo() const { return m_vIsAboutTo; }
    Label *lblBeginTime() const { return m_lblBeginTime; }
    Label *lblEndTime() const { return m_lblEndTime; }
    Label *lblApplyCount() const { return m_lblApplyCount; }
    Label *lblStudentCount() const { return m_lblStudentCount; }
    Label *lblFullTips() const { return m_lblFullTips; }
    Button *btnApply() const { return m_btnApply; }

protected:
    double calculatedContentHeightFromSubviewFrames() override;

private:
    ImageView *m_ivPic = nullptr;
    View *m_vIsAboutTo = nullptr;
    Label *m_lblBeginTime = nullptr;
    Label *m_lblEndTime = nullptr;
    Label *m_lblApplyCount = nullptr;
    Label *m_lblStudentCount = nullptr;
    Label *m_lblFullTips = nullptr;
    Button *m_btnApply = nullptr;
};
