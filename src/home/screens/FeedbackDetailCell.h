#pragma once

#include "toolkit/list/CalculateHeightCell.h"

class Label;

// The reply to a feedback: who wrote it, the text in full and when; empty labels when there
// is no reply yet.
class FeedbackDetailCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedbackDetailCell)

public:
    explicit FeedbackDetailCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~FeedbackDetailCell() override;

    void updateCellWithObject(KWCellObject *object) override;

    Label *lblName() const { return m_lblName; }
    Label *lblContent() const { return m_lblContent; }
    Label *lblTime() const { return m_lblTime; }

protected:
    double calculatedContentHeightFromSubviewFrames() override;

private:
    Label *m_lblName = nullptr;
    Label *m_lblContent = nullptr;
    Label *m_lblTime = nullptr;
};
