#pragma once

#include "platform/controllers/ViewController.h"

#include <QList>
#include <QPointer>

class Control;
class ScrollView;
class SegmentedControl;

// Several screens side by side as pages of a horizontal strip, switched by a segmented
// control in the navigation bar's title place. The segments are made from the children
// present when the view loads.
class TopSegController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TopSegController)

public:
    explicit TopSegController(QObject *parent = nullptr);
    ~TopSegController() override;

    ScrollView *sclContent() const;
    SegmentedControl *sgmTab() const;
    QList<ViewController *> subViewControllers() const;
    // An empty list, or the list already set, is ignored; otherwise the earlier children
    // are detached and the new ones adopted.
    void setViewControllers(const QList<ViewController *> &controllers);

    // Scrolls to the page of the chosen segment.
    void actionSegChange(Control *sender);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void layoutPages();

    QList<QPointer<ViewController>> m_subViewControllers;
    QPointer<ScrollView> m_sclContent;
    QPointer<SegmentedControl> m_sgmTab;
};
