/*
 * Fills four callbacks of the shared download presenter, so that its texts appear as a status bar
 * banner, a progress message or a two-button alert; a second call just replaces them.
 */
#include "coursescreens/screens/CourseDownloadPresenterSetup.h"

#include "course/data/download/CourseDownloadPresenter.h"
#include "platform/VXProgressHUD.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/hud/XGStatusBarNotification.h"
#include "toolkit/hud/XGStatusBarStyle.h"

void installCourseDownloadPresenter()
{
    CourseDownloadPresenter &presenter = CourseDownloadPresenter::shared();
    presenter.showBanner = [](const QString &text) {
        XGStatusBarNotification::showWithStatus(text, 2.0, XGStatusBarStyleDark);
    };
    presenter.showErrorNow = [](const QString &text) { VXProgressHUD::showErrorNowWithStatus(text); };
    presenter.showSuccess = [](const QString &text) { VXProgressHUD::showSuccessWithStatus(text); };
    presenter.ask = [](const QString &message, const QString &cancelTitle, const QString &otherTitle,
                       CourseDownloadPresenter::Action onCancel, CourseDownloadPresenter::Action onOther) {
        // Both actions are captured by value, so they stay valid if the alert answers after ask
        // has returned. The button index is ignored because there is just one other button.
        AlertViewBlock::alertViewWithTitle(
            QString(), message, cancelTitle, {otherTitle},
            [onOther](int) {
                if (onOther)
                    onOther();
            },
            [onCancel] {
                if (onCancel)
                    onCancel();
            });
    };
}
