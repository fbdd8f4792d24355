#pragma once

#include "platform/ui/View.h"
#include "toolkit/view/ViewXib.h"

#include <QPointer>

#include <functional>

class DialogController;
class ViewController;

// A small panel from the layout file named after its class, shown in the middle of the
// screen over a dimmed background (see DialogController). It answers through two callbacks:
// dismissed with a button index, or cancelled; each runs once the closing fade has started.
class XibDialog : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XibDialog)

public:
    using DismissBlock = std::function<void(XibDialog *dialog, qint64 buttonIndex)>;
    using CancelBlock = std::function<void(XibDialog *dialog)>;

    explicit XibDialog(const QRectF &frame = QRectF());
    ~XibDialog() override;

    // A new panel of the class from its layout.
    template<class T>
    static T *dialog()
    {
        return ViewXib::viewFromDefaultXib<T>();
    }

    DialogController *dialogController() const;
    void setDialogController(DialogController *controller);
    DismissBlock dialogDismissBlock() const { return m_dismissBlock; }
    void setDialogDismissBlock(DismissBlock block) { m_dismissBlock = std::move(block); }
    void setDismissBlock(DismissBlock block) { m_dismissBlock = std::move(block); }
    CancelBlock dialogCancelBlock() const { return m_cancelBlock; }
    void setDialogCancelBlock(CancelBlock block) { m_cancelBlock = std::move(block); }
    void setCancelBlock(CancelBlock block) { m_cancelBlock = std::move(block); }

    // Over the root screen of the key window.
    void showDialog();
    void showDialogOnViewController(ViewController *host);
    // Start the closing fade, then answer; a panel already closing does nothing.
    void dismissDialog(qint64 buttonIndex);
    void cancelDialog();

    // Rounds the corners by the panel's width.
    void awakeFromNib() override;

private:
    // Whether the panel may start to close now.
    bool startClosing();

    QPointer<DialogController> m_dialogController;
    DismissBlock m_dismissBlock;
    CancelBlock m_cancelBlock;
    bool m_closing = false;
};
