#pragma once

#include "coursescreens/screens/CellLabelClickDelegate.h"
#include "platform/GuardedRef.h"
#include "toolkit/list/CalculateHeightCell.h"

#include <functional>

class Button;
class ImageView;
class Label;
class LinkLabel;
class QUrl;

// One question of the board: the asker, three lines of the question with its topics as
// links, the best answer in a box, and the view and answer counts. Every update lays out
// from the frames the row was built with.
class QATableViewCell : public CalculateHeightCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QATableViewCell)

public:
    using AuthorBlock = std::function<void(QATableViewCell *cell)>;

    explicit QATableViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~QATableViewCell() override;

    // The row's width within its margins of 12, as the line above the text and the answer box.
    static constexpr double contentWidth = 351;
    static constexpr double contentMaxHeight = 54;
    static constexpr double answerBoxHeight = 103;

    AuthorBlock showQuestionAuthorDetail;
    AuthorBlock showAnswerAuthorDetail;
    CellLabelClickDelegate *topicClickDelegate() const { return m_topicClickDelegate.get(); }
    void setTopicClickDelegate(CellLabelClickDelegate *delegate) { m_topicClickDelegate.reset(delegate); }

    void updateCellWithObject(KWCellObject *object) override;
    // The bottom of the visible content, without a margin.
    double calculatedContentHeightFromSubviewFrames() override;

    void actionShowQuestionAuthorDetail();
    void actionShowAnswerAuthorDetail();
    // A tapped link of the question text: "<topic, percent-escaped>/<place>".
    void didSelectLink(const QString &url);

    View *mainContentView() const { return m_mainContentView; }
    View *contentBackgroundView() const { return m_contentBackgroundView; }
    Button *btnQuestionHead() const { return m_btnQuestionHead; }
    Button *btnQuestionName() const { return m_btnQuestionName; }
    Label *lblQuestionDepName() const { return m_lblQuestionDepName; }
    View *vLine() const { return m_vLine; }
    LinkLabel *lblContent() const { return m_lblContent; }
    View *answerContentView() const { return m_answerContentView; }
    ImageView *ivAnswerBg() const { return m_ivAnswerBg; }
    View *vAnswerLine() const { return m_vAnswerLine; }
    Button *btnAnswerHead() const { return m_btnAnswerHead; }
    Button *btnAnswerName() const { return m_btnAnswerName; }
    Label *lblAnswerDepName() const { return m_lblAnswerDepName; }
    Label *lblAnswerContent() const { return m_lblAnswerContent; }
    Label *lblBrowserCount() const { return m_lblBrowserCount; }
    Label *lblAnswerCount() const { return m_lblAnswerCount; }
    View *vTopLine() const { return m_vTopLine; }
    View *vBottomLine() const { return m_vBottomLine; }

private:
    void loadAvatar(Button *button, const QUrl &url);

    GuardedRef<CellLabelClickDelegate> m_topicClickDelegate;
    View *m_mainContentView = nullptr;
    View *m_contentBackgroundView = nullptr;
    Button *m_btnQuestionHead = nullptr;
    Button *m_btnQuestionName = nullptr;
    Label *m_lblQuestionDepName = nullptr;
    View *m_vLine = nullptr;
    LinkLabel *m_lblContent = nullptr;
    View *m_answerContentView = nullptr;
    ImageView *m_ivAnswerBg = nullptr;
    View *m_vAnswerLine = nullptr;
    Button *m_btnAnswerHead = nullptr;
    Button *m_btnAnswerName = nullptr;
    Label *m_lblAnswerDepName = nullptr;
    Label *m_lblAnswerContent = nullptr;
    Label *m_lblBrowserCount = nullptr;
    Label *m_lblAnswerCount = nullptr;
    View *m_vTopLine = nullptr;
    View *m_vBottomLine = nullptr;
    quint64 m_questionAvatarLoad = 0;
    quint64 m_answerAvatarLoad = 0;
};
