#pragma once

#include "toolkit/list/CalculateHeightCell.h"

class Label;

// A to-do of the system messages: its title, its text in as many lines as it takes, and
// when it was released, as a relative time.
class NotificationCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationCell)

public:
    explicit NotificationCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~NotificationCell() override;

    void updateCellWithObject(KWCellObject *object) override;
    // The bottom of the content and 10 points.
    double calculatedContentHeightFromSubviewFrames() override;

    Label *lblNotiType() const { return m_lblNotiType; }
    Label *lblNotiContent() const { return m_lblNotiContent; }
    Label *lblNotiTimeStamp() const { return m_lblNotiTimeStamp; }

private:
    Label *m_lblNotiType = nullptr;
    Label *m_lblNotiContent = nullptr;
    Label *m_lblNotiTimeStamp = nullptr;
};
