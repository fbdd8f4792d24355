#pragma once

#include "platform/controllers/OverlayPanel.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class BarButtonItem;
class Label;

// A choice of actions rising from the bottom of the screen, at the alert level. Buttons are
// numbered in the order destructive, others, cancel; the cancel button shows apart, at the
// bottom. Lifetime as every overlay panel's.
class ActionSheet : public OverlayPanel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionSheet)

public:
    using Delegate = OverlayPanelDelegate<ActionSheet>;

    static constexpr double rowHeight = 57;
    static constexpr double animationDuration = 0.25;

    ActionSheet(const QString &title, const QString &cancelButtonTitle = {}, const QString &destructiveButtonTitle = {},
                const QStringList &otherButtonTitles = {});
    ~ActionSheet() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    // The delegate's operations apply while `owner` lives (always with a null owner).
    void setDelegate(QObject *owner, const Delegate &delegate);

    // -1: none.
    int destructiveButtonIndex() const { return m_destructiveButtonIndex; }
    void setDestructiveButtonIndex(int index);

    // On a phone both rise from the bottom of the screen; where is recorded.
    void showInView(View *view);
    void showFromBarButtonItem(BarButtonItem *item, bool animated);
    View *shownInView() const { return m_shownInView; }
    BarButtonItem *shownFromItem() const;

    Label *titleLabel() const { return m_titleLabel; }

    void layoutSubviews() override;

protected:
    void build() override;
    bool isOtherButton(int index) const override;
    // Falls below the screen.
    void animateAway(const std::function<void(bool)> &done) override;

private:
    void present(bool animated);

    QString m_title;
    int m_destructiveButtonIndex = -1;
    QPointer<View> m_shownInView;
    QPointer<QObject> m_shownFromItem;
    Label *m_titleLabel = nullptr;
    View *m_group = nullptr;
    View *m_cancelGroup = nullptr;
};
