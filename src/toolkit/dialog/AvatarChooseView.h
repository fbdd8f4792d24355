#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/View.h"
#include "toolkit/dialog/AvatarChooseViewDelegate.h"

#include <QPointer>

class Button;
class Control;
class Window;

// A sheet of three buttons (camera, album, close) that slides up in an overlay window of
// its own over a grey dim. It only reports the choice. The window holds the sheet while it
// is shown and goes when the last sheet in it has closed.
class AvatarChooseView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AvatarChooseView)

public:
    static constexpr double slideDuration = 0.2;
    static constexpr double dimAlpha = 0.4;

    explicit AvatarChooseView(const QRectF &frame = QRectF());
    ~AvatarChooseView() override;

    // A new sheet from its layout, shown; the view is not used: the sheet has its own window.
    static AvatarChooseView *showInView(View *unused);
    // The overlay window, made when missing.
    static Window *maskWindow();
    // The overlay window when one exists.
    static Window *existingMaskWindow();

    // Held weakly: forgotten when a QObject delegate goes.
    AvatarChooseViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(AvatarChooseViewDelegate *delegate) { m_delegate.reset(delegate); }
    View *maskView() const;
    Button *btnTakePicture() const;
    Button *btnAlbum() const;
    Button *btnClose() const;

    void show();
    // Slides out; a sheet already leaving does nothing.
    void cancel();
    void actionTakeAPicture(Control *sender);
    void actionAlbum(Control *sender);
    void actionClose(Control *sender);

private:
    GuardedRef<AvatarChooseViewDelegate> m_delegate;
    QPointer<View> m_maskView;
    QPointer<Button> m_btnTakePicture;
    QPointer<Button> m_btnAlbum;
    QPointer<Button> m_btnClose;
    bool m_shown = false;
    bool m_closing = false;
};
