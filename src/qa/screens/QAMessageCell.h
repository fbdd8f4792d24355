#pragma once

#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

class Button;
class Label;
class LinkLabel;

// One message of the message centre: the colleague's avatar, name and department, what the
// colleague (or the group) did, the question or answer it was about with its topics as links,
// a control that opens the colleagues behind the message and a band under the row.
class QAMessageCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QAMessageCell)

public:
    using CellBlock = std::function<void(QAMessageCell *cell)>;
    using TopicBlock = std::function<void(const QString &topic, qint64 index)>;

    static constexpr double quoteMaxHeight = 36;
    static constexpr double bandHeight = 20;

    explicit QAMessageCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~QAMessageCell() override;

    CellBlock showUserList;
    CellBlock showUserDetail;
    TopicBlock showTopicList;

    void updateCellWithObject(KWCellObject *object) override;
    // The band's bottom: the row keeps its height when the band is hidden.
    double calculatedContentHeightFromSubviewFrames() override;
    void hideButtonLineView(bool hide);

    void actionShowUserDetail();
    void actionTopUsersInfo();

    Button *btnUserHead() const { return m_btnUserHead; }
    Button *btnUserName() const { return m_btnUserName; }
    Label *lblDepName() const { return m_lblDepName; }
    Label *lblUesrDes() const { return m_lblUesrDes; }
    LinkLabel *lblContent() const { return m_lblContent; }
    View *vContent() const { return m_vContent; }
    View *vBottomLine() const { return m_vBottomLine; }
    Button *btnUsersInfo() const { return m_btnUsersInfo; }

private:
    View *m_vContent = nullptr;
    Button *m_btnUserHead = nullptr;
    Button *m_btnUserName = nullptr;
    Label *m_lblUesrDes = nullptr;
    Label *m_lblDepName = nullptr;
    Button *m_btnUsersInfo = nullptr;
    LinkLabel *m_lblContent = nullptr;
    View *m_vBottomLine = nullptr;
    quint64 m_avatarLoad = 0;
};
