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
    // The insets the view needs in the scroll view while it refreshes.
    virtual QMarginsF room() const = 0;
    // Brings the content to rest once the room is made (or given back); not while dragging.
    virtual void settle(ScrollView *scroll, bool open) = 0;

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
    QMarginsF room() const override;
    void settle(ScrollView *scroll, bool open) override;
};
