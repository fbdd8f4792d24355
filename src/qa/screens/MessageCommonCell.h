/*
 * Declares a cell that opens no screen itself: data comes in through updateCellWithObject, and
 * taps go out through callbacks.
 */
#pragma once

#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

class Button;
class Label;
class LinkLabel;
class PersonalTrackModel;

// One footprint of a user: the user's name, what the user did and the question or answer it
// was about, with its topics as links.
class MessageCommonCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessageCommonCell)

public:
    using CellBlock = std::function<void(MessageCommonCell *cell)>;
    using TopicBlock = std::function<void(const QString &topic, qint64 index)>;

    // Longer names end in an ellipsis.
    static constexpr double nameMaxWidth = 130;
    static constexpr double quoteWidth = 286;
    // The cap on the quote's height also limits the grey box around it, which adds 5 above and 5
    // below.
    static constexpr double quoteMaxHeight = 36;

    explicit MessageCommonCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~MessageCommonCell() override;

    // The owner sets these; one left empty makes its tap do nothing. The cell passes itself, which
    // lets the owner look up the row it shows.
    CellBlock showUserList;
    CellBlock showAnswerDetail;
    TopicBlock showTopicList;

    void updateCellWithObject(KWCellObject *object) override;
    void updateInofWithTrack(const PersonalTrackModel &track);

    void actionShowUsersList();
    void actionShowAnswerDetail();

    Label *nameLabel() const { return m_nameLabel; }
    Label *countLabel() const { return m_countLabel; }
    Label *timeLabel() const { return m_timeLabel; }
    LinkLabel *contentLabel() const { return m_contentLabel; }
    View *vLine() const { return m_vLine; }
    View *vQuestion() const { return m_vQuestion; }

private:
    // The constructor creates these and adds each to the content view or to m_vQuestion, so the
    // methods use them without a null check.
    View *m_vLine = nullptr;
    Label *m_nameLabel = nullptr;
    Button *m_btnName = nullptr;
    Label *m_countLabel = nullptr;
    Label *m_timeLabel = nullptr;
    View *m_vQuestion = nullptr;
    Button *m_btnQuestion = nullptr;
    LinkLabel *m_contentLabel = nullptr;
};
