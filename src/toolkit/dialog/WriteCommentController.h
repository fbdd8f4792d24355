#pragma once

#include "toolkit/dialog/ChooseToAtDelegate.h"
#include "toolkit/dialog/MaskController.h"
#include "toolkit/dialog/WriteCommentDelegate.h"

#include <QStringList>

class Button;
class Control;
class TextView;
struct Notification;

// The comment box laid over a screen: a text, a send button and an @ button, on a panel
// that rides on the keyboard. It refuses an empty text and cuts one that reaches the
// maximum; sending, and closing afterwards, are the delegate's.
class WriteCommentController : public MaskController, public ChooseToAtDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WriteCommentController)

public:
    static inline const QString defaultErrorMessage = QStringLiteral("内容不能为空");

    explicit WriteCommentController(QObject *parent = nullptr);
    ~WriteCommentController() override;

    // Held weakly: forgotten when a QObject delegate goes.
    WriteCommentDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(WriteCommentDelegate *delegate) { m_delegate.reset(delegate); }
    // 0 means no limit: reading it then stores and answers the largest 64-bit number.
    qint64 maxContentLength();
    void setMaxContentLength(qint64 length) { m_maxContentLength = length; }
    // The message for an empty text; a null one means "内容不能为空".
    QString errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const QString &message) { m_errorMessage = message; }
    bool disableAtSomeOne() const { return m_disableAtSomeOne; }
    void setDisableAtSomeOne(bool disable) { m_disableAtSomeOne = disable; }

    TextView *txtComment();
    Button *btnSend();
    Button *btnAtSomeOne();

    // Turns the send button on again after the delegate's request.
    void resetSendButton();
    // Replaces every occurrence of each keyword, ignoring case, by as many "*".
    void clearContentWithKeywordArray(const QStringList &keywords);

    void actionComment(Control *sender);
    void actionAt(Control *sender);

    void chooseToAtController(ViewController *chooser, const ModelPtr &person) override;
    void chooseToAtControllerDidCancel(ViewController *chooser) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    void textViewDidChange();
    void keyboardWillShow(const Notification &notice);
    void keyboardWillHide();

    GuardedRef<WriteCommentDelegate> m_delegate;
    qint64 m_maxContentLength = 0;
    QString m_errorMessage;
    bool m_disableAtSomeOne = false;
    QPointer<TextView> m_txtComment;
    QPointer<Button> m_btnSend;
    QPointer<Button> m_btnAtSomeOne;
};
