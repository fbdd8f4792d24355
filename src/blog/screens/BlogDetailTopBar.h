/*
 * Declares a two-button bar and the listener it reports taps to; the bar stores the last list
 * type, while showing the lists is left to the listener.
 */
#pragma once

#include "platform/GuardedRef.h"
#include "platform/ui/View.h"

class BlogDetailTopBar;
class Button;

class BlogDetailTopBarDelegate
{
public:
    virtual ~BlogDetailTopBarDelegate() = default;
    // Called on a tap after the bar has already selected that button, also when it was selected
    // before.
    virtual void blogDetailTopBarToShowCommentList(BlogDetailTopBar *bar, Button *button) = 0;
    virtual void blogDetailTopBarToShowPraiseList(BlogDetailTopBar *bar, Button *button) = 0;
};

// The two tabs over a post's comments and praises, each with its count.
class BlogDetailTopBar : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BlogDetailTopBar)

public:
    // Height of the default frame; the buttons follow the frame actually passed in at
    // construction.
    static constexpr double height = 32;

    explicit BlogDetailTopBar(const QRectF &frame = QRectF(0, 0, 375, height));
    ~BlogDetailTopBar() override;

    Button *btnComment() const { return m_btnComment; }
    Button *btnPraise() const { return m_btnPraise; }

    BlogDetailTopBarDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(BlogDetailTopBarDelegate *delegate) { m_delegate.reset(delegate); }
    int listType() const { return m_listType; }
    // 1 selects the comments, 2 the praises; another value changes neither button.
    void setListType(int listType);
    void setCommentCount(qint64 count);
    void setPraiseCount(qint64 count);

private:
    Button *m_btnComment = nullptr;
    Button *m_btnPraise = nullptr;
    GuardedRef<BlogDetailTopBarDelegate> m_delegate;
    // Starts at 1, which the constructor also applies to the buttons.
    int m_listType = 1;
};
