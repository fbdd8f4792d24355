#pragma once

#include "coursescreens/data/AnswerModel.h"
#include "coursescreens/data/QuestionModel.h"
#include "platform/GuardedRef.h"
#include "qa/data/QACommentModel.h"
#include "qa/screens/AnswerDetailControllerDelegate.h"
#include "qa/screens/QuestionDetailControllerDelegate.h"
#include "toolkit/dialog/WriteCommentDelegate.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QPointer>

class ActionSheet;
class Button;
class CommentAnswerHeaderView;
class Control;
class LinkLabel;
class QACommentManager;
class WriteCommentController;

// Posted after the answer shown was deleted here and no delegate took the news.
inline const QString QZNotiAnswerDetailDelete = QStringLiteral("QZNotiAnswerDetailDelete");

// One answer with its question above in a panel that folds away, and its comments below:
// praise it, comment, reply, delete an own comment, delete an own answer, open the question.
class AnswerDetailController : public EasyTableViewController,
                               public WriteCommentDelegate,
                               public QuestionDetailControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnswerDetailController)

public:
    static constexpr double popDelay = 1.0;
    static constexpr double panelDuration = 0.35;

    explicit AnswerDetailController(QObject *parent = nullptr);
    ~AnswerDetailController() override;
    static AnswerDetailController *loadFromSB();

    QString answerID;
    QString questionID;
    // Sent with the comment list and a deletion; no opener sets it.
    QString summary_id;
    AnswerDetailControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(AnswerDetailControllerDelegate *delegate) { m_delegate.reset(delegate); }

    AnswerModel::Ptr answer() const { return m_answer; }
    QuestionModel::Ptr question() const { return m_question; }
    QACommentManager *commentManager() const { return m_commentManager; }
    QACommentModel::Ptr selectComment() const { return m_selectComment.lock(); }
    bool isReplyComemnt() const { return m_isReplyComemnt; }
    double questionViewHeight() const { return m_questionViewHeight; }
    WriteCommentController *commentWriter() const;
    Button *moreButton() const;
    CommentAnswerHeaderView *commentHeader() const;

    View *topView() const;
    View *questionContentView() const;
    LinkLabel *lblQuestion() const;
    View *lblLine() const;
    Button *btnShowQuestionDetail() const;
    Button *expandQuestionButton() const;
    TableView *contentTableView() { return tableView(); }

    void loadRecords();
    // The first page of comments. Its arrival closes the message box on screen, unless
    // `closesBox` is false: the reload after a sent comment leaves the success box its time.
    void loadComments(bool closesBox = true);
    void loadMoreComments();
    void fillQuestionPanel();
    void actionShowQuestionDetail();
    void actionShowQuestionDetailViewController();
    void actionMore();
    // The "•••" menu while it is on screen.
    ActionSheet *menuSheet() const;
    void praiseAnswer(Control *sender);
    void openCommentBox();
    void openReplyBox(const QACommentModel::Ptr &comment);
    void deleteComment(const QACommentModel::Ptr &comment);

    void writeCommentController(WriteCommentController *writer, const QString &comment) override;
    void writeCommentControllerAtSomeone(WriteCommentController *) override {}
    void questionDetailController(QuestionDetailController *controller, const QuestionModel::Ptr &question) override;

    std::optional<double> heightForHeader(TableView *tableView, int section) override;
    View *viewForHeader(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void refresh();
    void failRecords(const QString &message);
    void showComments(const QList<QACommentModel::Ptr> &comments, bool firstPage, bool closesBox);
    void placePanel(bool expanded);
    void resetTopView();
    WriteCommentController *makeWriter(const QString &placeholder);
    void showAnswerPhotos(int index);

    GuardedRef<AnswerDetailControllerDelegate> m_delegate;
    AnswerModel::Ptr m_answer;
    QuestionModel::Ptr m_question;
    QACommentManager *m_commentManager = nullptr;
    std::weak_ptr<QACommentModel> m_selectComment;
    bool m_isReplyComemnt = false;
    double m_questionViewHeight = 0;
    QPointer<WriteCommentController> m_writer;
    QPointer<Button> m_moreButton;
    QPointer<ActionSheet> m_menuSheet;
    QPointer<CommentAnswerHeaderView> m_commentHeader;
    QPointer<View> m_topView;
    QPointer<View> m_questionContentView;
    QPointer<LinkLabel> m_lblQuestion;
    QPointer<View> m_lblLine;
    QPointer<Button> m_btnShowQuestionDetail;
    QPointer<Button> m_expandQuestionButton;
    quint64 m_recordsGeneration = 0;
    quint64 m_commentsGeneration = 0;
    bool m_closing = false;
    bool m_praising = false;
    bool m_sending = false;
    bool m_deletingAnswer = false;
    bool m_animating = false;
    bool m_built = false;
};
