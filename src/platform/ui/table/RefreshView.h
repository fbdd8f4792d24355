#pragma once

#include "platform/ui/View.h"

#include <QMarginsF>
#include <QPointer>

#include <functional>

class ActivityIndicator;
class ScrollView;

// The pull-to-refresh kit's header (above the content) and footer (below it) of a scroll
// view. Pulling the content past the view's height and letting go begins refreshing: the
// spinner turns, the view stays in sight and the callback runs; the owner ends it when its
// work is done. A hidden view never begins; hiding a refreshing one ends it.
//
// The header is a drag gesture only. The footer also begins whenever the list reaches its
// end by other means (the wheel, the keyboard, a glide, a move made in code) or the user
// pushes on at the end, once per arrival: see RefreshFooterView.
class RefreshView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RefreshView)

public:
    enum class State { Idle, Pulling, Refreshing };
    using Callback = std::function<void()>;

    ~RefreshView() override;

    ScrollView *scrollView() const { return m_scrollView; }
    Callback callback() const { return m_callback; }
    void setCallback(Callback callback) { m_callback = std::move(callback); }

    State state() const { return m_state; }
    bool isRefreshing() const { return m_state == State::Refreshing; }
    void beginRefreshing();
    void endRefreshing();
    // What letting go past the threshold does; tests call it in place of a drag.
    void trigger();

    ActivityIndicator *spinner() const { return m_spinner; }
    void setVisible(bool visible) override;
    void drawRect(QPainter &painter, const QRectF &rect) override;

    // Puts the view at its place along the content.
    virtual void place() = 0;

protected:
    RefreshView(ScrollView *scrollView, double height);

    // How far the content is pulled past its resting place towards this view.
    virtual double pulledDistance() const = 0;
    virtual bool pointsDown() const = 0;
    // Whether the idle view draws its arrow.
    virtual bool showsArrow() const { return true; }
    // The insets the view needs in the scroll view while it refreshes.
    virtual QMarginsF room() const = 0;
    // Brings the content to rest once the room is made (or given back); not while dragging.
    virtual void settle(ScrollView *scroll, bool open) = 0;
    // Refreshing began (before the callback runs), or ended; `byItsCallback` tells an end
    // that came while the callback was still running, which only started the work.
    virtual void refreshingBegan() {}
    virtual void refreshingEnded(bool byItsCallback) { Q_UNUSED(byItsCallback) }
    // Whether the view is moving the content itself, to make or give back its room.
    bool isSettling() const { return m_settling; }

private Q_SLOTS:
    void relocate();

private:
    void panned();
    // Makes room for the view while it refreshes, or gives back exactly the room it made.
    void holdOpen(bool open);

    QPointer<ScrollView> m_scrollView;
    QMarginsF m_heldRoom;
    Callback m_callback;
    State m_state = State::Idle;
    bool m_runningCallback = false;
    bool m_settling = false;
    ActivityIndicator *m_spinner = nullptr;
};

class RefreshHeaderView final : public RefreshView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RefreshHeaderView)

public:
    static constexpr double height = 64;

    explicit RefreshHeaderView(ScrollView *scrollView);
    ~RefreshHeaderView() override;

    void place() override;

protected:
    double pulledDistance() const override;
    bool pointsDown() const override { return state() != State::Pulling; }
    QMarginsF room() const override;
    void settle(ScrollView *scroll, bool open) override;
};

// The load-more footer begins when the list arrives at its end, whatever brought it there,
// or when the user pushes on (wheel, arrow, Page Down, End) while it rests there. It begins
// once per arrival: after that, only leaving the end or the end of its load (ended by the
// owner once the callback has returned) lets it begin again, so a wheel turning on at the
// end while a page loads asks for nothing more. It waits while the header refreshes, and
// a list too short to scroll begins only when pushed.
class RefreshFooterView final : public RefreshView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RefreshFooterView)

public:
    static constexpr double height = 44;

    explicit RefreshFooterView(ScrollView *scrollView);
    ~RefreshFooterView() override;

    void place() override;

protected:
    double pulledDistance() const override;
    bool pointsDown() const override { return state() == State::Pulling; }
    // An empty list has nothing to load more after: no arrow stands alone on its blank page.
    bool showsArrow() const override;
    QMarginsF room() const override;
    void settle(ScrollView *scroll, bool open) override;
    void refreshingBegan() override;
    void refreshingEnded(bool byItsCallback) override;

private:
    bool isAtEnd() const;
    void offsetChanged();
    void userScrolled(const QPointF &asked);
    // Looks on the next turn of the event loop, outside the move that asked, whether to begin.
    void considerSoon();
    void consider();

    bool m_armed = true;
    bool m_pushed = false;
    bool m_considering = false;
};
