#pragma once

#include "platform/controllers/OverlayPanel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Label;

// A modal alert in the middle of the screen, at the alert level: a title, a message and
// buttons. The cancel button, when given, is button 0 and the others follow in order.
// Lifetime as every overlay panel's.
class AlertView : public OverlayPanel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertView)

public:
    using Delegate = OverlayPanelDelegate<AlertView>;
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

    // Shows the alert, unless the pre-show hook says no. Shows once.
    void show();
    // Closes the alert without telling the delegate anything.
    void dismissQuietly(bool animated);

    static void setPreShowHook(PreShowHook hook);
    static PreShowHook preShowHook();
    // The alerts on screen, oldest first.
    static QList<AlertView *> visibleAlerts();

    // What the alert shows, for those who drive or inspect it.
    Label *titleLabel() const { return m_titleLabel; }
    Label *messageLabel() const { return m_messageLabel; }

    void layoutSubviews() override;

protected:
    void build() override;
    // Fades out.
    void animateAway(const std::function<void(bool)> &done) override;

private:
    QString m_title;
    QString m_message;
    Label *m_titleLabel = nullptr;
    Label *m_messageLabel = nullptr;
};
