#pragma once

#include "coursescreens/data/QuestionModel.h"
#include "platform/controllers/ViewController.h"

#include <QPointer>

#include <functional>
#include <memory>

class Button;
class Label;
class LinkLabel;
class MultiImageView;
class QuestionAppendsView;

// The top of a question's page: the asker, the text with its topics as links, the pictures,
// the time and counts, the appends, the invite, answer and follow buttons and the line of
// invited colleagues. It sets its own height from what it shows.
class QuestionHeaderViewController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionHeaderViewController)

public:
    using Block = std::function<void()>;

    static constexpr double contentTop = 61;
    static constexpr double buttonsHeight = 44;
    static constexpr double invitedHeight = 35;

    explicit QuestionHeaderViewController(QObject *parent = nullptr);
    ~QuestionHeaderViewController() override;

    Block answerQuestion;
    Block invitePeople;
    Block followQuestion;

    // The screen that owns the question passes it again after every change; each call
    // redraws the whole header.
    QuestionModel::Ptr question() const { return m_question.lock(); }
    void setQuestion(const QuestionModel::Ptr &question);
    void updateFollowButtonStatus();
    void updateHeaderView();

    void actionInviteToAnswer();
    void actionAnswer();
    void actionFollow();
    // The asker's Q&A home page, and the colleagues invited to answer.
    void actionShowUserDetail();
    void actionShowInvitedUsersList();
    // Back to the topic's list when the question was opened from it, else a new list.
    void showTopic(const QString &topic);
    void showPhotos(const QStringList &addresses, int selectedIndex);

    const QList<QuestionAppendsView *> &appendsViews() const { return m_appendsViews; }
    View *vQuestionContent() const;
    Button *btnUserHead() const;
    Button *btnUserName() const;
    Label *lblUserDepName() const;
    LinkLabel *lblQuestionContent() const;
    MultiImageView *questionImageView() const;
    Label *lblQutionsTime() const;
    Label *lblQuestionCount() const;
    View *vButtons() const;
    Button *btnInvite() const;
    Button *btnAnswer() const;
    Button *btnFollowQuestion() const;
    View *vInvitedContent() const;
    Label *lblInvitedPerson() const;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void didSelectLink(const QString &url);

    std::weak_ptr<QuestionModel> m_question;
    QList<QuestionAppendsView *> m_appendsViews;
    QPointer<View> m_vQuestionContent;
    QPointer<Button> m_btnUserHead;
    QPointer<Button> m_btnUserName;
    QPointer<Label> m_lblUserDepName;
    QPointer<LinkLabel> m_lblQuestionContent;
    QPointer<MultiImageView> m_questionImageView;
    QPointer<Label> m_lblQutionsTime;
    QPointer<Label> m_lblQuestionCount;
    QPointer<View> m_vButtons;
    QPointer<Button> m_btnInvite;
    QPointer<Button> m_btnAnswer;
    QPointer<Button> m_btnFollowQuestion;
    QPointer<View> m_vInvitedContent;
    QPointer<Label> m_lblInvitedPerson;
    quint64 m_avatarLoad = 0;
};
