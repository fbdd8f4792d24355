#pragma once

#include "platform/ui/View.h"

class Label;
class RadialProgressView;

// The pass-way progress hint: how many coursewares remain to review, with a ring.
class EBHintView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EBHintView)

public:
    explicit EBHintView(const QRectF &frame = QRectF());
    ~EBHintView() override;

    static EBHintView *viewFromDefaultXib() { return new EBHintView; }

    Label *lblHintText() const { return m_lblHintText; }
    RadialProgressView *vRadialProgress() const { return m_vRadialProgress; }

    void setHintText(const QString &text);
    void setHintCount(double count);
    void setHintTotal(double total);

protected:
    void layoutSubviews() override;

private:
    void applyLook();

    Label *m_lblHintText = nullptr;
    RadialProgressView *m_vRadialProgress = nullptr;
};

// The unlock hint shown after a courseware is completed; its wording never changes.
class EBHintUnlock : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EBHintUnlock)

public:
    explicit EBHintUnlock(const QRectF &frame = QRectF());
    ~EBHintUnlock() override;

    static EBHintUnlock *viewFromDefaultXib() { return new EBHintUnlock; }
    Label *lblText() const { return m_lblText; }

protected:
    void layoutSubviews() override;

private:
    Label *m_lblText = nullptr;
};
