#pragma once

#include "toolkit/list/CalculateHeightCell.h"

class Button;
class ImageView;
class Label;

// An answer found by a search: who answered, the window of the answer with the keyword
// coloured, its praise count, and below a line its question with the question's first
// picture.
class AnswerTableViewCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnswerTableViewCell)

public:
    static constexpr double answerWidth = 290;
    static constexpr double answerMaxHeight = 60;
    static constexpr double questionMaxHeight = 38;
    static constexpr double praiseRight = 292;

    explicit AnswerTableViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~AnswerTableViewCell() override;

    void updateCellWithObject(KWCellObject *object) override;

    Label *lblAnserAuthor() const { return m_lblAnserAuthor; }
    Label *lblAnswerTag() const { return m_lblAnswerTag; }
    Label *lblAnswer() const { return m_lblAnswer; }
    View *vLine() const { return m_vLine; }
    View *vQuestion() const { return m_vQuestion; }
    Label *lblQuestion() const { return m_lblQuestion; }
    ImageView *igvQuestion() const { return m_igvQuestion; }
    Button *btnPraise() const { return m_btnPraise; }

private:
    Label *m_lblAnserAuthor = nullptr;
    Label *m_lblAnswerTag = nullptr;
    Label *m_lblAnswer = nullptr;
    View *m_vLine = nullptr;
    View *m_vQuestion = nullptr;
    Label *m_lblQuestion = nullptr;
    ImageView *m_igvQuestion = nullptr;
    Button *m_btnPraise = nullptr;
};
