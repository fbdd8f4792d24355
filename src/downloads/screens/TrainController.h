#pragma once

#include "core/session/UserStateObserverDelegate.h"
#include "downloads/screens/OtherFuncController.h"
#include "downloads/screens/ReportController.h"
#include "platform/controllers/ViewController.h"

#include <QPointer>

class Label;
class ScrollView;

// "课程相关", the hub's modules page: the count of new Q&A notices above the report grid and
// the functions grid, whose taps open the other features' screens.
class TrainController final : public ViewController,
                              public OtherFuncControllerDelegate,
                              public ReportControllerDelegate,
                              public UserStateObserverDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrainController)

public:
    explicit TrainController(QObject *parent = nullptr);
    ~TrainController() override;

    static TrainController *loadFromSB() { return new TrainController; }

    void getQANoticeCount();
    void otherFuncController(OtherFuncController *controller, qint64 index) override;
    void reportController(ReportController *controller, qint64 index) override;
    void userStateObserver(UserStateObserver *observer, const std::shared_ptr<UserModel> &user, qint64 state) override;
    // Lays the rows out again for the grids' current items.
    void reloadData();

    Label *lblCountOfQANotice() const { return m_lblCountOfQANotice; }
    OtherFuncController *otherFuncController() const { return m_otherFuncController; }
    ReportController *reportController() const { return m_reportController; }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void push(ViewController *screen);
    void embed(ViewController *grid);

    ScrollView *m_scrollView = nullptr;
    Label *m_lblCountOfQANotice = nullptr;
    Label *m_lblReport = nullptr;
    Label *m_lblFunctions = nullptr;
    QPointer<OtherFuncController> m_otherFuncController;
    QPointer<ReportController> m_reportController;
};
