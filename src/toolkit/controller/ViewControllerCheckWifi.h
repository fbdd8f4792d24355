#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class ViewController;

// Asking before something costly runs over a mobile network. On Wi-Fi (the app flags'
// isWifi) the plain checks run the task at once; a task the user declines is dropped.
namespace ViewControllerCheckWifi {

using Task = std::function<void()>;

// Off Wi-Fi: a warning box for 1.2 s, then the task. The value is not read.
void checkWifiDialog(ViewController *controller, const QVariant &value, Task task);
// Off Wi-Fi: an alert with "取消" and "确定"; "确定" runs the task.
void checkWifiAlertTitle(ViewController *controller, const QString &title, const QString &message, Task task);
// Before a course download: on Wi-Fi a notice whose one button runs the task; off Wi-Fi a
// prompt whose "继续下载" runs it and whose "稍后下载" does nothing. The prompt is closed
// quietly when another alert replaces it. `courseName` may be empty.
void checkWifiToDownloadCourse(ViewController *controller, const QString &courseName, Task task);

} // namespace ViewControllerCheckWifi
