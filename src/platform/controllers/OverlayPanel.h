#pragma once

#include "platform/GuardedDelegate.h"
#include "platform/ui/View.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class Button;

// Optional operations of an overlay panel's delegate; an empty one does not answer.
template<class Panel>
struct OverlayPanelDelegate
{
    std::function<void(Panel *, int buttonIndex)> clickedButtonAtIndex;
    std::function<void(Panel *, int buttonIndex)> willDismissWithButtonIndex;
    std::function<void(Panel *, int buttonIndex)> didDismissWithButtonIndex;
};

// What alerts and action sheets share: a modal panel at the alert level with buttons
// numbered from 0, one of which may be the cancel button. A tapped button is reported to the
// delegate and closes the panel; closing tells the delegate before and after.
//
// While it is up the panel takes the keyboard: Return chooses the preferred button, Escape the
// cancel button when there is one, Tab goes through its buttons; the focus goes back where it
// was when the panel leaves.
//
// Lifetime: a panel on screen belongs to the overlay, which deletes it after it is dismissed.
// One never shown is deleted at the event loop's next turn, so callers that keep one hold a
// QPointer.
class OverlayPanel : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OverlayPanel)

public:
    ~OverlayPanel() override;

    QObject *delegate() const { return m_delegate.owner(); }

    int addButtonWithTitle(const QString &title);
    QString buttonTitleAtIndex(int index) const;
    int numberOfButtons() const { return int(m_buttonTitles.size()); }
    // -1: none.
    int cancelButtonIndex() const { return m_cancelButtonIndex; }
    void setCancelButtonIndex(int index);
    // The first button that is neither the cancel button nor set apart otherwise, or -1.
    int firstOtherButtonIndex() const;
    // What Return chooses: the last button other than the cancel button, else the cancel
    // button; -1 without buttons.
    int preferredButtonIndex() const;

    // On screen now: shown and not yet dismissed.
    bool isShowing() const { return m_state == State::Shown; }
    bool wasShown() const { return m_state != State::New; }

    // Made when the panel is shown; null before.
    Button *buttonAtIndex(int index) const;

    // Closes the panel as if the button had been tapped (without the clicked call): the
    // delegate hears will-dismiss and, after the panel leaves (animated or not), did-dismiss.
    void dismissWithClickedButtonIndex(int index, bool animated);

protected:
    enum class State { New, Shown, Dismissing, Dismissed };

    OverlayPanel();

    State state() const { return m_state; }
    // From New; the subclass puts the panel in the overlay and builds it.
    void setShown() { m_state = State::Shown; }

    // The delegate's operations apply while `owner` lives (always with a null owner).
    template<class Panel>
    void setPanelDelegate(QObject *owner, const OverlayPanelDelegate<Panel> &delegate);

    // The index when a button has it, else -1.
    int validButtonIndex(int index) const;
    // Builds the buttons again once they are made.
    void rebuildIfShown();
    // Makes the buttons for the titles (dropping those made before) and lays them out.
    virtual void build() = 0;
    // Whether firstOtherButtonIndex may answer the button.
    virtual bool isOtherButton(int index) const { return index != m_cancelButtonIndex; }

    // Hides the buttons made before; they go at the next turn, as one of them may be
    // handling the tap that led here.
    void dropButtons();
    // A new button for the title at `index` that reports its taps: its title in `color`, bold
    // for the cancel button. The caller adds it to a view.
    Button *makeButton(int index, const QColor &color, double fontSize);
    const QList<Button *> &buttons() const { return m_buttons; }

    // Closes the panel; the delegate hears of it only when `tell`.
    void close(int index, bool animated, bool tell);
    // Moves the panel out of sight, then calls `done`.
    virtual void animateAway(const std::function<void(bool)> &done) = 0;

    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    using Delegate = OverlayPanelDelegate<OverlayPanel>;

    void buttonTapped(int index);

    QStringList m_buttonTitles;
    int m_cancelButtonIndex = -1;
    State m_state = State::New;
    GuardedDelegate<Delegate> m_delegate;
    QList<Button *> m_buttons;
    // Where the keyboard focus was before the panel took it.
    QPointer<QWidget> m_focusBefore;
};

template<class Panel>
void OverlayPanel::setPanelDelegate(QObject *owner, const OverlayPanelDelegate<Panel> &delegate)
{
    const auto forPanel = [](const std::function<void(Panel *, int)> &operation) -> std::function<void(OverlayPanel *, int)> {
        if (!operation)
            return {};
        return [operation](OverlayPanel *panel, int index) { operation(static_cast<Panel *>(panel), index); };
    };
    m_delegate.set(owner, Delegate{forPanel(delegate.clickedButtonAtIndex), forPanel(delegate.willDismissWithButtonIndex),
                                   forPanel(delegate.didDismissWithButtonIndex)});
}
