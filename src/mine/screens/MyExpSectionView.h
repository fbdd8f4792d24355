#pragma once

#include "platform/ui/View.h"

class Label;

// The experience list's section header: the user's experience total, "%ld 经验".
class MyExpSectionView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyExpSectionView)

public:
    static constexpr double height = 33;

    explicit MyExpSectionView(const QRectF &frame = QRectF(0, 0, 375, height));
    ~MyExpSectionView() override;

    // Registers its layout under its class name, once.
    static void registerNib();

    void updateWithExp(qint64 exp);
    Label *lblExp() const { return m_lblExp; }

private:
    Label *m_lblExp = nullptr;
};
