#pragma once

#include "coursescreens/data/AnswerModel.h"
#include "platform/ui/table/TableViewCell.h"

#include <QHash>

#include <functional>

class Button;
class ImageView;
class Label;
class MultiImageView;

// One answer under a question: who wrote it, its praises, its text folded to five lines with
// a control that unfolds it, its pictures and its time. The row measures its own height and
// leaves every tap to the screen.
class QuestionDetailCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionDetailCell)

public:
    using RowBlock = std::function<void(QuestionDetailCell *cell)>;

    static constexpr int foldedLines = 5;
    static constexpr double expandHeight = 20;

    explicit QuestionDetailCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~QuestionDetailCell() override;

    RowBlock showUserDetail;
    RowBlock praiseAnswer;
    RowBlock expandAnswer;

    void updateCellWithAnswerModel(const AnswerModel &answer);
    double heightForRowWithAnswerModel(const AnswerModel &answer);
    // The lines the text takes in the text label at its width.
    int lineCountForLabelWithString(const QString &text) const;
    double lineHeight() const;
    // The pictures a row shows: the answer's non-empty addresses, in order.
    static QStringList picturePaths(const AnswerModel &answer);

    void showUserInfo();
    void actionPraiseAnswer();
    void actionExpandAnswer();

    Button *btnHead() const { return m_btnHead; }
    Button *btnUserName() const { return m_btnUserName; }
    Label *lblDepName() const { return m_lblDepName; }
    Button *btnPraise() const { return m_btnPraise; }
    Label *lblPraiseCount() const { return m_lblPraiseCount; }
    ImageView *ivPraise() const { return m_ivPraise; }
    Label *lblContent() const { return m_lblContent; }
    Label *lblTime() const { return m_lblTime; }
    Button *btnExpandAnswer() const { return m_btnExpandAnswer; }
    Button *btnContentBg() const { return m_btnContentBg; }
    MultiImageView *multiImageView() const { return m_multiImageView; }
    double rowHeight() const { return m_rowHeight; }
    // 0, or π while the whole text shows.
    double expandArrowAngle() const { return m_expandArrowAngle; }

private:
    void turnExpandArrow(double angle);

    Button *m_btnHead = nullptr;
    Button *m_btnUserName = nullptr;
    Label *m_lblDepName = nullptr;
    Button *m_btnPraise = nullptr;
    Label *m_lblPraiseCount = nullptr;
    ImageView *m_ivPraise = nullptr;
    Label *m_lblContent = nullptr;
    Label *m_lblTime = nullptr;
    Button *m_btnExpandAnswer = nullptr;
    Button *m_btnContentBg = nullptr;
    MultiImageView *m_multiImageView = nullptr;
    View *m_vVerLine = nullptr;
    View *m_vHorLine = nullptr;
    double m_rowHeight = 0;
    // Heights already measured, by the row's shape (fold, picture count, text).
    QHash<QString, double> m_measuredHeights;
    double m_expandArrowAngle = 0;
    quint64 m_avatarLoad = 0;
};
