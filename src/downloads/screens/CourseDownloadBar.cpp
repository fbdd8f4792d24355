/*
 * Lays out a progress label and the buttons for pause, resume and delete, and turns taps into
 * delegate calls. The page feeds it through setDownloadProgress() and setIsDownloading(); the
 * button actions report back to the page. Pause and resume occupy the same spot, so the methods
 * that switch them set both hidden flags as a pair.
 */
#include "downloads/screens/CourseDownloadBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"

CourseDownloadBar::CourseDownloadBar(const QRectF &frame)
    : View(frame)
{
    setBackgroundColor(QColor(0xf5, 0xf5, 0xf5));
    const double width = frame.width();
    // At width 375 the label spans 15 to 210; the buttons follow at 215 to 285 and 295 to 365. The
    // label stretches with the bar while the buttons keep their distance from the right edge.
    m_lblDownloadProgress = new Label(QRectF(15, 0, width - 180, frame.height()));
    m_lblDownloadProgress->setFont(Font::systemFont(14));
    m_lblDownloadProgress->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_lblDownloadProgress->setAutoresizingMask(View::FlexibleWidth);
    addSubview(m_lblDownloadProgress);
    // Captures `frame` by reference, which holds only because the lambda is used inside this
    // constructor and never stored.
    auto makeButton = [this, &frame](double x, const QString &title) {
        auto *button = new Button(QRectF(x, (frame.height() - 30) / 2, 70, 30));
        button->setAutoresizingMask(View::FlexibleLeftMargin);
        button->setTitle(title);
        button->setAccessibilityLabel(title);
        button->setTitleColor(Qt::white);
        button->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("289B62")));
        button->setCornerRadius(4);
        addSubview(button);
        return button;
    };
    m_btnPause = makeButton(width - 160, QStringLiteral("暂停"));
    m_btnResume = makeButton(width - 160, QStringLiteral("继续"));
    m_lblDelete = makeButton(width - 80, QStringLiteral("删除"));
    m_btnResume->setHidden(true);
    m_btnPause->addTarget(this, Control::TouchUpInside, [this](Control *) { actionPause(); });
    m_btnResume->addTarget(this, Control::TouchUpInside, [this](Control *) { actionResume(); });
    m_lblDelete->addTarget(this, Control::TouchUpInside, [this](Control *) { actionDelete(); });
}

void CourseDownloadBar::setDownloadProgress(float progress)
{
    // The cast drops the fraction, so 0.999 still reads 99 % and 100 appears only at 1.0. Nothing
    // is clamped: 1.25 would read 125 %.
    const QString percent = QStringLiteral("%1 %").arg(int(progress * 100));
    m_lblDownloadProgress->setText(QStringLiteral("已下载: %1").arg(percent));
    m_lblDownloadProgress->setAccessibilityLabel(m_lblDownloadProgress->text());
}

void CourseDownloadBar::setIsDownloading(bool downloading)
{
    m_isDownloading = downloading;
    m_btnPause->setHidden(!downloading);
    m_btnResume->setHidden(downloading);
}

void CourseDownloadBar::refreshPauseUI()
{
    // Changes the buttons alone; isDownloading() keeps the value setIsDownloading() last stored.
    m_btnPause->setHidden(true);
    m_btnResume->setHidden(false);
}

void CourseDownloadBar::refreshResumeUI()
{
    m_btnPause->setHidden(false);
    m_btnResume->setHidden(true);
}

void CourseDownloadBar::actionPause()
{
    // The buttons switch before the delegate hears of the pause, so whatever the delegate then
    // sets on the bar has the last word.
    m_btnPause->setHidden(true);
    m_btnResume->setHidden(false);
    m_delegate.tell(&Delegate::courseDownloadBarDidPause, this);
}

void CourseDownloadBar::actionResume()
{
    // The owner shows the downloading look once the download really resumes.
    m_delegate.tell(&Delegate::courseDownloadBarDidResume, this);
}

void CourseDownloadBar::actionDelete()
{
    // Changes nothing in the bar itself; what happens to the download and to the bar is up to the
    // delegate.
    m_delegate.tell(&Delegate::courseDownloadBarDidDelete, this);
}
