/*
 * Declares a list cell that shows one answer and leaves the reactions to whoever owns it.
 * AnswerDetailController hangs its callbacks on the cell, and updateCellWithObject() takes the row
 * object to show.
 */
#pragma once

#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

class Button;
class Control;
class ImageView;
class Label;
class MultiImageView;

// The answer at the top of its detail: the answerer, the praise count, the whole text, the
// pictures and the time.
class AnswerDetailCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnswerDetailCell)

public:
    explicit AnswerDetailCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~AnswerDetailCell() override;

    // The sender may be null; the screen disables a non-null one until the server has answered the
    // praise request.
    std::function<void(Control *sender)> praiseAnswer;
    std::function<void()> showAnswerUserDetail;

    void updateCellWithObject(KWCellObject *object) override;
    void actionShowUserDetail();
    void actionPraiseAnswer(Control *sender);

    Button *btnHead() const { return m_btnHead; }
    Label *nameLabel() const { return m_nameLabel; }
    Label *depNameLabel() const { return m_depNameLabel; }
    ImageView *ivPraise() const { return m_ivPraise; }
    Button *praiseButton() const { return m_praiseButton; }
    Label *answerContentLabel() const { return m_answerContentLabel; }
    // The screen sets the picture tap block through this pointer without a null check, so the view
    // must exist by the time the cell is wired.
    MultiImageView *multiImageView() const { return m_multiImageView; }
    View *answerLine() const { return m_answerLine; }
    Label *timeLabel() const { return m_timeLabel; }

private:
    Button *m_btnHead = nullptr;
    Label *m_nameLabel = nullptr;
    Label *m_depNameLabel = nullptr;
    ImageView *m_ivPraise = nullptr;
    Button *m_praiseButton = nullptr;
    Label *m_answerContentLabel = nullptr;
    MultiImageView *m_multiImageView = nullptr;
    View *m_answerLine = nullptr;
    View *m_timeHolder = nullptr;
    Label *m_timeLabel = nullptr;
    quint64 m_avatarLoad = 0;
};
