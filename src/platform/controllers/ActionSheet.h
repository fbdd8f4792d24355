#pragma once

#include "platform/ui/View.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class BarButtonItem;
class Button;
class Label;

// A choice of actions rising from the bottom of the screen, at the alert level. Buttons are
// numbered in the order destructive, others, cancel; the cancel button shows apart, at the
// bottom.
//
// Lifetime as AlertView's: the overlay owns a sheet on screen and deletes it once dismissed;
// one never shown is deleted at the event loop's next turn.
class ActionSheet : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionSheet)

public:
    // Optional operations of the delegate; an empty one does not answer.
    struct Delegate
    {
        std::function<void(ActionSheet *, int buttonIndex)> clickedButtonAtIndex;
        std::function<void(ActionSheet *, int buttonIndex)> willDismissWithButtonIndex;
        std::function<void(ActionSheet *, int buttonIndex)> didDismissWithButtonIndex;
    };

    static constexpr double rowHeight = 57;
    static constexpr double animationDuration = 0.25;

    ActionSheet(const QString &title, const QString &cancelButtonTitle = {}, const QString &destructiveButtonTitle = {},
                const QStringList &otherButtonTitles = {});
    ~ActionSheet() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    // The delegate's operations apply while `owner` lives (always with a null owner).
    void setDelegate(QObject *owner, const Delegate &delegate);
    QObject *delegate() const { return m_delegateOwner; }

    int addButtonWithTitle(const QString &title);
    QString buttonTitleAtIndex(int index) const;
    int numberOfButtons() const { return int(m_buttonTitles.size()); }
    // -1: none.
    int cancelButtonIndex() const { return m_cancelButtonIndex; }
    void setCancelButtonIndex(int index);
    int destructiveButtonIndex() const { return m_destructiveButtonIndex; }
    void setDestructiveButtonIndex(int index);
    int firstOtherButtonIndex() const;

    bool isShowing() const { return m_state == State::Shown; }
    bool wasShown() const { return m_state != State::New; }

    // On a phone both rise from the bottom of the screen; where is recorded.
    void showInView(View *view);
    void showFromBarButtonItem(BarButtonItem *item, bool animated);
    View *shownInView() const { return m_shownInView; }
    BarButtonItem *shownFromItem() const;

    void dismissWithClickedButtonIndex(int index, bool animated);

    // Made when the sheet is shown; null before.
    Button *buttonAtIndex(int index) const;
    Label *titleLabel() const { return m_titleLabel; }

    void layoutSubviews() override;

private:
    enum class State { New, Shown, Dismissing, Dismissed };

    void present(bool animated);
    void build();
    void buttonTapped(int index);
    const Delegate *liveDelegate() const;

    QString m_title;
    QStringList m_buttonTitles;
    int m_cancelButtonIndex = -1;
    int m_destructiveButtonIndex = -1;
    State m_state = State::New;
    QPointer<View> m_shownInView;
    QPointer<QObject> m_shownFromItem;
    QPointer<QObject> m_delegateOwner;
    bool m_hasDelegateOwner = false;
    Delegate m_delegate;
    Label *m_titleLabel = nullptr;
    View *m_group = nullptr;
    View *m_cancelGroup = nullptr;
    QList<Button *> m_buttons;
};
