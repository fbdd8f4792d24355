#pragma once

#include "platform/ui/table/TableViewCell.h"

class ImageView;
class Label;

// A row of the chat list: the contact's icon with a red count badge, title, last message and
// time.
class MessageCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessageCell)

public:
    static constexpr double height = 64;

    explicit MessageCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~MessageCell() override;

    Label *badgeView() const { return m_badgeView; }
    ImageView *vMsgIcon() const { return m_vMsgIcon; }
    Label *lblMsgTitle() const { return m_lblMsgTitle; }
    Label *lblMsgContent() const { return m_lblMsgContent; }
    Label *lblMsgTimeStamp() const { return m_lblMsgTimeStamp; }

private:
    Label *m_badgeView = nullptr;
    ImageView *m_vMsgIcon = nullptr;
    Label *m_lblMsgTitle = nullptr;
    Label *m_lblMsgContent = nullptr;
    Label *m_lblMsgTimeStamp = nullptr;
};
