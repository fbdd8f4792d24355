#pragma once

#include "toolkit/dialog/MaskController.h"

#include <QPointer>
#include <QPointF>

class Button;
class Label;

// The coin store's small dialogs: a panel with a title, a text and one button that closes
// it. When the dialog base delivers the appearance (over a navigation or tab container) the
// dim comes up to 0.65 in 0.15 s with the panel in the middle; closing takes the panel back
// to where it was and the dim away in 0.15 s, then closes the dialog.
class CoinDialogController : public MaskController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CoinDialogController)

public:
    static constexpr double slideDuration = 0.15;
    static constexpr double dimAlpha = 0.65;

    ~CoinDialogController() override;

    // The panel's centre before the entry animation.
    QPointF previousPosition() const { return m_previousPosition; }
    void actionCancel();

    Label *lblTitle();
    Label *lblMessage();
    Button *btnCancel();

protected:
    CoinDialogController(const QString &title, const QString &message, const QString &cancelTitle,
                         QObject *parent = nullptr);

    void loadView() override;
    void viewDidAppear(bool animated) override;

private:
    QString m_title;
    QString m_message;
    QString m_cancelTitle;
    QPointF m_previousPosition;
    QPointer<Label> m_lblTitle;
    QPointer<Label> m_lblMessage;
    QPointer<Button> m_btnCancel;
};
