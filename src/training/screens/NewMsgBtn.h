#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <functional>

class Button;

// A navigation-bar button with a red dot: a picture button and, at its upper right, the dot
// that tells there is something new. Made from the layouts "NewMsgBtn" (messages) and
// "NewDailyBtn" (daily tasks).
class NewMsgBtn : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewMsgBtn)

public:
    static constexpr double side = 32;

    explicit NewMsgBtn(const QString &name = QString());
    ~NewMsgBtn() override;

    Button *btnAction() const { return m_btnAction; }
    View *vBadge() const { return m_vBadge; }

    Image imageForBtn() const { return m_imageForBtn; }
    void setImageForBtn(const Image &image);
    void setTapBlock(std::function<void(NewMsgBtn *)> block) { m_tapBlock = std::move(block); }
    void showBadge();
    void hideBadge();
    bool isBadgeShown() const;

    void awakeFromNib() override;

private:
    Button *m_btnAction = nullptr;
    View *m_vBadge = nullptr;
    Image m_imageForBtn;
    std::function<void(NewMsgBtn *)> m_tapBlock;
};
