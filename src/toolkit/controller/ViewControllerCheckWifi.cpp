/*
 * Decides whether a costly task may run by asking the app configuration for Wi-Fi, and otherwise
 * warns or asks the user first. Each check takes the task by value and moves it into the closure
 * that may run it later, so a declined task goes away with its alert. An empty task is accepted
 * everywhere and skipped.
 */
#include "toolkit/controller/ViewControllerCheckWifi.h"

#include "core/config/AppConfig.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Clock.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/alert/AlertViewHook.h"

#include <QPointer>

namespace {

bool onWifi()
{
    return AppConfig::sharedConfig()->isWifi();
}

} // namespace

namespace ViewControllerCheckWifi {

void checkWifiDialog(ViewController *controller, const QVariant &, Task task)
{
    if (onWifi()) {
        if (task)
            task();
        return;
    }
    // The mask type is a setting of the whole HUD, so the earlier one is remembered and put back
    // after the box is dismissed.
    const VXProgressHUD::MaskType previous = VXProgressHUD::maskType();
    VXProgressHUD::setMaskType(VXProgressHUD::MaskType::Clear);
    VXProgressHUD::show(QStringLiteral("正在移动网络下，将会产生流量费用"));
    QPointer<ViewController> guard(controller);
    // The guard reads null both for a screen destroyed during the wait and for a call made without
    // a screen. This flag tells them apart: without a screen the task still runs, with a destroyed
    // one it is dropped.
    const bool hadController = controller != nullptr;
    Clock::current()->schedule(1.2, nullptr, [guard, hadController, previous, task = std::move(task)] {
        // The box always goes; the task only while its screen is still there.
        VXProgressHUD::dismiss();
        VXProgressHUD::setMaskType(previous);
        if (task && (!hadController || guard))
            task();
    });
}

void checkWifiAlertTitle(ViewController *, const QString &title, const QString &message, Task task)
{
    if (onWifi()) {
        if (task)
            task();
        return;
    }
    // The button index is ignored because "确定" is the one button besides cancel.
    AlertViewBlock::alertViewWithTitle(title, message, QStringLiteral("取消"), {QStringLiteral("确定")},
                                       [task = std::move(task)](int) {
                                           if (task)
                                               task();
                                       },
                                       {});
}

void checkWifiToDownloadCourse(ViewController *, const QString &courseName, Task task)
{
    const QString title = courseName.isNull() ? QString(QLatin1String("")) : courseName;
    if (onWifi()) {
        // Even on Wi-Fi the task waits for the button here, unlike in the two checks above.
        AlertViewBlock::alertViewWithTitle(
            title,
            QStringLiteral("检查到当前为WiFi环境，下载课程不产生流量费用，您可以放心下载,当切换为2G/3G网络时，会自动暂停下载"),
            {}, {QStringLiteral("我知道了")},
            [task = std::move(task)](int) {
                if (task)
                    task();
            },
            {});
        return;
    }
    // "继续下载" is the cancel button, button 0: replacing the prompt must not start a
    // download the user did not choose, so it closes quietly.
    auto *alert = new AlertView(
        title,
        QStringLiteral("检查到当前不是WiFi环境，下载课程将会产生流量费用，建议您选择 “稍后下载”,待有wifi时，继续下载"),
        QStringLiteral("继续下载"), {QStringLiteral("稍后下载")});
    AlertViewHook::setClosesQuietlyWhenReplaced(alert);
    AlertViewBlock::setCancelBlock(alert, [task = std::move(task)] {
        if (task)
            task();
    });
    // This alert is built by hand, because its task hangs on the cancel button, so the dismiss
    // handler of AlertViewBlock has to be connected here before the alert is shown.
    AlertView::Delegate delegate;
    delegate.didDismissWithButtonIndex = &AlertViewBlock::alertViewDidDismissWithButtonIndex;
    alert->setDelegate(nullptr, delegate);
    alert->show();
}

} // namespace ViewControllerCheckWifi
