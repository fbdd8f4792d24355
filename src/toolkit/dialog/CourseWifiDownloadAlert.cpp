/*
 * Turns the plain two-button dialog into a taller one by using the inherited label as a bold title
 * and adding a content text below it.
 */
#include "toolkit/dialog/CourseWifiDownloadAlert.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Xib.h"
#include "toolkit/dialog/DialogParts.h"
#include "toolkit/view/ViewMetrics.h"

namespace {

const bool kCourseWifiDownloadAlertRegistered = [] {
    Xib::registerFactory(QStringLiteral("CourseWifiDownloadAlert"), [] { return new CourseWifiDownloadAlert; });
    return true;
}();

} // namespace

CourseWifiDownloadAlert::CourseWifiDownloadAlert()
    : CommonDialog(QRectF(0, 0, width, 150))
{
    // Set on the label itself, because setText would refit the panel around the title.
    lblTitle()->setText(QStringLiteral("温馨提示"));
    lblTitle()->setFont(Font::boldSystemFont(17));
    m_lblContent = DialogParts::label(QRectF(15, 50, width - 30, 50),
                                      QStringLiteral("当前不是Wi-Fi网络，继续下载将使用手机流量，是否继续？"), 15);
    addSubview(m_lblContent);
    // The content ends at 100; the 45-point strip from 105 then ends at the frame's height of 150.
    ViewMetrics::setTop(buttonsPanel(), 105);
    setCancelBtn(QString(), QStringLiteral("继续下载"));
}

CourseWifiDownloadAlert::~CourseWifiDownloadAlert() = default;

Label *CourseWifiDownloadAlert::lblContent() const
{
    return m_lblContent;
}
