#pragma once

#include "platform/GuardedRef.h"
#include "platform/pdf/PdfToolbarBase.h"

class Button;
class Control;
class Label;
class ThumbsMainToolbar;

// What the thumbnail screen's bar tells its owner; every operation is optional.
class ThumbsMainToolbarDelegate
{
public:
    virtual ~ThumbsMainToolbarDelegate() = default;
    virtual void tappedInToolbarDoneButton(ThumbsMainToolbar *, Button *) {}
    virtual void tappedInToolbarShowControl(ThumbsMainToolbar *, Control *) {}
};

// The top bar of the thumbnail screen: a cancel button "取消", and on a tablet the screen's
// title.
class ThumbsMainToolbar : public PdfToolbarBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ThumbsMainToolbar)

public:
    explicit ThumbsMainToolbar(const QRectF &frame, const QString &title = QString());
    ~ThumbsMainToolbar() override;

    ThumbsMainToolbarDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ThumbsMainToolbarDelegate *delegate) { m_delegate.reset(delegate); }

    Button *doneButton() const { return m_doneButton; }
    // Only on a tablet.
    Label *titleLabel() const { return m_titleLabel; }

    void doneButtonTapped(Button *button);
    void showControlTapped(Control *control);

private:
    GuardedRef<ThumbsMainToolbarDelegate> m_delegate;
    Button *m_doneButton = nullptr;
    Label *m_titleLabel = nullptr;
};
