/*
 * Builds two half-width buttons whose titles carry the counts, and keeps exactly one of them
 * selected for list types 1 and 2. A tap first switches the selection through setListType and then
 * calls the delegate, so a listener that reads listType() already sees the new value. The counts
 * come from outside through the two setters.
 */
#include "blog/screens/BlogDetailTopBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

BlogDetailTopBar::BlogDetailTopBar(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f7f7f7")));
    // At the default width of 375 each button is 187.5 wide, and the second starts at 187.5.
    const double half = frame.width() / 2;
    const QColor plain = AppColor::colorWithHexString(QStringLiteral("#8d8d8c"));
    const QColor chosen = AppColor::colorWithHexString(QStringLiteral("#289b62"));
    auto makeButton = [&](double left) {
        auto *button = new Button(QRectF(left, 0, half, frame.height()));
        button->setTitleColor(plain, Control::Normal);
        button->setTitleColor(chosen, Control::Selected);
        button->titleLabel()->setFont(Font::systemFont(14));
        addSubview(button);
        return button;
    };
    m_btnComment = makeButton(0);
    m_btnPraise = makeButton(half);
    // The setters dereference the buttons, so they run only after both exist.
    setCommentCount(0);
    setPraiseCount(0);
    m_btnComment->addTarget(this, Control::TouchUpInside, [this](Control *) {
        setListType(1);
        if (BlogDetailTopBarDelegate *listener = m_delegate.get())
            listener->blogDetailTopBarToShowCommentList(this, m_btnComment);
    });
    m_btnPraise->addTarget(this, Control::TouchUpInside, [this](Control *) {
        setListType(2);
        if (BlogDetailTopBarDelegate *listener = m_delegate.get())
            listener->blogDetailTopBarToShowPraiseList(this, m_btnPraise);
    });
    setListType(1);
}

BlogDetailTopBar::~BlogDetailTopBar() = default;

void BlogDetailTopBar::setListType(int listType)
{
    m_listType = listType;
    // The value is stored before this check: after setListType(3), listType() returns 3 while the
    // previously selected button stays selected.
    if (listType != 1 && listType != 2)
        return;
    m_btnComment->setSelected(listType == 1);
    m_btnPraise->setSelected(listType == 2);
}

void BlogDetailTopBar::setCommentCount(qint64 count)
{
    const QString title = QStringLiteral("评论:%1").arg(count);
    m_btnComment->setTitle(title);
    m_btnComment->setAccessibilityLabel(title);
}

void BlogDetailTopBar::setPraiseCount(qint64 count)
{
    const QString title = QStringLiteral("赞:%1").arg(count);
    m_btnPraise->setTitle(title);
    m_btnPraise->setAccessibilityLabel(title);
}
