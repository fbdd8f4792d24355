#pragma once

#include "platform/ui/View.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class Button;
class Label;

// A modal alert in the middle of the screen, at the alert level: a title, a message and
// buttons. The cancel button, when given, is button 0 and the others follow in order.
//
// Lifetime: an alert on screen belongs to the overlay, which deletes it after it is
// dismissed. An alert never shown is deleted at the event loop's next turn, so callers that
// keep one hold a QPointer.
class AlertView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertView)

public:
    // Optional operations of the delegate; an empty one does not answer.
    struct Delegate
    {
        std::function<void(AlertView *, int buttonIndex)> clickedButtonAtIndex;
        std::function<void(AlertView *, int buttonIndex)> willDismissWithButtonIndex;
        std::function<void(AlertView *, int buttonIndex)> didDismissWithButtonIndex;
    };
    // Runs before every alert is shown; answering NO stops the showing.
    using PreShowHook = std::function<bool(AlertView *)>;

    static constexpr double width = 270;
    static constexpr double buttonHeight = 44;
    static constexpr double dismissDuration = 0.2;

    AlertView(const QString &title, const QString &message, const QString &cancelButtonTitle = {},
              const QStringList &otherButtonTitles = {});
    ~AlertView() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString message() const { return m_message; }
    void setMessage(const QString &message);

    // The delegate's operations apply while `owner` lives (always with a null owner).
    void setDelegate(QObject *owner, const Delegate &delegate);
    QObject *delegate() const { return m_delegateOwner; }

    int addButtonWithTitle(const QString &title);
    QString buttonTitleAtIndex(int index) const;
    int numberOfButtons() const { return int(m_buttonTitles.size()); }
    // -1: none.
    int cancelButtonIndex() const { return m_cancelButtonIndex; }
    void setCancelButtonIndex(int index);
    // The first button that is not the cancel button, or -1.
    int firstOtherButtonIndex() const;

    // On screen now: shown and not yet dismissed.
    bool isShowing() const { return m_state == State::Shown; }
    bool wasShown() const { return m_state != State::New; }

    // Shows the alert, unless the pre-show hook says no. Shows once.
    void show();
    // Closes the alert as if the button had been tapped (without the clicked call): the
    // delegate hears will-dismiss and, after the fade when animated, did-dismiss.
    void dismissWithClickedButtonIndex(int index, bool animated);
    // Closes the alert without telling the delegate anything.
    void dismissQuietly(bool animated);

    static void setPreShowHook(PreShowHook hook);
    static PreShowHook preShowHook();
    // The alerts on screen, oldest first.
    static QList<AlertView *> visibleAlerts();

    // What the alert shows, for those who drive or inspect it.
    Label *titleLabel() const { return m_titleLabel; }
    Label *messageLabel() const { return m_messageLabel; }
    // Made when the alert is shown; null before.
    Button *buttonAtIndex(int index) const;

    void layoutSubviews() override;

private:
    enum class State { New, Shown, Dismissing, Dismissed };

    void build();
    void buttonTapped(int index);
    void close(int index, bool animated, bool tell);
    const Delegate *liveDelegate() const;

    QString m_title;
    QString m_message;
    QStringList m_buttonTitles;
    int m_cancelButtonIndex = -1;
    State m_state = State::New;
    QPointer<QObject> m_delegateOwner;
    bool m_hasDelegateOwner = false;
    Delegate m_delegate;
    Label *m_titleLabel = nullptr;
    Label *m_messageLabel = nullptr;
    QList<Button *> m_buttons;
};
