/*
 * Declares the browser's bottom bar and the interface through which it reports taps. The host
 * registers with setDelegate, keeps the two step buttons up to date through their accessors, and
 * answers the calls by changing the courseware or opening the catalogue.
 */
#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/View.h"

class Button;
class EBFastButton;
class EBToolBar;

// Hears the course browser's toolbar.
class EBToolBarDelegate
{
public:
    virtual ~EBToolBarDelegate() = default;
    // All three calls are pure virtual, so a listener has to answer each of them.
    virtual void EBToolBarDidOpenCatalog(EBToolBar *toolbar) = 0;
    virtual void EBToolBarDidPref(EBToolBar *toolbar) = 0;
    virtual void EBToolBarDidNext(EBToolBar *toolbar) = 0;
};

// The course browser's bottom bar: previous, catalogue, next.
class EBToolBar : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EBToolBar)

public:
    explicit EBToolBar(const QRectF &frame = QRectF());
    ~EBToolBar() override;

    static EBToolBar *viewFromDefaultXib() { return new EBToolBar; }

    EBToolBarDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(EBToolBarDelegate *delegate) { m_delegate.reset(delegate); }

    Button *btnCatagory() const { return m_btnCatagory; }
    EBFastButton *btnPre() const { return m_btnPre; }
    EBFastButton *btnNext() const { return m_btnNext; }

    void actionCatagory(QObject *sender);

protected:
    void layoutSubviews() override;

private:
    GuardedRef<EBToolBarDelegate> m_delegate;
    // The constructor creates all three controls and adds them to the bar, so the accessors do not
    // return null on a finished bar.
    Button *m_btnCatagory = nullptr;
    EBFastButton *m_btnPre = nullptr;
    EBFastButton *m_btnNext = nullptr;
};
