#pragma once

#include "platform/ui/View.h"

#include <functional>

class Button;
class ImageView;
class Label;

// The previous or next button of the course browser's toolbar. Its status says what the
// neighbour is: 0 none (grey, ignored), 1 locked (green with the lock, ignored), 2 open
// (green, runs the tap callback).
class EBFastButton : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EBFastButton)

public:
    enum ButtonType : unsigned { Previous = 0, Next = 1 };
    using TapBlock = std::function<void(EBFastButton *)>;

    explicit EBFastButton(const QRectF &frame = QRectF());
    ~EBFastButton() override;

    unsigned buttonType() const { return m_buttonType; }
    void setButtonType(unsigned type);
    unsigned status() const { return m_status; }
    void setStatus(unsigned status);
    void setOnTapBlock(TapBlock block) { m_onTapBlock = std::move(block); }

    Button *btnBackground() const { return m_btnBackground; }
    ImageView *imgvSign() const { return m_imgvSign; }
    ImageView *imgvLock() const { return m_imgvLock; }
    Label *lblTitle() const { return m_lblTitle; }

    void actionTap(QObject *sender);

protected:
    void layoutSubviews() override;

private:
    void redraw();

    unsigned m_buttonType = Previous;
    unsigned m_status = 0;
    TapBlock m_onTapBlock;
    Button *m_btnBackground = nullptr;
    ImageView *m_imgvSign = nullptr;
    ImageView *m_imgvLock = nullptr;
    Label *m_lblTitle = nullptr;
};
