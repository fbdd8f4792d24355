/*
 * Declares a controller that serves as data source and delegate of its own grid. The modules are
 * filled once the view has loaded and are then read by row for the count, the cells and the taps.
 * The state of the calendar pop-up lives in a separate member, which the accessors ask directly.
 */
#pragma once

#include "home/screens/CommonAppModel.h"
#include "mine/screens/CalendarPopUp.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"

#include <QList>
#include <QPointer>

// The welfare-related grid: tiles to the coin store, the lottery, the birthday wishes and the
// sign-in calendar, which pops up over the blurred screen rather than being pushed.
class WelfareRelController : public ViewController, public CollectionViewDataSource, public CollectionViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WelfareRelController)

public:
    static inline const QString kWelfareCellIdentifier = QStringLiteral("WelfareCell");
    // The two tags must differ, as cellForItem looks both views up within the same content view.
    static constexpr int kIconTag = 100;
    static constexpr int kTitleTag = 101;

    explicit WelfareRelController(QObject *parent = nullptr);
    ~WelfareRelController() override;

    void actionShowCalendar();

    // Null until the view is loaded.
    CollectionView *cvWelfare() const { return m_cvWelfare; }
    QList<CommonAppModel::Ptr> arrModules() const { return m_arrModules; }
    ImageView *blurlImageView() const { return m_calendar.blurlImageView(); }
    CalendarViewController *calendarVC() const { return m_calendar.calendarVC(); }

    int numberOfItems(CollectionView *collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView *collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView *collectionView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // A guarded pointer, because the grid belongs to the view tree and may be destroyed before the
    // controller.
    QPointer<CollectionView> m_cvWelfare;
    QList<CommonAppModel::Ptr> m_arrModules;
    // Held by value, so it lives as long as the controller.
    CalendarPopUp m_calendar;
};
