#pragma once

#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

class Button;
class Label;

// One comment on an answer: the author's round avatar (which opens the author's space), name,
// department and time over the comment, whose height follows its text.
class CommentUsersTableViewCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommentUsersTableViewCell)

public:
    explicit CommentUsersTableViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~CommentUsersTableViewCell() override;

    std::function<void(CommentUsersTableViewCell *cell)> showUerInfoAtCell;

    void updateCellWithObject(KWCellObject *object) override;
    // The row ends where its content ends.
    double calculatedContentHeightFromSubviewFrames() override;
    void actionShowUserInfo();

    Button *btnHead() const { return m_btnHead; }
    Label *lblName() const { return m_lblName; }
    Label *lblDeparment() const { return m_lblDeparment; }
    Label *lblTime() const { return m_lblTime; }
    Label *lblContent() const { return m_lblContent; }
    View *vLine() const { return m_vLine; }
    View *vBg() const { return m_vBg; }

private:
    View *m_vBg = nullptr;
    Button *m_btnHead = nullptr;
    Label *m_lblName = nullptr;
    Label *m_lblDeparment = nullptr;
    Label *m_lblTime = nullptr;
    Label *m_lblContent = nullptr;
    View *m_vLine = nullptr;
    quint64 m_avatarLoad = 0;
};
